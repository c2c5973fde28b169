#pragma once
// The race scene (scene 0). Its objects are created in the order the level build relies
// on: the camera and the services kept across scenes, the game manager (vehicle levels
// read), the level manager with the racers' start points, the race controller with the
// HUD, the AI manager with the racers, then the level generator (which builds the track
// from the shipped level sets and the section templates), the monetization objects, and
// last the overlays (the diagnostics texts and the privacy popup).

#include <string>
#include <vector>

#include "content/monetization/MonetizationObjects.h"
#include "content/race/CameraRig.h"
#include "content/race/DiagnosticsDisplays.h"
#include "content/race/PrivacyPopup.h"
#include "content/race/RaceParts.h"
#include "content/race/RacerTemplate.h"

namespace RaceScene {

inline constexpr int kSceneIndex = 0;
inline constexpr const char* kSceneName = "Race";
using RaceParts::kLanes;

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
};

struct Scene : RaceParts::RaceObjects {
    MonetizationObjects monetization;
};

// The section templates by kind name in the PrefabRegistry; the finish section carries
// the finish line that completes the level.
void RegisterSectionTemplates();

// Builds the scene into the active scene (opens its own build scope).
Scene Build(const Options& options = {});
// The scene last built (its pointers live as long as the scene).
Scene& Current();
// Registers the builder as scene 0 with the SceneManager.
void Register(const Options& options = {});

// The level start as the play button and the HUD make it: the level is in play, every
// racer starts as the human, and the first button is chosen when the level offers it.
void StartLevel(Scene& scene);

}  // namespace RaceScene
