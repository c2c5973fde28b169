#pragma once
// The parts the race scene and the reduced race scene share: the racers' lanes and start
// points, the race controller's canvas with the HUD (the three vehicle buttons with their
// tutorial hands, the progress bar with the racers' icons, the two power-up timers), and
// the four racers in their lanes.

#include <string>
#include <vector>

#include "content/race/RacerTemplate.h"
#include "engine/math/Vector2.h"

class CameraController;
class GameManager;
class GameObject;
class GameplayPanelHandler;
class LevelGeneratorManager;
class LevelManager;
class Transform;
class UIManager;
class VehicleController;

namespace RaceParts {

// Lanes of the racers across the track: the player first, then the computer racers.
inline constexpr float kLanes[4] = {-1.5f, -4.5f, 1.5f, 4.5f};

// The objects of a race scene the game and the tests reach.
struct RaceObjects {
    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    UIManager* uiManager = nullptr;
    GameplayPanelHandler* hud = nullptr;
    LevelGeneratorManager* generator = nullptr;
    CameraController* camera = nullptr;
    RacerTemplate::Racers racers;

    // The player first, then the computer racers.
    std::vector<VehicleController*> all() const;
};

// The "Main Camera" behind and above the start, with its race controller.
CameraController* BuildMainCamera();

// The services kept across scenes: the sound service and the haptics.
void BuildKeptServices();

// A UI object under parent, sized and placed by its anchored position.
GameObject* UiChild(const std::string& name, Transform* parent, Vector2 position, Vector2 size);

// Builds the vehicle buttons, the progress bar and the power-up timers under panel and
// hands them to the HUD and the UI manager.
void BuildVehicleHud(UIManager& ui, GameplayPanelHandler& hud, Transform* panel);

// "StartPoints" under the level manager's object: the player's and the three computer
// racers' start points in their lanes at z.
void BuildStartPoints(LevelManager& levelManager, float z);

// The "Canvas" with the UI manager and its "GameplayPanel" with the HUD built in.
struct RaceCanvas {
    GameObject* canvas = nullptr;
    Transform* panel = nullptr;
    UIManager* ui = nullptr;
    GameplayPanelHandler* hud = nullptr;
};
RaceCanvas BuildRaceCanvas();

// The player's racer and the three computer racers, in their lanes at z.
RacerTemplate::Racers BuildRacersInLanes(float z);

}  // namespace RaceParts
