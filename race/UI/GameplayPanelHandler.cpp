/*
 * Runs the vehicle buttons of the race from level setup to the power-up offers. SetupVehicles
 * locks the buttons and starts the ShowIcon coroutine, which shuffles pictures, settles on the
 * offered vehicles and then calls InitializePlayer to start the run. From there UpdateVehicle
 * turns a button number into a change of vehicle, while a delayed call offers one power-up and
 * ChangeSpecialCharacter later replaces it with the other. _prevButton remembers the framed button
 * and _swapped whether that replacement has happened; SetupVehicles resets both.
 */
#include "race/UI/GameplayPanelHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AudioAdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/UIManager.h"

using AddOns::Debugger;
using AddOns::Extensions;
using AddOns::Prefs;
using namespace VantrelMonetization::EventsTracking;

namespace {
// The pop of a power-up button as it comes and goes.
constexpr float kPopTime = 0.3f;

// A missing level manager counts as not in play, so power-up offers are withheld.
bool LevelInPlay() {
    const LevelManager* lm = LevelManager::instance.Get();
    return lm && lm->currentLevelState == LevelState::InPlay;
}
}  // namespace

GameplayPanelHandler::GameplayPanelHandler() {
    // These names must match the strings given to StartCoroutine and Invoke below, which refer to
    // the functions by name.
    RegisterRoutine("ShowIcon", [this] { return ShowIcon(); });
    RegisterInvokable("ShowHoverBoardButton", [this] { ShowHoverBoardButton(); });
    RegisterInvokable("ShowSleighButton", [this] { ShowSleighButton(); });
}

// [buttons]

void GameplayPanelHandler::SetInteractable(bool value) {
    for (const SelectionButton& b : selectionButtons)
        if (b.mainButton)
            if (auto* button = b.mainButton->GetComponent<Button>()) button->interactable = value;
}

void GameplayPanelHandler::SetFrame(int index, const std::string& icon, float scale) {
    // An index with no button is ignored, so UpdateVehicle can pass 0 to 2 even when fewer buttons
    // are set up.
    if (index < 0 || index >= static_cast<int>(selectionButtons.size())) return;
    const SelectionButton& b = selectionButtons[static_cast<size_t>(index)];
    if (b.mainButtonIcon) b.mainButtonIcon->sprite = icon;
    if (b.mainButton) b.mainButton->transform()->SetLocalScale(Vector3::one() * scale);
}

size_t GameplayPanelHandler::ShownButtons(const std::vector<VehicleType>& offered) {
    if (offered.size() < 2)
        Debugger::LogWarning(text::Format("The level offers {0} vehicles; its HUD needs two or three",
                                          static_cast<int>(offered.size())));
    if (offered.size() > selectionButtons.size())
        Debugger::LogWarning(text::Format("The level offers {0} vehicles for {1} buttons; the rest have no button",
                                          static_cast<int>(offered.size()), static_cast<int>(selectionButtons.size())));
    // A button with no vehicle behind it is hidden rather than left with a stale picture.
    for (size_t i = 0; i < selectionButtons.size(); ++i)
        if (selectionButtons[i].mainButton) selectionButtons[i].mainButton->SetActive(i < offered.size());
    // An index below this count is valid in both lists: 3 vehicles for 2 buttons give 2, and 2
    // vehicles for 3 buttons also give 2, with the third button hidden.
    return std::min(offered.size(), selectionButtons.size());
}

void GameplayPanelHandler::SetupVehicles() {
    // The old frame goes back to normal while _prevButton still names it; the -1 after that means
    // no button is selected.
    if (_prevButton >= 0) SetFrame(_prevButton, unSelectedIcon, 1.0f);
    _prevButton = -1;
    _shuffleDone = false;
    _swapped = false;
    SetInteractable(false);
    UpdateGameplayIcons();
    StartCoroutine("ShowIcon");
}

