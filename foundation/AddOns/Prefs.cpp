/*
 * Passes each setting straight to PlayerPrefs under a literal key that its getter and setter must
 * spell alike. Flags go through GetBool and SetBool, both cash balances through SetCash, and
 * additions through SaturatingAdd. Where a setter limits its value, the limit works on writing
 * only, and the getter returns what is stored; the countdown near the end is the exception, as it
 * also adjusts on reading.
 */
#include "foundation/AddOns/Prefs.h"

#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Debugger.h"

namespace AddOns {

namespace {
// The fallback takes the same 1-or-0 route as a stored value, so a missing key gives the fallback,
// while a stored 2 reads false even where the fallback is true.
bool GetBool(std::string_view key, bool fallback) {
    return PlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// A negative balance is still written, as 0, so the old balance does not survive a failed
// subtraction and no debt is carried over.
void SetCash(std::string_view key, int value, const char* negativeMessage) {
    if (value < 0) {
        Debugger::LogError(negativeMessage);
        value = 0;
    }
    PlayerPrefs::SetInt(key, value);
}
}  // namespace

// Adding 500,000,000 to 2,000,000,000 gives 2,147,483,647, the largest int.
int SaturatingAdd(int a, int b) {
    // One operand is widened before the addition; casting the finished sum would come too late,
    // since int overflow is undefined.
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int Prefs::UserCash() {
    return PlayerPrefs::GetInt("Cash", 0);
}
void Prefs::SetUserCash(int value) {
    SetCash("Cash", value, "Cash unexpectedly negative");
}
// A negative amount spends. With 30 saved, adding -50 reaches SetUserCash as -20, which logs the
// error and leaves 0, so check the balance before spending.
void Prefs::AddUserCash(int amount) {
    SetUserCash(SaturatingAdd(UserCash(), amount));
}

int Prefs::HI_UserCash() {
    return PlayerPrefs::GetInt("HI_UserCash", 0);
}
void Prefs::SetHI_UserCash(int value) {
    SetCash("HI_UserCash", value, "HI_UserCash unexpectedly negative");
}
// Same steps as AddUserCash but on its own key, so the two balances never mix.
void Prefs::AddHI_UserCash(int amount) {
    SetHI_UserCash(SaturatingAdd(HI_UserCash(), amount));
}

bool Prefs::ABTest_ShowNoInternetPanel() {
    return GetBool("ABTest_ShowNoInternetPanel", true);
}
void Prefs::SetABTest_ShowNoInternetPanel(bool value) {
    SetBool("ABTest_ShowNoInternetPanel", value);
}

// The default equals the setter's floor, so an unset gap reads the same as one that was set too
// small.
int Prefs::AB_InterstitialAdGap() {
    return PlayerPrefs::GetInt("AB_InterstitialAdGap", 20);
}
void Prefs::SetAB_InterstitialAdGap(int value) {
    PlayerPrefs::SetInt("AB_InterstitialAdGap", value <= 20 ? 20 : value);
}

int Prefs::AB_InterstitialAdIntroLev() {
    return PlayerPrefs::GetInt("AB_InterstitialAdIntroLev", 1);
}
// For whole numbers this is a floor of 1: -4 stores 1, 1 stores 1 and 2 stores 2.
void Prefs::SetAB_InterstitialAdIntroLev(int value) {
    PlayerPrefs::SetInt("AB_InterstitialAdIntroLev", value < 2 ? 1 : value);
}

int Prefs::UserLev() {
    return PlayerPrefs::GetInt("Level", 1);
}
// Stored without a range check. The value also shows through CurrentLevelIndexPlaying for as long
// as that key is unset.
void Prefs::SetUserLev(int value) {
    PlayerPrefs::SetInt("Level", value);
}

int Prefs::PreviousLevelPlayed() {
    return PlayerPrefs::GetInt("PreviousLevelPlayed", 1);
}
void Prefs::SetPreviousLevelPlayed(int value) {
    PlayerPrefs::SetInt("PreviousLevelPlayed", value);
}

int Prefs::TutorialNode() {
    return PlayerPrefs::GetInt("TutorialNode", 0);
}
void Prefs::SetTutorialNode(int value) {
    PlayerPrefs::SetInt("TutorialNode", value);
}

int Prefs::ArcadeIdlePlayedCount() {
    return PlayerPrefs::GetInt("ArcadeIdlePlayedCount", 0);
}
void Prefs::SetArcadeIdlePlayedCount(int value) {
    PlayerPrefs::SetInt("ArcadeIdlePlayedCount", value);
}

bool Prefs::UserReviewed() {
    return GetBool("UserReviewed", false);
}
void Prefs::SetUserReviewed(bool value) {
    SetBool("UserReviewed", value);
}

// The key has to stay as it is: under another spelling a saved "off" would no longer be found and
// would read as on.
bool Prefs::SoundsToggle() {
    return GetBool("SoundToggle", true);
}
void Prefs::SetSoundsToggle(bool value) {
    SetBool("SoundToggle", value);
}

bool Prefs::MusicToggle() {
    return GetBool("MusicToggle", true);
}
void Prefs::SetMusicToggle(bool value) {
    SetBool("MusicToggle", value);
}

bool Prefs::HapticsToggle() {
    return GetBool("HapticsToggle", true);
}
void Prefs::SetHapticsToggle(bool value) {
    SetBool("HapticsToggle", value);
}

// An unset day and a stored 0 look the same to the caller.
int Prefs::InstallDay() {
    return PlayerPrefs::GetInt("InstallDay", 0);
}
void Prefs::SetInstallDay(int value) {
    PlayerPrefs::SetInt("InstallDay", value);
}

int Prefs::InterShownCount() {
    return PlayerPrefs::GetInt("InterShownCount", 0);
}
void Prefs::SetInterShownCount(int value) {
    PlayerPrefs::SetInt("InterShownCount", value);
}

// The default is -1 because 0 is a real position; test for it before indexing countryNames.
int Prefs::PlayerCountryIndex() {
    return PlayerPrefs::GetInt("PlayerCountryIndex", -1);
}
void Prefs::SetPlayerCountryIndex(int value) {
    PlayerPrefs::SetInt("PlayerCountryIndex", value);
}

std::string Prefs::PlayerName() {
    return PlayerPrefs::GetString("PlayerName", "你");
}
void Prefs::SetPlayerName(std::string_view value) {
    PlayerPrefs::SetString("PlayerName", value);
}

bool Prefs::ABTest_Short_Levels() {
    return GetBool("ABTest_Short_Levels", false);
}
void Prefs::SetABTest_Short_Levels(bool value) {
    SetBool("ABTest_Short_Levels", value);
}

int Prefs::ABTest_Faster_Unlock_Progression() {
    return PlayerPrefs::GetInt("ABTest_Faster_Unlock_Progression", 0);
}
void Prefs::SetABTest_Faster_Unlock_Progression(int value) {
    PlayerPrefs::SetInt("ABTest_Faster_Unlock_Progression", value);
}

bool Prefs::ABTest_Random_Color_AdButton() {
    return GetBool("ABTest_Random_Color_AdButton", false);
}
void Prefs::SetABTest_Random_Color_AdButton(bool value) {
    SetBool("ABTest_Random_Color_AdButton", value);
}

// The fallback is read afresh on each call. With no index saved and UserLev at 7 this gives 7;
// once 7 is saved here, raising UserLev to 8 leaves it at 7.
int Prefs::CurrentLevelIndexPlaying() {
    return PlayerPrefs::GetInt("CurrentLevelIndexPlaying", UserLev());
}
void Prefs::SetCurrentLevelIndexPlaying(int value) {
    PlayerPrefs::SetInt("CurrentLevelIndexPlaying", value);
}

int Prefs::PreviousLevelIndexCompleted() {
    return PlayerPrefs::GetInt("PreviousLevelIndexCompleted", 0);
}
void Prefs::SetPreviousLevelIndexCompleted(int value) {
    PlayerPrefs::SetInt("PreviousLevelIndexCompleted", value);
}

int Prefs::ABTest_Ads_Introduction() {
    return PlayerPrefs::GetInt("ABTest_Ads_Interval", 1);
}
void Prefs::SetABTest_Ads_Introduction(int value) {
    PlayerPrefs::SetInt("ABTest_Ads_Interval", value);
}

int Prefs::ABTest_Vehicle_Order() {
    return PlayerPrefs::GetInt("ABTest_Vehicle_Order", 0);
}
void Prefs::SetABTest_Vehicle_Order(int value) {
    PlayerPrefs::SetInt("ABTest_Vehicle_Order", value);
}

bool Prefs::ABTest_AI_Difficulty() {
    return GetBool("ABTest_AI_Difficulty", false);
}
void Prefs::SetABTest_AI_Difficulty(bool value) {
    SetBool("ABTest_AI_Difficulty", value);
}

bool Prefs::ABTest_AudioAds() {
    return GetBool("ABTest_AudioAds", false);
}
void Prefs::SetABTest_AudioAds(bool value) {
    SetBool("ABTest_AudioAds", value);
}

bool Prefs::ABTest_MetaGameplay() {
    return GetBool("ABTest_MetaGameplay", false);
}
void Prefs::SetABTest_MetaGameplay(bool value) {
    SetBool("ABTest_MetaGameplay", value);
}

// The enumerator's number is what gets saved, so renumbering AdCallLocation would change the
// meaning of values already stored. A caller that switches on the result needs a default branch.
Prefs::AdCallLocation Prefs::ABTest_Interstitial_Location() {
    return static_cast<AdCallLocation>(
        PlayerPrefs::GetInt("ABTest_Interstitial_Location", static_cast<int>(AdCallLocation::LevelComplete)));
}
void Prefs::SetABTest_Interstitial_Location(AdCallLocation value) {
    PlayerPrefs::SetInt("ABTest_Interstitial_Location", static_cast<int>(value));
}

int Prefs::TotalPlayTime() {
    return PlayerPrefs::GetInt("TotalPlayTime", 0);
}
void Prefs::SetTotalPlayTime(int value) {
    PlayerPrefs::SetInt("TotalPlayTime", value);
}

int Prefs::SessionCount() {
    return PlayerPrefs::GetInt("SessionCount", 0);
}
void Prefs::SetSessionCount(int value) {
    PlayerPrefs::SetInt("SessionCount", value);
}

int Prefs::ABTestBlockAdsTillLevel() {
    return PlayerPrefs::GetInt("ABTestBlockAds", 0);
}
// The floor is also the unset value, so after a negative write the getter answers as if nothing
// had been set.
void Prefs::SetABTestBlockAdsTillLevel(int value) {
    PlayerPrefs::SetInt("ABTestBlockAds", value < 0 ? 0 : value);
}

// The lift to 30 happens on reading only and is not written back. A stored 12 reads as 30, while
// 0, 30 and 300 read as themselves.
int Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial() {
    int stored = PlayerPrefs::GetInt("RemainingTimeToShow_SwitchToHyperCasualTutorial", 300);
    return stored >= 1 && stored <= 29 ? 30 : stored;
}
// The current value decides whether the new one is accepted. With 10 stored, current reads as 30,
// so a new 9 is saved and then reads as 30 again. With 0 stored, even a new 300 is saved as 0. The
// new value itself is not checked, so passing 0 ends the countdown for good.
void Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(int value) {
    int current = RemainingTimeToShow_SwitchToHyperCasualTutorial();
    PlayerPrefs::SetInt("RemainingTimeToShow_SwitchToHyperCasualTutorial", current > 0 ? value : 0);
}

// The type's text is the key, so whatever saves the level must use the same ToString result. A
// vehicle with nothing saved reads as level 0, hence locked.
bool Prefs::VehicleIsUnlocked(VehicleType type) {
    return PlayerPrefs::GetInt(ToString(type), 0) > 0;
}

}  // namespace AddOns
