/*
 * Runs the two level-end panels from their opening to the step that follows them. OpenPanel plays
 * the shared animation and, for the progression panel, chains the picture's fill and the choice of
 * buttons through tween callbacks, while Update counts the percentage separately. ClosePanel
 * queues the closing tweens, and AfterClose, at the end of the shrink, hands control back to the
 * UIManager and settles the vehicle unlock. isActive makes a repeated open or close do nothing.
 */
#include "race/UI/PanelManager.h"

#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Level/LevelManager.h"
#include "race/SO/VehicleData.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/UIManager.h"

using AddOns::Extensions;
using AddOns::Prefs;
using VantrelMonetization::EventsTracking::EventsTracker;
using VantrelMonetization::EventsTracking::GameItemPurchaseSources;
using VantrelMonetization::EventsTracking::PurchasableGameItemCategory;
using VantrelMonetization::EventsTracking::PurchasableGameItemType;
using VantrelMonetization::EventsTracking::TutorialStepType;

namespace {
// Percent to fill amount: 45 gives 0.45, while -1 gives 0 and 130 gives 1.
float Fill(float percent) {
    return std::clamp(percent / 100.0f, 0.0f, 1.0f);
}

Transform* TransformOf(const Ref<GameObject>& go) {
    return go ? go->transform() : nullptr;
}

void ScaleTo(const Ref<GameObject>& go, float scale) {
    if (go) go->transform()->SetLocalScale(Vector3::one() * scale);
}
}  // namespace

void PanelManager::TrackTutorialStep(TutorialStepType step) {
    // Both numbers must be 3 or less; either one above that silences the step.
    if (LevelManager::currentPlayerLevel > 3 || LevelManager::currentDisplayLevel > 3) return;
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackTutorialStepStatus(step, Prefs::CurrentLevelIndexPlaying(), 0);
}

void PanelManager::Awake() {
    transform()->SetLocalScale(Vector3::zero());
    // Tested once, here: Animation passes the late object on only when this flag is set, so one
    // assigned after creation does not pop in.
    _haveLatePopObject = static_cast<bool>(latePopObjRT);
    // Null when the transform is not a RectTransform; the animation then leaves the panel's own
    // scale alone.
    panelRT = dynamic_cast<RectTransform*>(transform());
    isActive = false;
    gameObject()->SetActive(false);
}

void PanelManager::OnEnable() {
    // Only the first enabling takes the level's reward; a later one would overwrite the amount the
    // needle has written since.
    if (!_firstRun) return;
    _firstRun = false;
    if (UIManager* ui = UIManager::Instance.Get()) levelcash = adlevelCash = ui->levelCompleteReward;
}

void PanelManager::UpdateAdCashValue(int value) {
    adlevelCash = value;
    // The needle writes every frame; the text changes only when the zone does.
    if (value == _shownAdCash) return;
    // Remembers what the text shows. The field starts at -1, so a first value of 0 is still
    // written.
    _shownAdCash = value;
    if (adCashValue) adCashValue->SetText(text::Format("{0}", value));
}

void PanelManager::PauseGame() {
    Time::SetTimeScale(0.0f);
}

PanelAnimation PanelManager::Animation() const {
    // The values go in by position and must follow the field order of PanelAnimation; two swapped
    // floats would still compile. The pointers are borrowed from this panel's references, so the
    // struct is built anew for each opening or closing instead of being stored.
    return {openTime,
            closeTime,
            bgFade,
            popScaleFact,
            sequentialPopupTime,
            sequentialPopupDelay,
            latePopTime,
            openDelay,
            blackFadedBg.Get(),
            mainPanelParent.Get(),
            panelRT.Get(),
            &sequentialPopupRTs,
            _haveLatePopObject ? latePopObjRT.Get() : nullptr};
}