void GameplayPanelHandler::UpdateGameplayIcons() {
    LevelManager* lm = LevelManager::instance.Get();
    if (!lm) return;
    if (VehicleController* player = VehicleController::PlayerController.Get())
        lm->UpdateIconPosition(player->transform()->position(), playerCharacterIcon.Get(), true);
    const auto& computers = AIManager::AiControllers;
    // Racers and icons are paired by index, and the shorter list ends the loop.
    for (size_t i = 0; i < computers.size() && i < aiCharacterIcons.size(); ++i)
        if (VehicleController* racer = computers[i].Get())
            lm->UpdateIconPosition(racer->transform()->position(), aiCharacterIcons[i].Get(), false);
}

// [shuffle]

Coroutine GameplayPanelHandler::ShowIcon() {
    const LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get();
    // A copy, not a reference: the coroutine is suspended between passes, and the generator's list
    // could change meanwhile. Without a generator the list is empty, so the buttons are hidden,
    // but the run still starts after the passes.
    const std::vector<VehicleType> offered = generator ? generator->availableVehicles : std::vector<VehicleType>{};
    const size_t shown = ShownButtons(offered);
    const UIManager* ui = UIManager::Instance.Get();
    const std::vector<std::string> icons = ui ? ui->vehicleUiIcons : std::vector<std::string>{};
    if (icons.size() > static_cast<size_t>(kVehicleTypeCount))
        Debugger::LogError(text::Format("{0} vehicle pictures for {1} vehicles; the extra ones are never shown",
                                        static_cast<int>(icons.size()), kVehicleTypeCount));
    // Bounds t for both of its uses below, as an index into icons and as a VehicleType.
    const int drawable = std::min(static_cast<int>(icons.size()), kVehicleTypeCount);

    // Each pass gives every button an unlocked vehicle's picture other than its last one.
    std::vector<int> last(shown, -1);
    // The shuffle lasts about numberOfIterations x timer seconds; with zero iterations the offered
    // pictures appear at once.
    for (int pass = 0; pass < numberOfIterations; ++pass) {
        // Fetched anew on each pass, so no reference is held across the wait.
        const VehicleData& vehicles = VehicleData::Live();
        for (size_t i = 0; i < shown; ++i) {
            _candidates.clear();
            for (int t = 0; t < drawable; ++t)
                if (t != last[i] && vehicles.IsVehicleUnlocked(static_cast<VehicleType>(t))) _candidates.push_back(t);
            // With a single unlocked vehicle the first pass shows it and later passes find no
            // candidate, so the picture stays as it is.
            if (_candidates.empty()) continue;
            const int pick = _candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(_candidates.size())))];
            last[i] = pick;
            if (Image* icon = selectionButtons[i].buttonIcon.Get()) icon->sprite = icons[static_cast<size_t>(pick)];
        }
        co_await WaitForSeconds(timer);
    }

    for (size_t i = 0; i < shown; ++i) {
        const auto type = static_cast<size_t>(offered[i]);
        // The button then keeps its last shuffled picture but still works, since UpdateVehicle
        // takes the vehicle from the generator's list and not from the picture.
        if (type >= icons.size()) {
            Debugger::LogError(text::Format("No picture for the offered vehicle {0}", ToString(offered[i])));
            continue;
        }
        if (Image* icon = selectionButtons[i].buttonIcon.Get()) icon->sprite = icons[type];
    }
    SetInteractable(true);
    _shuffleDone = true;
    InitializePlayer(offered);
}

// [level start]

