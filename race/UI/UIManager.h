#pragma once
// The race scene's controller of screens: the menu and the HUD, the game's own splash,
// the three settings switches the sound and haptics services obey, the player's name,
// the level texts, the internet check with its panel, the review prompt, the power-ups,
// and the debug texts of the A/B tests.
//
// Its start-up runs at creation (Awake) and on its first frame (Start), in the order the
// services beneath it rely on; the scene is loaded anew for every level, so it runs once
// per level while the statics live on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/ModeState.h"
#include "race/UI/LevelupCashCollectionAction.h"

class CurrencyCollector;
class GameplayPanelHandler;
class SimplePanelManager;
class SplashScreenManager;
namespace VantrelMonetization::AdsManagement {
class MrecLoadingScreen;
}

class UIManager : public Behaviour {
public:
    static Ref<UIManager> Instance;
    // Sound effects on (the sound switch).
    static inline bool& SoundAllowed = ModeState::soundAllowed;
    // Vibration on (the haptics switch).
    static inline bool& HapticsAllowed = ModeState::hapticsAllowed;
    // The race splash shows: set at every creation of the controller, decided on its first
    // frame, cleared when the splash ends. Effects, pop-ins and the name and internet checks
    // stay quiet meanwhile.
    static inline bool& DisplayingSplashScreen = ModeState::displayingSplashScreen;

    // The splash shows only on a race scene loaded this early after launch (game seconds).
    static constexpr float kSplashLaunchWindow = 4.0f;
    // The longest name the player can give; longer input is cut (in characters, not bytes).
    static constexpr size_t kPlayerNameLength = 9;

    UIManager();

    // [fields] scene settings, in the order the controller keeps them
    std::string toggleOnSprite;
    std::string toggleOffSprite;
    // The menu shown before a level, and the race HUD.
    Ref<GameObject> mainPanel;
    Ref<GameObject> gameplayPanel;
    Ref<GameplayPanelHandler> gameplayPanelHandler;
    Ref<SplashScreenManager> splashScreenManager;
    // The package's loading screen, shown over later loads of the scene.
    Ref<VantrelMonetization::AdsManagement::MrecLoadingScreen> mrecLoadingScreen;
    Ref<Text> mainLevelText;
    Ref<Text> gameplayLevelText;
    Ref<Text> versionText;
    // The race cash in the menu and on the level end.
    Ref<Text> mainCash;
    Ref<Text> levelCompleteCash;
    // Vehicle pictures, indexed by VehicleType value.
    std::vector<std::string> vehicleUiIcons;
    // The level-end coin flight.
    Ref<CurrencyCollector> CashCollector;
    // The settings switches: sound, music and haptics, in that order. Each is bound in the
    // scene to its switch operation with the image on the button.
    std::vector<Ref<Button>> toggleButtons;
    Ref<SimplePanelManager> noInternetPanel;
    // Seconds of real time between two internet checks.
    float internetCheckTime = 0.0f;
    // The power-up buttons of the HUD.
    Ref<GameObject> hoverBoardButton;
    Ref<GameObject> sleighButton;
    // The name field's placeholder and the text it holds.
    Ref<Text> playerNamePlaceHolderText;
    Ref<Text> playerNameText;
    std::vector<std::string> flagSprites;
    // The power-up timers of the HUD.
    Ref<GameObject> hoverBoardTimerParent;
    Ref<GameObject> sleighTimerParent;
    Ref<Image> hoverBoardFillImage;
    Ref<Image> sleighFillImage;
    // The vehicle-upgrade panel, opened on the menu from the end of level 2 on.
    Ref<GameObject> upgradeVehicles;
    // The level's cash: what the level end pays and the coin effects count down from.
    int levelCompleteReward = 500;
    // The review panel: its stars in order, the lit star, its thanks text and star row.
    std::vector<Ref<Image>> rateUsStarImages;
    std::string yellowStarSprite;
    Ref<SimplePanelManager> userReviewPanel;
    std::shared_ptr<RenderPipelineAsset> URPSettings;
    // The park button and the prompt that introduces it.
    Ref<GameObject> arcadeIdleButton;
    Ref<GameObject> arcadeIdleTutorial;
    Ref<GameObject> feedbackThanks;
    Ref<GameObject> reviewStarHolder;
    // The level after which the park is offered.
    uint8_t _showArcadeIdleAfterLevel = 3;
    // A backdrop behind the splash, removed when no splash shows.
    Ref<GameObject> dummySplashScreen;
    Ref<GameObject> RandomColorAdButton;
    // Debug texts written by the A/B tester: 0-9 the A/B values, 11 the audio ads' status.
    Ref<Text> byteBrewStatusText;
    Ref<Text> remoteConfigsStatusText;
    std::vector<Ref<Text>> playerPrefValueText;
    // Scene settings, expected on; cleared on low memory. Particle effects and the sections'
    // backdrops read them.
    bool canShowBg = true;
    bool canPlayParticles = true;
    // Shared by the reward routines.
    WaitForSeconds waitForQuarterSecond{0.25f};
    // The power-up used in the level: "none", "Hoverboard" or "Sleigh".
    std::string itemUsed = "none";
    // The address the feedback mail goes to.
    std::string supportMailAddress;
    // The finishing position whose trophy the level end shows (0 = first).
    int TrophyImageIndex = 0;