void PanelManager::OpenPanel() {
    if (isActive) return;
    if (panelType == PanelType::LevelComplete) {
        // Matches the remembered amount to the text written next, so an equal first value from the
        // needle causes no rewrite.
        _shownAdCash = adlevelCash;
        if (adCashValue) adCashValue->SetText(text::Format("{0}", adlevelCash));
        TrackTutorialStep(TutorialStepType::levelCompletePanelShown);
    }

    // The first activation runs the creation step, which shrinks the panel and switches it
    // off again; the second one below brings it back.
    gameObject()->SetActive(true);
    // Must come after the activation: the creation step sets the panel to scale 0, and Open sets
    // it back to 1.
    _closeButtonDelay = Animation().Open();

    if (panelType == PanelType::VehicleProgression) OpenProgression();

    // Set only now because the creation step, run by the first activation, clears it.
    isActive = true;
    gameObject()->SetActive(true);
    if (panelType == PanelType::LevelComplete)
        if (ArrowMultiplier* needle = arrowMultiplier.Get()) needle->_canRotate = true;
}

void PanelManager::OpenProgression() {
    TrackTutorialStep(TutorialStepType::progressionPanelShown);
    // All four buttons start at scale 0, so a choice left from an earlier opening does not show;
    // only those that fit the progress are popped in later.
    for (const Ref<GameObject>* button : {&OkButton, &UnlockButton, &NoThanksButton, &UnlockNowButton})
        ScaleTo(*button, 0.0f);
    const VehicleProgressionStat* record = UIManager::ProgressionRecord();
    if (!record) {
        // Nothing to show: the player can still move on.
        Extensions::PopUp(TransformOf(OkButton), popScaleFact, sequentialPopupTime, openTime + openDelay, false, true);
        return;
    }
    const VehicleProgressionStat stat = *record;
    if (UIManager* ui = UIManager::Instance.Get()) {
        const size_t icon = static_cast<size_t>(stat.vehicleType);
        // A vehicle type beyond the picture list gives an empty name instead of a read past its
        // end.
        const std::string picture = icon < ui->vehicleUiIcons.size() ? ui->vehicleUiIcons[icon] : "";
        if (UnlockedVehicle1) UnlockedVehicle1->sprite = picture;
        if (UnlockedVehicle2) UnlockedVehicle2->sprite = picture;
    }
    if (UnlockedVehicle1) {
        // A fill still running from an earlier opening would keep writing over the starting amount
        // set next.
        Tweens::Kill(UnlockedVehicle1.Get());
        UnlockedVehicle1->SetFillAmount(Fill(stat.vehicleProgression.x));
    }
    // Restarts the count in Update, which runs by this timer and not by the tweens below.
    timer = 0.0f;
    _percentageFinal = false;
    Ref<PanelManager> self = this;
    const float y = stat.vehicleProgression.y;
    // With the default times the frame pops at 0.6 s. The end of that pop starts the fill, and the
    // end of the fill brings the buttons: progress from 40 to 70 fills the picture from 0.4 to 0.7
    // in 1.2 s. Each callback tests its reference first, since the panel may be gone by then.
    Extensions::PopUp(vehicleProgression.Get(), popScaleFact, sequentialPopupTime,
                      openTime + openDelay + sequentialPopupDelay, false, true, [self, y] {
                          if (!self) return;
                          Image* picture = self->UnlockedVehicle1.Get();
                          // Without a picture there is no fill to wait for, so the buttons come at
                          // once; otherwise the player would have no way on.
                          if (!picture) {
                              self->ShowProgressionButtons(y);
                              return;
                          }
                          Tweens::Fill(picture, Fill(y), self->vehicleFillTimer).OnComplete([self, y] {
                              if (self) self->ShowProgressionButtons(y);
                          });
                      });
}

