/*
 * Measures the race against the straight line between the track's two ends and feeds the result to
 * the HUD icons and the tutorial events. Start copies the ends from the LevelHelper; while the
 * start point is missing, UpdateIconPosition asks the helper again, so Update recovers without
 * outside help. LevelComplete sends its events and changes the saved progress in a fixed order,
 * then leaves the progression panel to a delayed call.
 */
#include "race/Level/LevelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/platform/Application.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelHelper.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/RaceSceneView.h"
#include "race/UI/UIManager.h"
#include "sdk/adjust/Adjust.h"

using AddOns::Prefs;
using VantrelMonetization::EventsTracking::EventsTracker;
using VantrelMonetization::EventsTracking::TutorialStepType;

Ref<LevelManager> LevelManager::instance;
Event<> LevelManager::onLevelComplete;

namespace {
// The event is static, so its subscribers do not go away with a LevelManager; this hands over the
// code that clears them.
StaticReset resetLevelManager([] { LevelManager::onLevelComplete.Clear(); });

GameplayPanelHandler* Hud() {
    UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->gameplayPanelHandler.Get() : nullptr;
}

// Moves the icon along the bar and keeps its height. A null icon is ignored, so callers pass their
// refs unchecked.
void SetIconX(RectTransform* icon, float x) {
    if (!icon) return;
    icon->SetAnchoredPosition({x, icon->anchoredPosition().y});
}

void ClearVehicleSounds() {
    if (SoundManager* s = SoundManager::Instance.Get()) s->ClearVehicleSounds();
}

void StopVehicleSounds() {
    if (SoundManager* s = SoundManager::Instance.Get()) s->StopVehicleSounds();
}
}  // namespace

LevelManager::LevelManager() {
    // LevelComplete passes this same string to Invoke, so the two must stay equal.
    RegisterInvokable("OpenProgressionPanel", [this] { OpenProgressionPanel(); });
}

void LevelManager::Awake() {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Application::SetTargetFrameRate(Screen::currentResolution().refreshRate);
    instance = this;
    currentLevelState = LevelState::ToBeStart;
    RaceSceneView::Register();
}

void LevelManager::Start() {
    if (LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get())
        UpdateLevelManagerStartFinishPoints(generator->levelHelper.Get());
    StopVehicleSounds();
    SoundManager::SetVehicleSounds(false);
    ClearVehicleSounds();
}

// The points are copied, so this has to run again whenever the helper's points change. The length
// is 0 when either end is missing, which Progress reads as no progress.
void LevelManager::UpdateLevelManagerStartFinishPoints(LevelHelper* helper) {
    if (!helper) return;
    _currentLevelHelper = helper;
    _startPoint = helper->startPoint;
    _finishPoint = helper->finishPoint;
    totalDistance =
        _startPoint && _finishPoint ? Vector3::Distance(_startPoint->position(), _finishPoint->position()) : 0.0f;
    // A new track may log its own zero-length warning.
    _zeroLengthLogged = false;
}

// A distance from the start, not a length along the road. On a track of 200, a racer 50 away gives
// 0.25 and one 210 away gives 1.05. The small threshold keeps the division from a zero length.
float LevelManager::Progress(Vector3 position) const {
    if (!_startPoint || totalDistance <= 1e-4f) return 0.0f;
    return Vector3::Distance(_startPoint->position(), position) / totalDistance;
}

bool LevelManager::FirstLevels() const {
    return currentPlayerLevel <= 3 && currentDisplayLevel <= 3;
}

void LevelManager::Update() {
    VehicleController* player = VehicleController::PlayerController.Get();
    if (!player || !player->isInitialized) return;
    Vector3 at = player->transform()->position();
    // Comes before the HUD check, so the tutorial events go out even when there is no HUD.
    if (FirstLevels()) TutorialProgress(at);
    GameplayPanelHandler* hud = Hud();
    if (!hud) return;
    UpdateIconPosition(at, hud->playerCharacterIcon.Get(), true);
    const auto& ais = AIManager::AiControllers;
    // Racer i belongs to icon i. The loop ends with the shorter list, and an empty racer slot is
    // skipped without shifting the others.
    for (size_t i = 0; i < ais.size() && i < hud->aiCharacterIcons.size(); ++i)
        if (ais[i]) UpdateIconPosition(ais[i]->transform()->position(), hud->aiCharacterIcons[i].Get(), false);
}

// Reports at most one step a call. If the progress jumps from 0.2 to 0.6, this frame reports 25
// and the next one 50. Each flag is set before the tracker is looked up, so a step reached without
// a tracker is not sent later.
void LevelManager::TutorialProgress(Vector3 playerPosition) {
    if (!_startPoint || totalDistance <= 1e-4f) return;
    float p = Progress(playerPosition);
    TutorialStepType step;
    if (p >= 0.25f && !percent25) {
        percent25 = true;
        step = TutorialStepType::completion25;
    } else if (p >= 0.5f && !percent50) {
        percent50 = true;
        step = TutorialStepType::completion50;
    } else if (p >= 0.75f && !percent75) {
        percent75 = true;
        step = TutorialStepType::completion75;
    } else {
        return;
    }
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackTutorialStepStatus(step, Prefs::CurrentLevelIndexPlaying(), 0);
}

