// The race controller's level end: the interstitials of its three locations, the
// vehicle-progression record of the level just played, the trophy, the progression
// panel's unlocks (early for a rewarded ad, or at 100 %), the claims and the end of the
// level, the switch to the park and the quit bonus.

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/SO/VehicleData.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/PanelManager.h"
#include "race/UI/UIManager.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;
using VantrelMonetization::EventsTracking::EventsTracker;
using VantrelMonetization::EventsTracking::GameEarningSource;
using VantrelMonetization::EventsTracking::GameItemPurchaseSources;
using VantrelMonetization::EventsTracking::PurchasableGameItemCategory;
using VantrelMonetization::EventsTracking::PurchasableGameItemType;
using VantrelMonetization::EventsTracking::TutorialStepType;

namespace {
void TrackVehicleUnlock(GameItemPurchaseSources source) {
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackItemUnlocking(Prefs::CurrentLevelIndexPlaying(), PurchasableGameItemCategory::Vehicle,
                                    PurchasableGameItemType::VehicleUnlock, 0, 0, source);
}

// A rewarded ad at the location, or at once what a refusal does when none is ready.
void PlayRewardedOrRefuse(AdCallLocation location, std::function<void(bool)> result) {
    AdsManager* ads = AdsManager::Instance.Get();
    if (ads && ads->RewardedAdAvailable())
        ads->PlayRewardedAd(location, std::move(result));
    else
        result(false);
}

void Hide(const Ref<GameObject>& go) {
    if (go) go->SetActive(false);
}
}  // namespace

// The A/B value picks one place per installation: the finish, or the level-complete panel
// when no progression panel comes before it.
void UIManager::ShowLevelInterstitial(AdCallLocation location) {
    if (Prefs::UserLev() < Prefs::AB_InterstitialAdIntroLev()) return;
    if (Prefs::ABTest_Interstitial_Location() != location) return;
    AdsManager* ads = AdsManager::Instance.Get();
    if (ads && ads->InterstitialAdAvailable()) ads->PlayInterstitialAd(location);
}

void UIManager::ShowLevelInterstitialVehicleUnlock() {
    ShowLevelInterstitial(AdCallLocation::VehicleUnlock);
}

void UIManager::ShowLevelInterstitialLevelComplete() {
    ShowLevelInterstitial(AdCallLocation::LevelComplete);
}

const std::vector<VehicleProgressionStat>& UIManager::GetVehicleProgressionStat() {
    static const std::vector<VehicleProgressionStat> none;
    const LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get();
    if (!generator) return none;
    switch (Prefs::ABTest_Vehicle_Order()) {
        case 2:
            return generator->secondProgressionVariant;
        case 1:
            return generator->firstProgressionVariant;
        default:
            return generator->defaultProgression;
    }
}

const VehicleProgressionStat* UIManager::ProgressionRecord() {
    const LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get();
    if (!generator) return nullptr;
    const std::vector<VehicleProgressionStat>& table = GetVehicleProgressionStat();
    // Index 0 is the first level, which brings no vehicle nearer; a table shorter than the
    // set is an authoring slip the validation names.
    const int entry = generator->currentLevelIndex - 1;
    if (entry < 0 || entry >= static_cast<int>(table.size())) {
        AddOns::Debugger::LogWarning(text::Format("No vehicle-progression record for level index {0} (table of {1})",
                                                  generator->currentLevelIndex, table.size()));
        return nullptr;
    }
    return &table[static_cast<size_t>(entry)];
}

void UIManager::SetTrophyImageIndex(int position) {
    TrophyImageIndex = position;
    if (positionTrophiesSprites.empty()) {
        AddOns::Debugger::LogError("No trophy pictures to show the finishing position");
        return;
    }
    const size_t last = positionTrophiesSprites.size() - 1;
    const size_t at = position < 0 ? 0 : std::min(static_cast<size_t>(position), last);
    if (positionTrophyImage) positionTrophyImage->sprite = positionTrophiesSprites[at];
}

void UIManager::OnLevelCompleted() {
    _buttonInteraction = true;
    if (PanelManager* panel = levelCompletePanelManager.Get()) panel->OpenPanel();
}

