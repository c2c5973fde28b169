#pragma once
// The race scene's controller: the settings switches the services obey, the HUD and the
// panels, and the debug texts of the A/B tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "foundation/ModeState.h"
#include "race/UI/LevelupCashCollectionAction.h"

class CurrencyCollector;
class GameplayPanelHandler;

class UIManager : public Behaviour {
public:
    static Ref<UIManager> Instance;
    // Sound effects on (the sound toggle).
    static inline bool& SoundAllowed = ModeState::soundAllowed;
    // Vibration on (the haptics toggle).
    static inline bool& HapticsAllowed = ModeState::hapticsAllowed;
    // The race splash shows; effects stay silent meanwhile.
    static inline bool& DisplayingSplashScreen = ModeState::displayingSplashScreen;

    // A uniformly random entry of the name table (the computer racers' name plates).
    static std::string RandomPlayerName();

    // The race HUD.
    Ref<GameplayPanelHandler> gameplayPanelHandler;
    // The power-up timers of the HUD.
    Ref<GameObject> hoverBoardTimerParent;
    Ref<GameObject> sleighTimerParent;
    Ref<Image> hoverBoardFillImage;
    Ref<Image> sleighFillImage;
    // Scene setting, expected on; cleared on low memory. Particle effects read it.
    bool canPlayParticles = true;
    // Scene setting, expected on; cleared on low memory. The sections' backdrops read it.
    bool canShowBg = true;
    // The finishing position whose trophy the level end shows (0 = first).
    int TrophyImageIndex = 0;
    // The level texts ("关卡 {0}" with the saved level).
    std::vector<Ref<Text>> levelTexts;
    // The power-up used in the level: "none", "Hoverboard" or "Sleigh".
    std::string itemUsed = "none";

    // Debug texts written by the A/B tester.
    Ref<Text> byteBrewStatusText;
    Ref<Text> remoteConfigsStatusText;
    std::vector<Ref<Text>> playerPrefValueText;

    // Writes the A/B values into the first ten debug texts.
    void UpdateABTestTexts();

    // [level flow] UIManager.LevelFlow.cpp
    void UpdateLevelText();
    // Sets "isGameStarted" on the player's racer, then on each computer racer.
    void StartRunning(bool value);
    // The interstitial at the finish, when the A/B location is LevelEnd.
    void ShowLevelInterstitialLevelEnd();
    // One second after the finish: the HUD gives way to the level end.
    void OpenVehicleProgression();
    // Rebuilds the level in place and puts every racer back on its start point.
    void Replay();
    // The power-ups for a rewarded ad; given 0.25 s after the reward.
    void EquipHoverBoardAfterWatchingAd();
    void EquipSleighAfterWatchingAd();
    // True once OpenVehicleProgression has run in this scene.
    bool levelEndOpened() const { return _levelEndOpened; }

    // [panels and coin flights] UIManager.Panels.cpp
    // The level-end coin flight.
    Ref<CurrencyCollector> CashCollector;
    // The level's cash: what the level end pays and the coin effects count down from.
    int levelCompleteReward = 500;
    // Start: the coins take off. Collected: they have arrived, and the level ends.
    void CashCollection(LevelupCashCollectionAction action);
    // The settings panel's close: saves the entered name.
    void UpdatePlayerName();

protected:
    void Awake() override;

private:
    Coroutine DelayEquipPowerUp(bool hoverBoard);
    bool _levelEndOpened = false;
};
