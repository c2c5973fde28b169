/*
 * Runs the park scene's HUD from a few static values that other code reaches directly: the
 * instance, the splash flag and the income total. Awake resets them and starts the splash, and
 * Start launches the internet loop. Cash changes made here go through AddUpdate_CashCount, which
 * writes the wallet and its text together, so the two agree. Leaving for the race clears the park
 * mode before the scene loads.
 */
#include "park/UI/HI_UIManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"
#include "park/Data/DataManager.h"
#include "race/UI/SimplePanelManager.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;

Ref<HI_UIManager> HI_UIManager::inst;
bool HI_UIManager::DisplayingSplashScreen = false;
int HI_UIManager::TotalIncome = 0;

namespace {
StaticReset resetParkHud([] {
    HI_UIManager::inst.Reset();
    HI_UIManager::DisplayingSplashScreen = false;
    HI_UIManager::TotalIncome = 0;
});

// The race is scene 0.
constexpr int kRaceScene = 0;
constexpr float kSplashSeconds = 2.0f;
}  // namespace

void HI_UIManager::Awake() {
    // The splash end and the internet loop are started by name further on, so both names are
    // registered here first.
    RegisterInvokable("SplashScreenEnded", [this] { SplashScreenEnded(); });
    RegisterRoutine("CheckInternet", [this] { return CheckInternet(); });
    inst = this;
    DisplayingSplashScreen = true;
    Invoke("SplashScreenEnded", kSplashSeconds);
    // Statics outlive a scene load, so the total is cleared for each new visit to the park.
    TotalIncome = 0;
    _secondTimer = 1.0f;
    isArcadeIdleGameplay = true;
}

void HI_UIManager::OnEnable() {
    DataManager::onDataUpdated.Add(this, &HI_UIManager::OnDataUpdated);
}

void HI_UIManager::OnDisable() {
    DataManager::onDataUpdated.Remove(this, &HI_UIManager::OnDataUpdated);
}

void HI_UIManager::Start() {
    StartCoroutine("CheckInternet");
}

Coroutine HI_UIManager::CheckInternet() {
    for (;;) {
        co_await WaitForSecondsRealtime(internetCheckTime);
        // The setting is read again after each wait; once it is off the loop ends for good, as
        // only Start launches it.
        if (!Prefs::ABTest_ShowNoInternetPanel()) co_return;
        InternetPanelCheck();
    }
}

void HI_UIManager::InternetPanelCheck() {
    // A check skipped during the splash is not made up; the loop tries again after its next wait.
    if (DisplayingSplashScreen) return;
    if (SimplePanelManager* panel = noInternetPanel.Get())
        panel->ShowOnlyWhile(!VantrelMonetization::VT_Extensions::InternetAvailable());
}

void HI_UIManager::OnDataUpdated() {
    // Adding 0 leaves the balance alone and only redraws the counter from the updated data.
    AddUpdate_CashCount(0);
}

void HI_UIManager::SplashScreenEnded() {
    DisplayingSplashScreen = false;
}

void HI_UIManager::AddUpdate_CashCount(int count) {
    // The wallet in memory is not clamped; the saved preference never stores below 0.
    const int balance = AddOns::SaturatingAdd(DataManager::UserCash, count);
    DataManager::UserCash = balance;
    if (Text* t = cashCountText.Get()) t->SetText(text::Format("{0}", balance));
}

void HI_UIManager::ZeroCash() {
    // A wallet of 250 gets -250 added, so the counter is redrawn by the same path as any payment.
    AddUpdate_CashCount(-DataManager::UserCash);
}

void HI_UIManager::SwitchToHyperCasualGameplay() {
    Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(0);
    if (AdsManager* ads = AdsManager::Instance.Get(); ads && ads->InterstitialAdAvailable())
        ads->PlayInterstitialAd(VantrelMonetization::EventsTracking::AdCallLocation::SwitchMode);
    isArcadeIdleGameplay = false;
    SceneManager::LoadScene(kRaceScene);
}

void HI_UIManager::Update() {
    if (!AddOns::Extensions::EditorBuild()) return;
    _secondTimer -= Time::deltaTime();
    // Limits the text updates to about one a second; the timer restarts from a full second,
    // without carrying over the overshoot.
    if (_secondTimer >= 0.0f) return;
    _secondTimer = 1.0f;
    const float s = Time::timeSinceLevelLoad();
    if (Text* t = totalPlayTimeText.Get())
        t->SetText(text::Format("Total Play Time: \n {0} (secs)", static_cast<int>(s)));
    if (Text* t = totalEarningText.Get()) t->SetText(text::Format("Total Earning: \n {0}", TotalIncome));
    // An income of 500 after 40 seconds shows $12.50 per second; at time 0 the rate is given as 0
    // instead of dividing by zero.
    if (Text* t = earningPerSecText.Get())
        t->SetText(text::Format("${0:F2} per second", s > 0.0f ? static_cast<float>(TotalIncome) / s : 0.0f));
}
