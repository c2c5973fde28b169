#include "race/UI/GameplayPanelHandler.h"

#include "engine/core/StringFormat.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Debugger.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/UIManager.h"

void GameplayPanelHandler::SetInteractable(bool value) {
    for (const SelectionButton& b : selectionButtons)
        if (b.mainButton)
            if (auto* button = b.mainButton->GetComponent<Button>()) button->interactable = value;
}

void GameplayPanelHandler::UpdateVehicle(int ButtonNo) {
    VehicleController* player = VehicleController::PlayerController.Get();
    if (!player) return;
    UIManager* ui = UIManager::Instance.Get();
    if (ButtonNo >= 0 && ButtonNo <= 2) {
        const auto* generator = LevelGeneratorManager::instance.Get();
        if (!generator || ButtonNo >= static_cast<int>(generator->availableVehicles.size())) {
            AddOns::Debugger::LogError(text::Format("No offered vehicle for button {0}", ButtonNo));
            return;
        }
        player->UpdateVehicle(generator->availableVehicles[static_cast<size_t>(ButtonNo)]);
        auto frame = [&](int index, const std::string& icon, float scale) {
            if (index < 0 || index >= static_cast<int>(selectionButtons.size())) return;
            const SelectionButton& b = selectionButtons[static_cast<size_t>(index)];
            if (b.mainButtonIcon) b.mainButtonIcon->sprite = icon;
            if (b.mainButton) b.mainButton->transform()->SetLocalScale(Vector3::one() * scale);
        };
        if (_prevButton >= 0) frame(_prevButton, unSelectedIcon, 1.0f);
        SetInteractable(true);
        frame(ButtonNo, selectedIcon, 1.1f);
        _prevButton = beforeHoverBoardVehicleIndex = ButtonNo;
        return;
    }
    if (ButtonNo == 3 || ButtonNo == 4) {
        bool hover = ButtonNo == 3;
        player->UpdateVehicle(hover ? VehicleType::HoverBoard : VehicleType::Sleigh);
        SetInteractable(false);
        if (hover) {
            player->hoverBoardTimer = player->hoverBoardDuration;
            player->isHoverBoardSelected = true;
        } else {
            player->SleighTimer = player->SleighDuration;
            player->isSleighSelected = true;
        }
        if (ui) {
            if (auto* fill = (hover ? ui->hoverBoardFillImage : ui->sleighFillImage).Get()) fill->SetFillAmount(1.0f);
            if (auto* parent = (hover ? ui->hoverBoardTimerParent : ui->sleighTimerParent).Get())
                parent->SetActive(true);
        }
        return;
    }
    AddOns::Debugger::LogError(text::Format("No vehicle button {0}", ButtonNo));
}
