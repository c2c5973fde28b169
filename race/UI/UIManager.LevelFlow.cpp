// The race controller's part in the level flow: level texts, the racers' running
// animation, the finish interstitial, the hand-over to the level end, the replay and the
// power-ups the editor's test keys take.

#include "race/UI/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/PanelManager.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;
using VantrelMonetization::EventsTracking::EventsTracker;

void UIManager::UpdateLevelText() {
    std::string text = text::Format("关卡 {0}", Prefs::UserLev());
    for (const Ref<Text>& t : levelTexts)
        if (t) t->SetText(text);
}

void UIManager::StartRunning(bool value) {
    auto set = [value](VehicleController* racer) {
        if (!racer) return;
        if (Animator* a = racer->animator()) a->SetBool("isGameStarted", value);
    };
    set(VehicleController::PlayerController.Get());
    for (const Ref<VehicleController>& racer : AIManager::AiControllers)
        set(racer.Get());
}

void UIManager::ShowLevelInterstitialLevelEnd() {
    ShowLevelInterstitial(AdCallLocation::LevelEnd);
}

void UIManager::OpenVehicleProgression() {
    _levelEndOpened = true;
    if (gameplayPanelHandler) gameplayPanelHandler->gameObject()->SetActive(false);
    UpdateLevelText();
    // Levels without progress, or whose vehicle is already the player's, skip the
    // progression panel; the interstitial then comes where the A/B location puts it.
    const VehicleProgressionStat* record = ProgressionRecord();
    const bool noProgress = !record || (record->vehicleProgression.x == 0.0f && record->vehicleProgression.y == 0.0f);
    if (noProgress || VehicleData::Live().IsVehicleUnlocked(record->vehicleType) || !vehicleProgression) {
        const AdCallLocation location = Prefs::ABTest_Interstitial_Location();
        if (location == AdCallLocation::VehicleUnlock)
            ShowLevelInterstitialVehicleUnlock();
        else if (location == AdCallLocation::LevelComplete)
            ShowLevelInterstitialLevelComplete();
        OnLevelCompleted();
        return;
    }
    _buttonInteraction2 = true;
    vehicleProgression->OpenPanel();
}

void UIManager::Replay() {
    VehicleController* player = VehicleController::PlayerController.Get();
    if (CameraController* cam = CameraController::inst.Get()) cam->target = player ? player->transform() : nullptr;
    if (LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get())
        generator->GenerateLevelSoBasedAtOnce();
    if (player) player->ResetPlayer();
    for (const Ref<VehicleController>& racer : AIManager::AiControllers)
        if (racer) racer->ResetPlayer();
    if (LevelManager* lm = LevelManager::instance.Get()) lm->currentLevelState = LevelState::ToBeStart;
    _levelEndOpened = false;
    if (gameplayPanelHandler) gameplayPanelHandler->gameObject()->SetActive(true);
    StartRunning(false);
}

void UIManager::EquipHoverBoardAfterWatchingAd() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->RewardedAdAvailable()) return;
    Ref<UIManager> self = this;
    ads->PlayRewardedAd(AdCallLocation::HoverBoardPowerUp, [self](bool granted) {
        if (granted && self) self->StartCoroutine(self->DelayEquipPowerUp(true));
    });
}

void UIManager::EquipSleighAfterWatchingAd() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->RewardedAdAvailable()) return;
    Ref<UIManager> self = this;
    ads->PlayRewardedAd(AdCallLocation::SleighPowerUp, [self](bool granted) {
        if (granted && self) self->StartCoroutine(self->DelayEquipPowerUp(false));
    });
}

Coroutine UIManager::DelayEquipPowerUp(bool hoverBoard) {
    co_await WaitForSeconds(0.25f);
    if (GameplayPanelHandler* hud = gameObject()->GetComponentInChildren<GameplayPanelHandler>(true))
        hud->UpdateVehicle(hoverBoard ? 3 : 4);
    itemUsed = hoverBoard ? "Hoverboard" : "Sleigh";
    if (LevelManager* lm = LevelManager::instance.Get()) lm->lastItemUsedInLev = itemUsed;
    using namespace VantrelMonetization::EventsTracking;
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackGameItemPurchased(
            Prefs::CurrentLevelIndexPlaying(),
            hoverBoard ? PurchasableGameItemType::HoverBoard : PurchasableGameItemType::Sleigh, itemUsed, 0, 0,
            GameItemPurchaseSources::RewardedAd);
}