void LevelManager::MoveIconsToStart() {
    GameplayPanelHandler* hud = Hud();
    if (!hud) return;
    SetIconX(hud->playerCharacterIcon.Get(), kBarStart);
    for (const Ref<RectTransform>& icon : hud->aiCharacterIcons)
        SetIconX(icon.Get(), kBarStart);
}

void LevelManager::UpdateIconPosition(Vector3 position, RectTransform* icon, bool isPlayer) {
    if (!_startPoint) {
        SetIconX(icon, kBarStart);
        if (GameplayPanelHandler* hud = Hud())
            for (const Ref<RectTransform>& ai : hud->aiCharacterIcons)
                SetIconX(ai.Get(), kBarStart);
        // The fresh points serve the next call; this one has already put the icons at the start.
        if (LevelHelper* helper = _currentLevelHelper.Get()) {
            helper->SetStartandFinishPoints();
            UpdateLevelManagerStartFinishPoints(helper);
        }
        return;
    }
    if (totalDistance <= 1e-4f && !_zeroLengthLogged) {
        // A track whose start is its finish: the icons stay at the start.
        AddOns::Debugger::LogWarning("The track has no length: its start is its finish");
        _zeroLengthLogged = true;
    }
    float p = Progress(position);
    // Progress 0.25 gives 0.25 * 440 - 220 = -110. The clamp holds a racer beyond the finish at
    // 220.
    SetIconX(icon, std::clamp(p, 0.0f, 1.0f) * kBarLength + kBarStart);
    // Set from the player's call alone, or a computer racer's progress would overwrite it.
    if (isPlayer) canPlayAudioAd = p < 0.5f;
}

void LevelManager::LevelComplete(int position) {
    ClearVehicleSounds();
    if (UIManager* ui = UIManager::Instance.Get()) {
        if (CameraController* cam = CameraController::inst.Get())
            if (cam->victoryParticle) cam->victoryParticle->SetActive(ui->canPlayParticles);
    }
    Prefs::SetPreviousLevelIndexCompleted(Prefs::CurrentLevelIndexPlaying());
    // Must come before UserLev is raised below: the milestone belongs to the level just finished.
    // With UserLev at 15 the token for 15 is sent; after the increment 16 would find none.
    SendLevelCompleteEvent();
    if (UIManager* ui = UIManager::Instance.Get()) ui->ShowLevelInterstitialLevelEnd();
    Invoke("OpenProgressionPanel", 1.0f);
    // Also keeps OnApplicationQuit from reporting a quit for a level already won.
    currentLevelState = LevelState::Passed;
    StopVehicleSounds();
    SoundManager::PlaySound(SoundType::WinSound);
    HapticsManager::PlayHaptics(HapticsType::Medium, 35);
    UIManager* ui = UIManager::Instance.Get();
    if (ui) ui->SetTrophyImageIndex(position);
    MoveIconsToStart();
    if (VehicleController* player = VehicleController::PlayerController.Get())
        player->UpdateVehicle(VehicleType::Human);
    for (const Ref<VehicleController>& racer : AIManager::AiControllers)
        if (racer) racer->UpdateVehicle(VehicleType::Human);
    if (ui) ui->StartRunning(true);
    Prefs::SetUserLev(Prefs::UserLev() + 1);
    // Subscribers run after the increment, so they read the next level number and the state
    // Passed.
    onLevelComplete.Invoke();
    if (CameraController* cam = CameraController::inst.Get()) cam->target = nullptr;
    ClearVehicleSounds();
}

std::string LevelManager::MilestoneToken(int level) {
    switch (level) {
        case 15:
            return "qx4wz1";
        case 20:
            return "bn7rk2";
        case 25:
            return "hv3pm8";
        case 30:
            return "tc9sy5";
        case 35:
            return "gj2la6";
        case 40:
            return "uf8oe3";
        default:
            return {};
    }
}

void LevelManager::SendLevelCompleteEvent() {
    const int level = Prefs::UserLev();
    const int stage = Prefs::CurrentLevelIndexPlaying();
    if (EventsTracker* tracker = EventsTracker::Instance.Get()) {
        UIManager* ui = UIManager::Instance.Get();
        std::string item = ui ? ui->itemUsed : "none";
        // The item decides the source sent with it: "none" goes with "none", any other item with
        // "RewardedAd".
        tracker->TrackLevelProgressionStatus(LevelProgStatusType::Win, stage, item,
                                             item == "none" ? "none" : "RewardedAd", "main");
        if (FirstLevels()) tracker->TrackTutorialStepStatus(TutorialStepType::levelComplete, stage, 0);
    }
    // Outside the tracker check, so a milestone is sent even without an EventsTracker.
    std::string token = MilestoneToken(level);
    if (!token.empty()) AdjustTBIMethod(token);
}

void LevelManager::AdjustTBIMethod(const std::string& token) {
    sdk::adjust::Adjust::trackEvent(sdk::adjust::AdjustEvent(token));
}

void LevelManager::OpenProgressionPanel() {
    StopVehicleSounds();
    SoundManager::SetVehicleSounds(false);
    if (UIManager* ui = UIManager::Instance.Get()) ui->OpenVehicleProgression();
}

// Reports a quit only from InPlay; leaving before the race starts or after it is won sends
// nothing.
void LevelManager::OnApplicationQuit() {
    if (currentLevelState != LevelState::InPlay) return;
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackLevelProgressionStatus(LevelProgStatusType::Quit, Prefs::CurrentLevelIndexPlaying(), "none",
                                             "none", "main");
}
