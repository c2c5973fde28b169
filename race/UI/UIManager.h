#pragma once
// The race scene's controller: the settings switches the services obey, the HUD and the
// panels, and the debug texts of the A/B tests.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "foundation/AdCallLocation.h"
#include "foundation/ModeState.h"
#include "foundation/VehicleType.h"
#include "race/SO/VehicleProgressionStat.h"
#include "race/UI/LevelupCashCollectionAction.h"
#include "race/UI/UpgradeButton.h"

class CurrencyCollector;
class GameplayPanelHandler;
class PanelManager;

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

    // [level end, rewards and vehicle unlocks] UIManager.LevelEnd.cpp
    // The scene indices of the race and of the park (or the meta view).
    static constexpr int kRaceSceneIndex = 0;
    static constexpr int kArcadeIdleSceneIndex = 1;

    // The level-complete and vehicle-progression panels.
    Ref<PanelManager> levelCompletePanelManager;
    Ref<PanelManager> vehicleProgression;
    // The cash for quitting after a passed level without claiming.
    int cashPerLevel = 150;
    // The race cash in the menu and on the level end.
    Ref<Text> mainCash;
    Ref<Text> levelCompleteCash;
    // The trophies by finishing position, and the image that shows the one won.
    std::vector<std::string> positionTrophiesSprites;
    Ref<Image> positionTrophyImage;
    // The menu shown before a level.
    Ref<GameObject> mainPanel;
    // The level after which the park is offered.
    uint8_t _showArcadeIdleAfterLevel = 3;
    // State: the claims are armed; the unlocks are armed; a claim has been pressed (no quit
    // bonus then); the offered multiplied sum is frozen at the multiplier press.
    bool _buttonInteraction = false;
    bool _buttonInteraction2 = false;
    bool _cashCollected = false;
    bool stopArrowMovement = false;

    // The race cash plus count, shown in the cash texts and saved (never below 0).
    void AddAndUpdateCash(int count);
    // The level-end interstitials, each asked for only where the A/B location points.
    void ShowLevelInterstitialVehicleUnlock();
    void ShowLevelInterstitialLevelComplete();
    // The vehicle-progression table the A/B vehicle order selects.
    static const std::vector<VehicleProgressionStat>& GetVehicleProgressionStat();
    // The record of the level just played (entry currentLevelIndex - 1 of the table); null,
    // logged, when the table has no such entry.
    static const VehicleProgressionStat* ProgressionRecord();
    // The trophy of the finishing position (0 = first); a position past the list shows the last.
    void SetTrophyImageIndex(int position);
    // Arms the claims and opens the level-complete panel.
    void OnLevelCompleted();
    // The level-complete panel's claims: the level's cash (false), or the multiplied offer
    // for a rewarded ad (true). The first valid press disarms both.
    void ClaimReward(bool doubleReward);
    Coroutine DelayCashMultiplier();
    // The progression panel's buttons: unlock now for a rewarded ad (below 100 %), and the
    // unlock at 100 % (a rewarded ad offered, the panel closing either way).
    void UnlockVehicle();
    Coroutine DelayEarlyVehicle();
    // The early unlock's level jump: the next level becomes the first one after this level
    // that offers the vehicle (none: it stays as it is).
    void JumpToLevelOffering(VehicleType vehicle);
    void UnlockVehicleSimple();
    Coroutine DelayVehicleUnlock();
    // The park switch: the saved level is past _showArcadeIdleAfterLevel, the park has been
    // played and the meta-gameplay A/B value is on.
    bool ArcadeIdleSwitchHolds() const;
    // Loads the park's scene.
    void SwitchToArcadeIdle();
    void SwitchToArcadeIdleWithDelay();

    // [vehicle upgrades and racer colours] UIManager.Upgrades.cpp
    // The upgrade panel's entries (three), the vehicles they show (entry i shows vehicle i)
    // and the panel's object.
    std::vector<UpgradeButton> UpgradeButtons;
    std::vector<VehicleType> upgradableVehicles;
    Ref<GameObject> upgradeVehicles;
    // Vehicle pictures by VehicleType value.
    std::vector<std::string> vehicleUiIcons;
    // The price of one level up from level 1, 2, ... 10.
    std::array<int, 10> upgradePrices = {200, 220, 240, 260, 280, 320, 360, 400, 480, 560};

    // Fills the panel from the saved levels; hides it when nothing can be upgraded.
    void SetupUpgradesPanel();
    // The unlocked vehicles below level 11 (hover board and sleigh excluded), in list order.
    static std::vector<VehicleType> UpgradeCandidates();
    // count distinct random entries of list; the whole list, in order, when it is shorter.
    static std::vector<VehicleType> GetUniqueAvailableVehicles(const std::vector<VehicleType>& list, int count);
    // The price of the next level from level ul; 0 (logged) outside 1..10.
    int CalculateUpgradePrice(int ul) const;
    // Each star stands for two levels above level 1, in half steps; the last one fills
    // over duration.
    void UpdateStar(const std::vector<Ref<Transform>>& starsArray, int upgradeLevel, float duration);
    // Entry i's buttons: one level for cash, or for a rewarded ad.
    void UpdateVehicleLevel(int i);
    void UpdateVehicleLevelByAd(int i);
    Coroutine DelayVehicleUpgrade(int i);
    // Refills entry btnId after a purchase; an entry with nothing left to show is dropped.
    void UpdateUpgradesPanelSingleButton(int btnId);
    // Scene bindings of colour buttons: the player takes colour i.
    void ChangePlayerMaterial(int i);

protected:
    void Awake() override;
    // Quitting after a passed level whose cash was not claimed pays cashPerLevel, once.
    void OnApplicationQuit() override;

private:
    Coroutine DelayEquipPowerUp(bool hoverBoard);
    // [level end] the coins have arrived: the panel closes and the next level (or the park) loads.
    void EndOfLevel();
    // [level end] the unlock at 100 % closing the panel.
    void CloseProgressionAndRecordUnlock();
    // [level end] the interstitial of one of the level end's locations.
    static void ShowLevelInterstitial(VantrelMonetization::EventsTracking::AdCallLocation location);
    // [vehicle upgrades] one entry's picture, price and stars, and its buttons' state.
    void DrawUpgradeEntry(size_t i, float starDuration);
    void ShowBuyOrAd(size_t i);
    void SetUpgradeEntryResponding(size_t i, bool value);
    void ReplaceUpgradeEntryAnimated(int i);
    void HideUpgradesPanel();
    bool _levelEndOpened = false;
};
