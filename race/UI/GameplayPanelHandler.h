#pragma once
// The race HUD: the vehicle buttons with their picture shuffle at the level start, the
// progress markers, and the power-up offer (a hover board or a sleigh after a short delay,
// swapped once for the other after 30 seconds).
//
// The play button calls SetupVehicles; the shuffle locks the buttons, then settles each on
// one of the level's offered vehicles and starts the racers (InitializePlayer).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/VehicleType.h"
#include "race/UI/SelectionButton.h"

class GameplayPanelHandler : public Behaviour {
public:
    // The power-up button stays this long before the other takes its place.
    static constexpr float kSwapDelay = 30.0f;
    // The pause between the one button's pop-out and the other's pop-in.
    static constexpr float kSwapGap = 0.2f;

    GameplayPanelHandler();

    // In the order of the level's vehicle list (three).
    std::vector<SelectionButton> selectionButtons;
    // Frames of the chosen button and of the others (picture names).
    std::string selectedIcon;
    std::string unSelectedIcon;
    Ref<RectTransform> playerCharacterIcon;
    // In the order of the computer racers.
    std::vector<Ref<RectTransform>> aiCharacterIcons;
    // Passes of the picture shuffle and the pause after each.
    int numberOfIterations = 0;
    float timer = 0.0f;
    // The button to return to when a power-up ends.
    int beforeHoverBoardVehicleIndex = 0;
    // The running power-up swap.
    CoroutineHandle specialCharacterCoroutine;
    float hoverBoardShowDelay = 1.5f;
    float SleighShowDelay = 1.5f;

    // Resets the buttons and starts the shuffle.
    void SetupVehicles();
    void UpdateGameplayIcons();
    // The shuffle routine, started by the name "ShowIcon".
    Coroutine ShowIcon();
    // Racers, audio ads, analytics and the power-up offer, at the end of the shuffle.
    void InitializePlayer(const std::vector<VehicleType>& vehicleTypes);
    // 0 to 2: the offered vehicles; 3 the hover board; 4 the sleigh.
    void UpdateVehicle(int ButtonNo);
    void ShowHoverBoardButton();
    void ShowSleighButton();
    // Waits 30 s, then the button on show gives way to the one of the other power-up.
    Coroutine ChangeSpecialCharacter(VehicleType vehicleType);
    void StopSpecialCharacterCoroutine();
    // A refused ad gives the pressed power-up button back, and the swap when it has not
    // happened yet.
    void OfferPowerUpAgain(bool hoverBoard);

    int prevButton() const { return _prevButton; }
    // The shuffle has settled the buttons and the racers run.
    bool shuffleDone() const { return _shuffleDone; }

private:
    void SetInteractable(bool value);
    void SetFrame(int index, const std::string& icon, float scale);
    // How many of the buttons have an offered vehicle behind them; the rest are hidden.
    size_t ShownButtons(const std::vector<VehicleType>& offered);
    void PopInPowerUpButton(bool hoverBoard);
    int _prevButton = -1;
    bool _shuffleDone = false;
    bool _swapped = false;
    std::vector<int> _candidates;
};
