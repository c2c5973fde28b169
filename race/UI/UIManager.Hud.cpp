// The race controller's part in the level start and the power-ups: the play button, the
// racers' running animation, and the power-ups a rewarded ad gives.
//
// A power-up is given at most once a level and only while the level is in play: the press
// takes both power-up buttons away and stops their swap until the ad answers, so a late
// grant can neither give a second power-up nor land after the finish.

#include "race/UI/UIManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;
using VantrelMonetization::EventsTracking::EventsTracker;

namespace {
// The camera's target slides onto the player's racer over this time at the start.
constexpr float kCameraTargetMove = 1.0f;
}  // namespace

// [level start]

void UIManager::PlayLevel() {
    if (mainPanel) mainPanel->SetActive(false);
    if (gameplayPanel) gameplayPanel->SetActive(true);
    if (LevelManager* lm = LevelManager::instance.Get()) lm->currentLevelState = LevelState::InPlay;
    CameraController* camera = CameraController::inst.Get();
    if (camera) camera->firstTouch = true;
    if (GameplayPanelHandler* hud = gameplayPanelHandler.Get()) hud->SetupVehicles();
    VehicleController* player = VehicleController::PlayerController.Get();
    Transform* target = camera ? camera->target.Get() : nullptr;
    // The target moves in its parent's space onto the racer (for a root target, onto the
    // racer's world position); a target that is the racer itself is left to the racer.
    if (player && target && target != player->transform()) {
        Transform* parent = target->parent();
        Vector3 to =
            parent ? parent->InverseTransformPoint(player->transform()->position()) : player->transform()->position();
        Tweens::MoveLocal(target, to, kCameraTargetMove);
    }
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

void UIManager::AssignPlayerToCamera() {
    for (const Ref<VehicleController>& racer : AIManager::AiControllers)
        if (racer) racer->UpdateVehicle(VehicleType::Human);
}

// [power-ups]

bool UIManager::PowerUpCanBeGiven() const {
    const LevelManager* lm = LevelManager::instance.Get();
    return lm && lm->currentLevelState == LevelState::InPlay && itemUsed == "none";
}

void UIManager::EquipHoverBoardAfterWatchingAd() {
    EquipPowerUp(true);
}

void UIManager::EquipSleighAfterWatchingAd() {
    EquipPowerUp(false);
}

void UIManager::EquipPowerUp(bool hoverBoard) {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->RewardedAdAvailable()) return;
    if (!PowerUpCanBeGiven()) return;
    for (const Ref<GameObject>& button : {hoverBoardButton, sleighButton})
        if (button) button->SetActive(false);
    if (GameplayPanelHandler* hud = gameplayPanelHandler.Get()) hud->StopSpecialCharacterCoroutine();
    Ref<UIManager> self = this;
    ads->PlayRewardedAd(hoverBoard ? AdCallLocation::HoverBoardPowerUp : AdCallLocation::SleighPowerUp,
                        [self, hoverBoard](bool granted) {
                            UIManager* ui = self.Get();
                            if (!ui) return;
                            if (granted) {
                                ui->StartCoroutine(hoverBoard ? ui->DelayEquipHoverBoard() : ui->DelayEquipSleigh());
                            } else if (GameplayPanelHandler* hud = ui->gameplayPanelHandler.Get()) {
                                hud->OfferPowerUpAgain(hoverBoard);
                            }
                        });
}

Coroutine UIManager::DelayEquipHoverBoard() {
    return DelayEquipPowerUp(true);
}

Coroutine UIManager::DelayEquipSleigh() {
    return DelayEquipPowerUp(false);
}

Coroutine UIManager::DelayEquipPowerUp(bool hoverBoard) {
    co_await waitForQuarterSecond;
    if (!PowerUpCanBeGiven()) {
        AddOns::Debugger::LogWarning("A power-up was granted after its level had ended or its power-up was taken");
        co_return;
    }
    GameplayPanelHandler* hud = gameObject()->GetComponentInChildren<GameplayPanelHandler>(true);
    if (!hud) co_return;
    hud->UpdateVehicle(hoverBoard ? 3 : 4);
    // Neither power-up is offered again in the level.
    for (const Ref<GameObject>& button : {hoverBoardButton, sleighButton})
        if (button) button->SetActive(false);
    hud->StopSpecialCharacterCoroutine();
    itemUsed = hoverBoard ? "Hoverboard" : "Sleigh";
    if (LevelManager* lm = LevelManager::instance.Get()) lm->lastItemUsedInLev = itemUsed;
    using namespace VantrelMonetization::EventsTracking;
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackGameItemPurchased(
            Prefs::CurrentLevelIndexPlaying(),
            hoverBoard ? PurchasableGameItemType::HoverBoard : PurchasableGameItemType::Sleigh, itemUsed, 0, 0,
            GameItemPurchaseSources::RewardedAd);
}