void GameplayPanelHandler::InitializePlayer(const std::vector<VehicleType>& vehicleTypes) {
    if (AudioAdsManager* audioAds = AudioAdsManager::Instance.Get()) audioAds->Starting();
    if (EventsTracker* tracker = EventsTracker::Instance.Get()) {
        const int stage = Prefs::CurrentLevelIndexPlaying();
        tracker->TrackLevelProgressionStatus(LevelProgStatusType::Start, stage, "none", "none", "main");
        // Both level numbers have to qualify: the tutorial start is reported when each is 1, the
        // tutorial step when each is 3 or less. Player level 1 on display level 4 reports neither.
        if (LevelManager::currentPlayerLevel == 1 && LevelManager::currentDisplayLevel == 1)
            tracker->TrackEvent("tutorialStarted");
        if (LevelManager::currentPlayerLevel <= 3 && LevelManager::currentDisplayLevel <= 3)
            tracker->TrackTutorialStepStatus(TutorialStepType::levelStart, stage, 0);
    }

    if (VehicleController* player = VehicleController::PlayerController.Get())
        player->InitializeVehicle(VehicleType::Human);
    for (const Ref<VehicleController>& racer : AIManager::AiControllers) {
        if (!racer) continue;
        racer->gameObject()->SetActive(true);
        racer->InitializeVehicle(VehicleType::Human);
    }
    if (UIManager* ui = UIManager::Instance.Get()) ui->StartRunning(true);

    if (std::find(vehicleTypes.begin(), vehicleTypes.end(), VehicleType::Human) != vehicleTypes.end()) UpdateVehicle(0);

    // Once either value is above 2, a random draw picks the power-up that comes first, and the
    // other follows through the swap. Otherwise both buttons are hidden and no offer is scheduled.
    if (Prefs::UserLev() > 2 || Prefs::PreviousLevelIndexCompleted() > 2) {
        if (Random::Range(0, 2) == 1)
            Invoke("ShowSleighButton", SleighShowDelay);
        else
            Invoke("ShowHoverBoardButton", hoverBoardShowDelay);
        return;
    }
    if (UIManager* ui = UIManager::Instance.Get())
        for (const Ref<GameObject>& button : {ui->hoverBoardButton, ui->sleighButton})
            if (button) button->SetActive(false);
}

// [shape by button]

void GameplayPanelHandler::UpdateVehicle(int ButtonNo) {
    VehicleController* player = VehicleController::PlayerController.Get();
    if (!player) return;
    UIManager* ui = UIManager::Instance.Get();
    if (ButtonNo >= 0 && ButtonNo <= 2) {
        const auto* generator = LevelGeneratorManager::instance.Get();
        if (!generator || ButtonNo >= static_cast<int>(generator->availableVehicles.size())) {
            Debugger::LogError(text::Format("No offered vehicle for button {0}", ButtonNo));
            return;
        }
        player->UpdateVehicle(generator->availableVehicles[static_cast<size_t>(ButtonNo)]);
        // The old frame is cleared before the new one is set, so pressing the selected button
        // again leaves it selected. In the other order it would end up unselected.
        if (_prevButton >= 0) SetFrame(_prevButton, unSelectedIcon, 1.0f);
        SetInteractable(true);
        SetFrame(ButtonNo, selectedIcon, 1.1f);
        _prevButton = beforeHoverBoardVehicleIndex = ButtonNo;
        return;
    }
    // 3 is the hoverboard and 4 the sleigh. The normal buttons are locked here, while _prevButton
    // and beforeHoverBoardVehicleIndex are left alone and still name the last normal choice.
    if (ButtonNo == 3 || ButtonNo == 4) {
        const bool hover = ButtonNo == 3;
        player->UpdateVehicle(hover ? VehicleType::HoverBoard : VehicleType::Sleigh);
        SetInteractable(false);
        if (hover)
            player->hoverBoardTimer = player->hoverBoardDuration;
        else
            player->SleighTimer = player->SleighDuration;
        if (ui) {
            if (Image* fill = (hover ? ui->hoverBoardFillImage : ui->sleighFillImage).Get()) fill->SetFillAmount(1.0f);
            if (GameObject* parent = (hover ? ui->hoverBoardTimerParent : ui->sleighTimerParent).Get())
                parent->SetActive(true);
        }
        (hover ? player->isHoverBoardSelected : player->isSleighSelected) = true;
        return;
    }
    Debugger::LogError(text::Format("No vehicle button {0}", ButtonNo));
}

