// The race controller's start-up and its menu: the splash decision, the park button, the
// cash and level texts, the banner, the feedback mail and the small sounds.

#include "race/UI/UIManager.h"

#include <cstdio>

#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "race/UI/RaceSceneView.h"
#include "race/UI/SplashScreenManager.h"
#include "sdk/android/AndroidBridge.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;

Ref<UIManager> UIManager::Instance;

namespace {
StaticReset resetInstance([] { UIManager::Instance = nullptr; });

// The banner waits this long after the menu's first frame.
constexpr float kBannerDelay = 5.0f;
constexpr const char* kFeedbackSubject = "Velkaro Feedback";

void SetText(const Ref<Text>& target, const std::string& value) {
    if (Text* t = target.Get()) t->SetText(value);
}

// Percent-encodes every byte but the unreserved characters of a URI.
std::string UriEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
}  // namespace

UIManager::UIManager() {
    RegisterInvokable("ShowBanner", [this] { ShowBanner(); });
    RegisterRoutine("CheckInternet", [this] { return CheckInternet(); });
}

// [start-up]

void UIManager::Awake() {
    Instance = this;
    RaceSceneView::Register();
    // The three switches are applied from their saved values on the first frame; nothing
    // is stored in between, so a run that ends before that frame keeps them as they were.
    AddAndUpdateCash(0);
    DisplayingSplashScreen = true;
    if (URPSettings) URPSettings->supportsCameraDepthTexture = true;
    ModeState::isArcadeIdleGameplay = false;
    if (auto* loading = mrecLoadingScreen.Get()) loading->gameObject()->SetActive(true);
    Debug::SetLogEnabled(false);
}

void UIManager::Start() {
    SetText(versionText, "Version: " + Application::version());

    if (mainPanel) mainPanel->SetActive(false);
    // Only the first race scene after launch shows the splash; later loads go straight to
    // the menu. A scene without a splash has nothing that would end it.
    GameObject* splash = splashScreenManager ? splashScreenManager->gameObject() : nullptr;
    DisplayingSplashScreen = splash && Time::time() < kSplashLaunchWindow;
    if (splash) splash->SetActive(DisplayingSplashScreen);
    if (mainPanel) mainPanel->SetActive(!DisplayingSplashScreen);
    if (!DisplayingSplashScreen) {
        if (splash) Object::Destroy(splash);
        if (dummySplashScreen) Object::Destroy(dummySplashScreen.Get());
    }

    CheckArcadeIdleButtonVisibility();
    ApplySavedSwitches();
    UpdateLevelText();
    if (Text* placeholder = playerNamePlaceHolderText.Get()) {
        // The saved name is shown as it was typed: no markup of it is read.
        placeholder->richText = false;
        placeholder->SetText(Prefs::PlayerName());
    }
    StartCoroutine("CheckInternet");
    GateUpgradePanel();
    Invoke("ShowBanner", kBannerDelay);
    CheckReviewPanelOpening();
}

// The upgrade panel and the power-ups come from the end of level 2 on.
void UIManager::GateUpgradePanel() {
    const bool open = Prefs::UserLev() > 2 || Prefs::PreviousLevelIndexCompleted() > 2;
    if (open) {
        if (GameObject* panel = upgradeVehicles.Get()) {
            panel->SetActive(true);
            OpenUpgradePanel(*panel);
        }
        if (RandomColorAdButton) RandomColorAdButton->SetActive(true);
        return;
    }
    for (const Ref<GameObject>& hidden : {upgradeVehicles, hoverBoardButton, sleighButton, RandomColorAdButton})
        if (hidden) hidden->SetActive(false);
}

void UIManager::SplashScreenEnded() {
    if (!DisplayingSplashScreen) return;
    DisplayingSplashScreen = false;
    if (mainPanel) mainPanel->SetActive(true);
    CheckArcadeIdleButtonVisibility();
}

// [menu]

void UIManager::CheckArcadeIdleButtonVisibility() {
    const int level = Prefs::UserLev();
    const int played = Prefs::ArcadeIdlePlayedCount();
    const int after = _showArcadeIdleAfterLevel;
    const bool meta = Prefs::ABTest_MetaGameplay();
    if (arcadeIdleButton) arcadeIdleButton->SetActive(level > after && played != 0 && meta);
    Debug::Log(text::Format(
        "Check_Meta_Status: Prefs.ArcadeIdlePlayedCount {0}, Prefs.UserLev {1}, _showArcadeIdleAfterLevel {2}", played,
        level, after));
    if (arcadeIdleTutorial) arcadeIdleTutorial->SetActive(played == 0 && level > after && meta);
}

void UIManager::CheckSwitchingToHyperIdle() {
    CheckArcadeIdleButtonVisibility();
}

void UIManager::AddAndUpdateCash(int count) {
    Prefs::SetUserCash(AddOns::SaturatingAdd(Prefs::UserCash(), count));
    // What is shown is what is stored, so a payment beyond the balance never shows below 0.
    const std::string shown = text::Format("{0}", Prefs::UserCash());
    SetText(mainCash, shown);
    SetText(levelCompleteCash, shown);
}

void UIManager::UpdateLevelText() {
    AddAndUpdateCash(0);
    const std::string level = text::Format("关卡 {0}", Prefs::UserLev());
    SetText(mainLevelText, level);
    SetText(gameplayLevelText, level);
}

void UIManager::ShowBanner() {
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowBanner(AdCallLocation::Banner);
}

void UIManager::Feedback() {
    Application::OpenURL("mailto:" + supportMailAddress + "?subject=" + UriEscape(kFeedbackSubject) + "&body=");
}

void UIManager::ShowAndroidToast(const std::string& message) {
    if (AddOns::Extensions::EditorBuild()) {
        Debug::Log("ANDROID TOAST: " + message);
        return;
    }
    // Without a current activity there is no UI thread to show it on.
    sdk::android::AndroidBridge::ShowToast(message, 0);
}

void UIManager::PlayTapSoundAndHaptics() {
    SoundManager::PlaySound(SoundType::TapSound);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
}

void UIManager::PlayWinSound() {
    SoundManager::PlaySound(SoundType::WinSound);
}

void UIManager::PlayCashCollectionSound() {
    SoundManager::PlaySound(SoundType::CashCollection);
}