void UIManager::ClaimReward(bool doubleReward) {
    if (!_buttonInteraction) return;
    PanelManager* panel = levelCompletePanelManager.Get();
    const int stage = Prefs::CurrentLevelIndexPlaying();
    if (!doubleReward) {
        _cashCollected = true;
        _buttonInteraction = false;
        CashCollection(LevelupCashCollectionAction::Start);
        const int cash = panel ? panel->levelcash : levelCompleteReward;
        AddAndUpdateCash(cash);
        if (EventsTracker* tracker = EventsTracker::Instance.Get())
            tracker->TrackEarningTransaction(GameItemPurchaseSources::Cash, cash, Prefs::UserCash(),
                                             GameEarningSource::LevelCompletion, stage);
        return;
    }
    _cashCollected = true;
    // The offer stays at its value of this moment (the needle swings on).
    stopArrowMovement = true;
    // Both claims wait for the ad's answer: a plain claim meanwhile would pay the level twice.
    _buttonInteraction = false;
    Ref<UIManager> self = this;
    PlayRewardedOrRefuse(AdCallLocation::CashMultiplier, [self](bool granted) {
        if (!self) return;
        if (granted) {
            self->StartCoroutine(self->DelayCashMultiplier());
            return;
        }
        // Refused: everything as before the press, the quit bonus included.
        self->stopArrowMovement = false;
        self->_buttonInteraction = true;
        self->_cashCollected = false;
        if (PanelManager* p = self->levelCompletePanelManager.Get())
            if (ArrowMultiplier* needle = p->arrowMultiplier.Get()) needle->_canRotate = true;
    });
}

Coroutine UIManager::DelayCashMultiplier() {
    co_await WaitForSeconds(0.25f);
    PanelManager::TrackTutorialStep(TutorialStepType::adRewardedShownMultiplier);
    PanelManager* panel = levelCompletePanelManager.Get();
    const int cash = panel ? panel->adlevelCash : levelCompleteReward;
    CashCollection(LevelupCashCollectionAction::Start);
    AddAndUpdateCash(cash);
    const int stage = Prefs::CurrentLevelIndexPlaying();
    if (EventsTracker* tracker = EventsTracker::Instance.Get()) {
        tracker->TrackTransaction(stage, cash, GameItemPurchaseSources::Cash, Prefs::UserCash(), false,
                                  PurchasableGameItemType::Undefined, GameEarningSource::CashMultiplier);
        tracker->TrackGameItemPurchased(stage, PurchasableGameItemType::CashMultiplier, itemUsed, 0, 0,
                                        GameItemPurchaseSources::RewardedAd);
    }
    if (ArcadeIdleSwitchHolds()) SwitchToArcadeIdle();
    if (panel)
        if (ArrowMultiplier* needle = panel->arrowMultiplier.Get()) needle->_canRotate = false;
    SoundManager::PlaySound(SoundType::CashCollection);
    _buttonInteraction = false;
}

void UIManager::EndOfLevel() {
    PanelManager::TrackTutorialStep(TutorialStepType::levelCompletePanelClosed);
    if ((LevelManager::currentPlayerLevel == 2 || LevelManager::currentPlayerLevel == 3) &&
        LevelManager::currentDisplayLevel == 3)
        if (EventsTracker* tracker = EventsTracker::Instance.Get()) tracker->TrackEvent("tutorialCompleted");
    if (PanelManager* panel = levelCompletePanelManager.Get()) panel->ClosePanel();
    _cashCollected = false;
    // The load at the end of this frame takes the panel's close with the scene; the next
    // scene builds the next level.
    if (ArcadeIdleSwitchHolds())
        Invoke("SwitchToArcadeIdleWithDelay", 0.0f);
    else
        SceneManager::LoadScene(kRaceSceneIndex);
}

void UIManager::UnlockVehicle() {
    if (!_buttonInteraction2) return;
    _buttonInteraction2 = false;
    Ref<UIManager> self = this;
    PlayRewardedOrRefuse(AdCallLocation::EarlyVehicle, [self](bool granted) {
        if (!self) return;
        if (granted)
            self->StartCoroutine(self->DelayEarlyVehicle());
        else
            self->_buttonInteraction2 = true;
    });
}

