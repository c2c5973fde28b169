#pragma once
// Which panel a pop-up panel is; the settings panel closes differently (it saves the name).

#include <cstdint>

enum class PanelType : int32_t {
    Settings = 0,
    LevelComplete = 1,
    VehicleProgression = 2,
    NoInternetPanel = 3,
    UpgradeVehicles = 5,
    ReviewPanel = 6,
    FeedbackThanks = 7,
};
