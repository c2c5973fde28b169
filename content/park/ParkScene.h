#pragma once
// The arcade-idle park (scene 1) as far as it stands: the flight service, the park data
// with its save file, the cash tuning and bill pool, the HUD with the wallet counter, the
// way back to the race and the joystick, the character with its carried stack, the camera
// rig with a view switch zone, the park's grounds (ParkLayout): gates, ride zones,
// warehouse, customers and the navigation mesh, and along the back promenade the park's
// ambient life (AmbientWalkers, HandProps), the unlock pads of the gates and zones
// (ParkPads) and the first visit's tutorial (ParkTutorial).

#include <string>
#include <vector>

#include "content/monetization/MonetizationObjects.h"
#include "content/park/ParkLayout.h"
#include "content/park/ParkPads.h"

class CameraManager;
class CashContainerHandler;
class CashManager;
class DataManager;
class HI_UIManager;
class Joystick;
class MovementHandler;
class PlayerController;
class TutorialManager;

namespace ParkScene {

inline constexpr int kSceneIndex = 1;
inline constexpr const char* kSceneName = "Park";
// The layer of the park's walkable ground, which the character's ground ray looks for.
inline constexpr int kGroundLayer = ParkLayout::kGroundLayer;

struct Options {
    std::string contentDir = VELKARO_CONTENT_DIR;
    // Where GameJsonFiles/ lies, for runs inside the editor.
    std::string projectDir = VELKARO_SOURCE_DIR "/";
    bool monetization = true;
};

struct Scene {
    DataManager* data = nullptr;
    MovementHandler* flights = nullptr;
    CashManager* cash = nullptr;
    HI_UIManager* hud = nullptr;
    Joystick* joystick = nullptr;
    PlayerController* player = nullptr;
    CameraManager* cameras = nullptr;
    TutorialManager* tutorial = nullptr;
    ParkLayout::Layout layout;
    ParkPads::Pads pads;
    std::vector<CashContainerHandler*> piles;  // every pile: the gates', then each zone's ride and shop
    MonetizationObjects monetization;
};

// Builds the scene into the active scene (opens its own build scope).
Scene Build(const Options& options = {});
// The scene last built (its pointers live as long as the scene).
Scene& Current();
// Registers the builder as scene 1 with the SceneManager.
void Register(const Options& options = {});

}  // namespace ParkScene