// [power-up offer]

void GameplayPanelHandler::PopInPowerUpButton(bool hoverBoard) {
    UIManager* ui = UIManager::Instance.Get();
    GameObject* button = ui ? (hoverBoard ? ui->hoverBoardButton : ui->sleighButton).Get() : nullptr;
    if (!button) return;
    button->SetActive(true);
    // A button that popped out earlier is at scale 0; it pops back to its full size.
    button->transform()->SetLocalScale(Vector3::one());
    Extensions::PopUp(button->transform(), 1.0f, kPopTime, 0.0f, true, true);
}

// Runs from a delayed Invoke, so the conditions are tested when it fires and not when it was
// scheduled. The vehicle handed to ChangeSpecialCharacter is the one to offer next, not the one
// shown now.
void GameplayPanelHandler::ShowHoverBoardButton() {
    // A level that has ended, or one whose power-up is taken, offers none.
    const UIManager* ui = UIManager::Instance.Get();
    if (!LevelInPlay() || !ui || ui->itemUsed != "none") return;
    PopInPowerUpButton(true);
    specialCharacterCoroutine = StartCoroutine(ChangeSpecialCharacter(VehicleType::Sleigh));
}

// The mirror case: the sleigh now, the hoverboard after the swap.
void GameplayPanelHandler::ShowSleighButton() {
    const UIManager* ui = UIManager::Instance.Get();
    if (!LevelInPlay() || !ui || ui->itemUsed != "none") return;
    PopInPowerUpButton(false);
    specialCharacterCoroutine = StartCoroutine(ChangeSpecialCharacter(VehicleType::HoverBoard));
}

// Replaces the shown power-up button with the other one. For Sleigh, the hoverboard button pops
// out after kSwapDelay and the sleigh button pops in kSwapGap later. It plans no further swap, so
// the offer does not keep alternating.
Coroutine GameplayPanelHandler::ChangeSpecialCharacter(VehicleType vehicleType) {
    co_await WaitForSeconds(kSwapDelay);
    if (vehicleType != VehicleType::Sleigh && vehicleType != VehicleType::HoverBoard) co_return;
    const bool toSleigh = vehicleType == VehicleType::Sleigh;
    // Looked up after the wait, as the manager may have gone in the meantime.
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) co_return;
    if (GameObject* shown = (toSleigh ? ui->hoverBoardButton : ui->sleighButton).Get())
        Extensions::PopDown(shown->transform(), 0.0f, kPopTime, 0.0f, false, true);
    co_await WaitForSeconds(kSwapGap);
    // Set once the gap has passed: a coroutine stopped before this point leaves it false, and
    // OfferPowerUpAgain will then plan a new swap.
    _swapped = true;
    PopInPowerUpButton(!toSleigh);
}

// Cancels a pending swap. Stopped during the gap, the first button is already popping out and the
// second does not follow. The cleared handle makes a repeated call do nothing.
void GameplayPanelHandler::StopSpecialCharacterCoroutine() {
    if (specialCharacterCoroutine) StopCoroutine(specialCharacterCoroutine);
    specialCharacterCoroutine = {};
}

void GameplayPanelHandler::OfferPowerUpAgain(bool hoverBoard) {
    const UIManager* ui = UIManager::Instance.Get();
    if (!LevelInPlay() || !ui || ui->itemUsed != "none") return;
    PopInPowerUpButton(hoverBoard);
    // Before the swap, bringing the hoverboard back also plans the sleigh after it; once swapped,
    // the returning button is offered alone. The level's single replacement is thus neither lost
    // nor repeated.
    if (!_swapped)
        specialCharacterCoroutine =
            StartCoroutine(ChangeSpecialCharacter(hoverBoard ? VehicleType::Sleigh : VehicleType::HoverBoard));
}
