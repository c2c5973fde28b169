#pragma once
// The race scene (scene 0). Its objects are created in the order the level build relies
// on: the camera and the services kept across scenes, the game manager (vehicle levels
// read), the level manager with the racers' start points, the race controller with its
// screens (the HUD, the menu with its panels, the coin pool, the loading screen, the
// splash), the AI manager with the racers, then the level generator (which builds the
// track from the shipped level sets and the section templates), the monetization objects,
// and last the overlays (the diagnostics texts and the privacy popup).
//
// The scene opens on the menu (after the splash on the first load after launch); the play
// button starts the level.

#include <string>
#include <vector>

#include "content/monetization/MonetizationObjects.h"
#include "content/race/CameraRig.h"
#include "content/race/DiagnosticsDisplays.h"
#include "content/race/PrivacyPopup.h"
#include "content/race/RaceParts.h"
#include "content/race/RacerTemplate.h"

class Button;
class InputField;
class SimplePanelManager;
class SplashScreenManager;

namespace RaceScene {

inline constexpr int kSceneIndex = 0;
inline constexpr const char* kSceneName = "Race";
using RaceParts::kLanes;

#ifdef VELKARO_RELEASE_BUILD
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

struct Options {
    std::string contentDir = VELKARO_CONTENT_DIR;
    bool monetization = true;
    // The first-run privacy popup pauses the game until "Continue": the game's own scene
    // shows it; a scene built for a test leaves it out unless the test asks.
    bool privacyPopup = false;
    PrivacyPopup::Settings privacy = {};
    // The frame-rate, play-time and memory texts; never in a shipped build.
    bool diagnostics = DiagnosticsDisplays::kInThisBuild;
    CameraRig::Settings camera = {};
    // The developer's tools: the debug panel with its operations, the editor's test keys.
    // A shipped scene has none of them, and its diagnostics displays stay off.
    bool debugTools = kDevelopmentBuild;
};

// The menu and its panels.
struct MenuObjects {
    Button* playButton = nullptr;
    Button* settingsButton = nullptr;
    SimplePanelManager* settingsPanel = nullptr;
    // Sound, music and haptics.
    std::vector<Button*> switches;
    InputField* nameField = nullptr;
    Button* feedbackButton = nullptr;
    Button* closeSettingsButton = nullptr;
    SimplePanelManager* reviewPanel = nullptr;
    // One to five stars.
    std::vector<Button*> reviewStars;
    SimplePanelManager* noInternetPanel = nullptr;
};

// The pieces of the HUD beyond the vehicle buttons.
struct HudObjects {
    Button* hoverBoardButton = nullptr;
    Button* sleighButton = nullptr;
};

struct Scene : RaceParts::RaceObjects {
    MenuObjects menu;
    HudObjects hudExtras;
    SplashScreenManager* splash = nullptr;
    // The debug panel and its toggle; none in a shipped scene.
    GameObject* debugPanel = nullptr;
    Button* debugButton = nullptr;
    MonetizationObjects monetization;
};

// The section templates by kind name in the PrefabRegistry; the finish section carries
// the finish line that completes the level.
void RegisterSectionTemplates();

// Builds the scene into the active scene (opens its own build scope).
Scene Build(const Options& options = {});
// The scene built last, as far as it still stands: its objects are looked up anew on each
// call (destroyed ones read null), so the result is good for the current frame only.
Scene Current();
// Registers the builder as scene 0 with the SceneManager.
void Register(const Options& options = {});

// The level start as a player makes it: waits for the menu (the splash ends), presses the
// play button, and steps the frames of the vehicle buttons' shuffle, so the level is under
// way when it returns; frames of dt. False when the level could not be started.
bool StartLevel(Scene& scene, float dt = 0.02f);

}  // namespace RaceScene
