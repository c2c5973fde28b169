#pragma once
// The one typed gateway to the saved preferences: each value has one key, one type and
// one default. Every read goes to the store and every write goes to it at once; nothing
// is cached. Booleans are stored as 1 and 0 and read true only for exactly 1.
//
// Keys that differ from their property: UserCash "Cash", UserLev "Level", SoundsToggle
// "SoundToggle", ABTestBlockAdsTillLevel "ABTestBlockAds", ABTest_Ads_Introduction
// "ABTest_Ads_Interval".

#include <array>
#include <string>
#include <string_view>

#include "foundation/AdCallLocation.h"
#include "foundation/VehicleType.h"

namespace AddOns {

// a + b clamped to the int range, so an addition can never wrap a balance negative.
int SaturatingAdd(int a, int b);

class Prefs {
public:
    using AdCallLocation = VantrelMonetization::EventsTracking::AdCallLocation;

    // Race cash; a negative write logs "Cash unexpectedly negative" and stores 0.
    static int UserCash();
    static void SetUserCash(int value);
    // Adds to the race cash without overflowing.
    static void AddUserCash(int amount);
    // Park cash; a negative write logs "HI_UserCash unexpectedly negative" and stores 0.
    static int HI_UserCash();
    static void SetHI_UserCash(int value);
    static void AddHI_UserCash(int amount);

    static bool ABTest_ShowNoInternetPanel();
    static void SetABTest_ShowNoInternetPanel(bool value);
    // Seconds between interstitials; anything up to 20 stores 20.
    static int AB_InterstitialAdGap();
    static void SetAB_InterstitialAdGap(int value);
    // First level with interstitials; anything below 2 stores 1.
    static int AB_InterstitialAdIntroLev();
    static void SetAB_InterstitialAdIntroLev(int value);
    static int UserLev();
    static void SetUserLev(int value);
    static int PreviousLevelPlayed();
    static void SetPreviousLevelPlayed(int value);
    static int TutorialNode();
    static void SetTutorialNode(int value);
    static int ArcadeIdlePlayedCount();
    static void SetArcadeIdlePlayedCount(int value);
    static bool UserReviewed();
    static void SetUserReviewed(bool value);
    static bool SoundsToggle();
    static void SetSoundsToggle(bool value);
    static bool MusicToggle();
    static void SetMusicToggle(bool value);
    static bool HapticsToggle();
    static void SetHapticsToggle(bool value);
    static int InstallDay();
    static void SetInstallDay(int value);
    static int InterShownCount();
    static void SetInterShownCount(int value);
    // Position in countryNames, -1 for none.
    static int PlayerCountryIndex();
    static void SetPlayerCountryIndex(int value);
    static std::string PlayerName();
    static void SetPlayerName(std::string_view value);
    static bool ABTest_Short_Levels();
    static void SetABTest_Short_Levels(bool value);
    static int ABTest_Faster_Unlock_Progression();
    static void SetABTest_Faster_Unlock_Progression(int value);
    static bool ABTest_Random_Color_AdButton();
    static void SetABTest_Random_Color_AdButton(bool value);
    // Defaults to UserLev as read at that moment.
    static int CurrentLevelIndexPlaying();
    static void SetCurrentLevelIndexPlaying(int value);
    static int PreviousLevelIndexCompleted();
    static void SetPreviousLevelIndexCompleted(int value);
    static int ABTest_Ads_Introduction();
    static void SetABTest_Ads_Introduction(int value);
    static int ABTest_Vehicle_Order();
    static void SetABTest_Vehicle_Order(int value);
    static bool ABTest_AI_Difficulty();
    static void SetABTest_AI_Difficulty(bool value);
    static bool ABTest_AudioAds();
    static void SetABTest_AudioAds(bool value);
    static bool ABTest_MetaGameplay();
    static void SetABTest_MetaGameplay(bool value);
    // Stored as its integer and read back unchanged, even outside the enumeration.
    static AdCallLocation ABTest_Interstitial_Location();
    static void SetABTest_Interstitial_Location(AdCallLocation value);
    static int TotalPlayTime();
    static void SetTotalPlayTime(int value);
    static int SessionCount();
    static void SetSessionCount(int value);
    // A negative value stores 0.
    static int ABTestBlockAdsTillLevel();
    static void SetABTestBlockAdsTillLevel(int value);
    // The park's return-to-race countdown: 1..29 read as 30; once stored at 0 or below
    // it stays 0 until the store is erased.
    static int RemainingTimeToShow_SwitchToHyperCasualTutorial();
    static void SetRemainingTimeToShow_SwitchToHyperCasualTutorial(int value);

    // True when the vehicle's saved level (under its type name) is above 0.
    static bool VehicleIsUnlocked(VehicleType type);

    // Lower-case region names in alphabetical order; a position is what
    // PlayerCountryIndex stores.
    static const std::array<std::string, 263>& countryNames();
    // Lower-case first names for the computer racers' name plates.
    static const std::array<std::string_view, 109>& RandomPlayerNames();
};

}  // namespace AddOns