Coroutine UIManager::DelayEarlyVehicle() {
    co_await WaitForSeconds(0.25f);
    PanelManager::TrackTutorialStep(TutorialStepType::adRewardedShownEarlyVehicle);
    // The vehicle the panel shows, from the table the A/B order selects.
    const VehicleProgressionStat* record = ProgressionRecord();
    if (!record || VehicleData::Live().IsVehicleUnlocked(record->vehicleType)) {
        // Nothing to unlock any more: the panel stays usable.
        _buttonInteraction2 = true;
        co_return;
    }
    const VehicleType vehicle = record->vehicleType;
    JumpToLevelOffering(vehicle);
    VehicleData::Live().UpgradeVehicle(vehicle);
    TrackVehicleUnlock(GameItemPurchaseSources::RewardedAd);

    PanelManager* panel = vehicleProgression.Get();
    if (panel) {
        Hide(panel->NoThanksButton);
        if (panel->VehiclePercentage) panel->VehiclePercentage->gameObject()->SetActive(false);
        Hide(panel->UnlockNowButton);
    }
    // The unlock button that follows closes the panel: it is armed as it appears.
    Ref<UIManager> self = this;
    Ref<PanelManager> progression = panel;
    auto showUnlock = [self, progression] {
        if (!self) return;
        self->_buttonInteraction2 = true;
        if (progression && progression->UnlockButton)
            AddOns::Extensions::PopUp(progression->UnlockButton->transform(), 1.1f, 0.5f, 0.0f, false, true);
    };
    if (panel && panel->UnlockedVehicle1)
        Tweens::Fill(panel->UnlockedVehicle1.Get(), 1.0f, 1.2f).OnComplete(showUnlock);
    else
        showUnlock();
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackGameItemPurchased(Prefs::CurrentLevelIndexPlaying(), PurchasableGameItemType::VehicleUnlock,
                                        itemUsed, 0, 0, GameItemPurchaseSources::RewardedAd);
}

// The next level to play becomes the first one after this level that offers the vehicle, so
// the levels that would have brought it nearer are skipped; never an earlier level (which
// would be played again) and never the first one (which is played once).
void UIManager::JumpToLevelOffering(VehicleType vehicle) {
    const LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get();
    if (!generator) return;
    const LevelSet& levels = generator->levelsData;
    for (size_t i = static_cast<size_t>(std::max(generator->currentLevelIndex + 1, 1)); i < levels.size(); ++i) {
        if (!levels[i]) continue;
        const auto& offered = levels[i]->level.vehicles;
        if (std::find(offered.begin(), offered.end(), vehicle) != offered.end()) {
            Prefs::SetCurrentLevelIndexPlaying(static_cast<int>(i));
            return;
        }
    }
}

void UIManager::UnlockVehicleSimple() {
    if (!_buttonInteraction2) return;
    _buttonInteraction2 = false;
    Ref<UIManager> self = this;
    PlayRewardedOrRefuse(AdCallLocation::VehicleUnlock, [self](bool granted) {
        if (!self) return;
        if (granted)
            self->StartCoroutine(self->DelayVehicleUnlock());
        else
            self->CloseProgressionAndRecordUnlock();
    });
}

Coroutine UIManager::DelayVehicleUnlock() {
    co_await WaitForSeconds(0.25f);
    CloseProgressionAndRecordUnlock();
}

void UIManager::CloseProgressionAndRecordUnlock() {
    if (PanelManager* panel = vehicleProgression.Get()) panel->ClosePanel();
    TrackVehicleUnlock(GameItemPurchaseSources::Default);
}

bool UIManager::ArcadeIdleSwitchHolds() const {
    return Prefs::UserLev() > _showArcadeIdleAfterLevel && Prefs::ArcadeIdlePlayedCount() != 0 &&
           Prefs::ABTest_MetaGameplay();
}

void UIManager::SwitchToArcadeIdle() {
    SceneManager::LoadScene(kArcadeIdleSceneIndex);
}

void UIManager::SwitchToArcadeIdleWithDelay() {
    SwitchToArcadeIdle();
}

void UIManager::OnApplicationQuit() {
    LevelManager* lm = LevelManager::instance.Get();
    if (_cashCollected || !lm || lm->currentLevelState != LevelState::Passed) return;
    // Paid once: a second quit notification finds it collected.
    _cashCollected = true;
    AddAndUpdateCash(cashPerLevel);
}