    // [start-up and menu] UIManager.cpp
    void SplashScreenEnded();
    void CheckArcadeIdleButtonVisibility();
    void CheckSwitchingToHyperIdle();
    // The cash texts and both level texts ("关卡 {0}" with the saved level).
    void UpdateLevelText();
    // The race cash plus count, shown in the cash texts and saved (never below 0).
    void AddAndUpdateCash(int count);
    void ShowBanner();
    void Feedback();
    static void ShowAndroidToast(const std::string& message);
    static void PlayTapSoundAndHaptics();
    static void PlayWinSound();
    static void PlayCashCollectionSound();

    // [settings and name] UIManager.Settings.cpp
    // The switch buttons' actions: each turns its switch over, saves it, applies it, shows
    // it on the image and reports the change.
    void SoundToggle(Image* image);
    void MusicToggle(Image* image);
    void HapticsToggle(Image* image);
    // Saves the name in the field: blank input changes nothing, longer input is cut.
    void UpdatePlayerName();
    void UpdatePlayerFlag();
    std::string RandomCountryFlag() const;
    // A uniformly random entry of the name table (the computer racers' name plates).
    static std::string RandomPlayerName();
    // The name as it is saved from what the field holds: without zero-width spaces and the
    // surrounding blanks, cut to kPlayerNameLength characters; empty when nothing is left.
    static std::string SanitizedPlayerName(const std::string& typed);

    // [review and internet] UIManager.Review.cpp
    void CheckReviewPanelOpening();
    void OpenUserReviewPanel();
    void RateUs(int starCount);
    Coroutine CheckInternet();
    void InternetPanelCheck();

    // [level start and power-ups] UIManager.Hud.cpp
    // The play button: the menu gives way to the HUD and the level is in play.
    void PlayLevel();
    // Sets "isGameStarted" on the player's racer, then on each computer racer.
    void StartRunning(bool value);
    // The power-ups for a rewarded ad; given 0.25 s after the reward.
    void EquipHoverBoardAfterWatchingAd();
    void EquipSleighAfterWatchingAd();
    Coroutine DelayEquipHoverBoard();
    Coroutine DelayEquipSleigh();
    // Every computer racer becomes the human.
    void AssignPlayerToCamera();

    // [level flow] UIManager.LevelFlow.cpp
    // The interstitial at the finish, when the A/B location is LevelEnd.
    void ShowLevelInterstitialLevelEnd();
    // One second after the finish: the HUD gives way to the level end.
    void OpenVehicleProgression();
    // Rebuilds the level in place and puts every racer back on its start point.
    void Replay();
    // True once OpenVehicleProgression has run in this scene.
    bool levelEndOpened() const { return _levelEndOpened; }

    // [panels and coin flights] UIManager.Panels.cpp
    // Start: the coins take off. Collected: they have arrived, and the level ends.
    void CashCollection(LevelupCashCollectionAction action);

    // [debug texts] UIManager.ABTests.cpp
    // Writes the A/B values into the first ten debug texts.
    void UpdateABTestTexts();
    // Logs once per scene that the scene has fewer debug texts than a writer needs.
    void WarnMissingDebugTexts(size_t needed);

#ifndef VELKARO_RELEASE_BUILD
    // [debug operations] UIManager.Debug.cpp; development builds only, never bound in a
    // shipped scene.
    // Erases every saved preference and loads scene 0.
    void ClearValues();
    void RestartScene();
    void NextLevel();
    void PreviousLevel();
    // The race cash + 10000, without refreshing the texts.
    void AddCash();
#endif

protected:
    void Awake() override;
    void Start() override;

private:
    // What a switch press does after the new value is known, and what the first frame does
    // with the saved one: the image, the services and the report.
    void ApplySound(bool on, Image* image);
    void ApplyMusic(bool on, Image* image);
    void ApplyHaptics(bool on, Image* image);
    void ShowSwitch(bool on, Image* image) const;
    void ApplySavedSwitches();
    void GateUpgradePanel();
    void OpenUpgradePanel(GameObject& panel);
    // A power-up press: refused when none can be given now; otherwise both power-up buttons
    // go and the swap stops until the ad answers.
    void EquipPowerUp(bool hoverBoard);
    Coroutine DelayEquipPowerUp(bool hoverBoard);
    bool PowerUpCanBeGiven() const;
    bool _levelEndOpened = false;
    bool _missingDebugTextsLogged = false;
};
