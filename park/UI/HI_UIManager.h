#pragma once
// The park scene's HUD and wallet: it marks the park mode, runs the two-second splash in
// which the park builds itself without effects, keeps the cash counter in step with the
// park wallet, watches the internet connection with a no-internet panel, takes the player
// back to the race with an interstitial, and inside the editor shows the park's running
// income. The race reads only whether the park mode runs.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "foundation/ModeState.h"

class RectTransform;
class SimplePanelManager;
class Text;

class HI_UIManager : public Behaviour {
public:
    static Ref<HI_UIManager> inst;
    // The arcade-idle park is being played (cleared by the race controller at its start).
    static inline bool& isArcadeIdleGameplay = ModeState::isArcadeIdleGameplay;
    // The first 2 seconds of the park scene: the park builds itself without effects.
    static bool DisplayingSplashScreen;
    // Cash paid into piles by served customers since the scene started (restored cash not
    // counted).
    static int TotalIncome;

    // [settings]
    Ref<RectTransform> maxIndicatorRT;
    Ref<Text> cashCountText;
    Ref<Text> totalPlayTimeText;
    Ref<Text> totalEarningText;
    Ref<Text> earningPerSecText;
    float internetCheckTime = 3.0f;  // real seconds between internet checks
    Ref<SimplePanelManager> noInternetPanel;

    // The wallet grows by count (a negative count pays) and the counter shows it.
    void AddUpdate_CashCount(int count);
    void ZeroCash();
    // The button back to the race.
    void SwitchToHyperCasualGameplay();
    void SplashScreenEnded();
    // Opens the panel without internet and closes it with; nothing during the splash.
    void InternetPanelCheck();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnDataUpdated();
    // Checks every internetCheckTime real seconds while the A/B value shows the panel.
    Coroutine CheckInternet();

    float _secondTimer = 1.0f;
};