void PanelManager::ShowProgressionButtons(float y) {
    // The end progress picks the buttons: 100 shows UnlockButton, 60 shows UnlockNowButton and
    // later NoThanksButton, and a negative value shows OkButton alone.
    if (y >= 100.0f) {
        Extensions::PopUp(TransformOf(UnlockButton), popScaleFact, sequentialPopupTime, 0.0f, false, true);
        // At 100 % the vehicle is the player's: no way past it but the unlock.
        ScaleTo(NoThanksButton, 0.0f);
        Extensions::PopDown(TransformOf(NoThanksButton), popScaleFact, sequentialPopupTime,
                            _closeButtonDelay + sequentialPopupDelay, false, true);
    } else if (y >= 0.0f) {
        Extensions::PopUp(TransformOf(UnlockNowButton), popScaleFact, sequentialPopupTime, 0.0f, false, true);
        // The way past the offer comes later than the offer itself: with the default latePopTime,
        // 2.0 + 0.1 = 2.1 s after this call, which itself follows the fill.
        Extensions::PopUp(TransformOf(NoThanksButton), popScaleFact, sequentialPopupTime,
                          _closeButtonDelay + sequentialPopupDelay, false, true);
    } else {
        Extensions::PopUp(TransformOf(OkButton), popScaleFact, sequentialPopupTime, 0.0f, false, true);
    }
}

void PanelManager::Update() {
    if (!isActive || panelType != PanelType::VehicleProgression) return;
    if (!_vehicleProgressionStat) {
        const VehicleProgressionStat* record = UIManager::ProgressionRecord();
        // Without a record the timer does not advance, so the count begins with the first frame
        // that finds one.
        if (!record) return;
        _vehicleProgressionStat = *record;
    }
    const Vector2 p = _vehicleProgressionStat->vehicleProgression;
    if (!VehiclePercentage) return;
    // The count lasts sequentialPopupTime from the opening and ends before the picture fills.
    if (timer < 1.0f) {
        // At 0.15 s, a frame of 0.03 s adds 0.2, so a count from 40 to 70 first shows 46.00%. A
        // duration of 0 jumps straight to the end, avoiding a division by zero. The last step may
        // pass 1, hence the clamp in the text.
        timer = sequentialPopupTime > 0.0f ? timer + Time::deltaTime() / sequentialPopupTime : 1.0f;
        VehiclePercentage->SetText(text::Format("{0:F2}%", p.x + (p.y - p.x) * std::clamp(timer, 0.0f, 1.0f)));
        _percentageFinal = false;
    } else if (!_percentageFinal) {
        // Written once: the panel stays open for seconds.
        VehiclePercentage->SetText(text::Format("{0}%", p.y));
        _percentageFinal = true;
    }
}

void PanelManager::ClosePanel() {
    // A second press during the shrink stops here, so the follow-up is queued once per opening.
    if (!isActive) return;
    // Undoes PauseGame; a scale of 1 or more is left as it is.
    if (Time::timeScale() < 1.0f) Time::SetTimeScale(1.0f);
    isActive = false;
    // When the fade ends the background stays on, faded to nothing, under the shrunk panel.
    // The shrink is the frame's: when the scene goes (the level end reloads it at once) the
    // close and what it ends in go with it and never reach the next scene.
    Ref<PanelManager> self = this;
    Animation().Close({}, [self] {
        if (self) self->AfterClose();
    });
}

void PanelManager::AfterClose() {
    UIManager* ui = UIManager::Instance.Get();
    if (panelType == PanelType::VehicleProgression) {
        TrackTutorialStep(TutorialStepType::progressionPanelClosed);
        if (ui) ui->OnLevelCompleted();
        // Read again after OnLevelCompleted and not taken from the copy Update keeps, so the
        // unlock goes by the record as it stands now.
        if (const VehicleProgressionStat* record = UIManager::ProgressionRecord();
            record && record->vehicleProgression.y >= 100.0f) {
            VehicleData& vehicles = VehicleData::Live();
            // Already the player's (unlocked early): a second unlock would be a free upgrade.
            if (!vehicles.IsVehicleUnlocked(record->vehicleType)) vehicles.UpgradeVehicle(record->vehicleType);
            if (EventsTracker* tracker = EventsTracker::Instance.Get())
                tracker->TrackItemUnlocking(Prefs::CurrentLevelIndexPlaying(), PurchasableGameItemCategory::Vehicle,
                                            PurchasableGameItemType::VehicleUnlock, 0, 0,
                                            GameItemPurchaseSources::Default);
        }
    } else if (panelType == PanelType::LevelComplete) {
        if (ui) ui->Replay();
    }
    // The object stays active; scale 0 hides it until the next opening sets it back to 1.
    transform()->SetLocalScale(Vector3::zero());
}
