/*
 * Assembles a small playable race and starts it in a separate step. Build sets up the layers,
 * creates the camera, services, managers, canvas, racers and track, and unlocks the offered
 * vehicles. StartRace takes the scene Build returned and follows its pointers without checks, so
 * it can't run on an empty one. The offered vehicles pass from the options to the generator, where
 * StartRace reads them again.
 */
#include "content/race/RaceSandbox.h"

#include <algorithm>
#include <string>

#include "content/audio/SoundService.h"
#include "content/race/RaceLayers.h"
#include "content/race/RaceParts.h"
#include "content/race/TrackSections.h"
#include "content/race/VehicleAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildScope.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/GameManager.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace RaceSandbox {

Scene Build(const Options& options) {
    // Comes first, so the layers are named and their collisions set before the racers and the
    // track are built.
    RaceLayers::Configure();
    Scene s;
    {
        BuildScope scope;
        s.camera = RaceParts::BuildMainCamera();
        // The services kept across scenes; the racer's effects go through them.
        RaceParts::BuildKeptServices();

        s.gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        s.gameManager->vehicleData = VehicleAssets::Load();

        GameObject* level = GameObject::Create("LevelManager");
        s.levelManager = level->AddComponent<LevelManager>();
        RaceParts::BuildStartPoints(*s.levelManager, kStartZ);

        RaceParts::RaceCanvas canvas = RaceParts::BuildRaceCanvas();
        s.uiManager = canvas.ui;
        s.hud = canvas.hud;

        // Uses the same kStartZ as the start points above, so the racers stand on them.
        s.racers = RaceParts::BuildRacersInLanes(kStartZ);

        s.generator = GameObject::Create("LevelGenerator")->AddComponent<LevelGeneratorManager>();
        s.generator->availableVehicles = options.offered;
        s.track = GameObject::Create("Track")->transform();
        s.trackEnd = TrackSections::BuildTrack(options.sections, {}, s.track);
    }
    // As the level build does: every offered vehicle is unlocked before the race.
    for (VehicleType v : options.offered)
        if (!VehicleData::Live().IsVehicleUnlocked(v)) VehicleData::Live().UpgradeVehicle(v);
    return s;
}

// Puts the level into play, then activates the racers, the player first, and gives them the Human
// form. A racer without an animator just skips the start flag.
void StartRace(Scene& scene) {
    scene.levelManager->currentLevelState = LevelState::InPlay;
    for (VehicleController* racer : scene.all()) {
        racer->gameObject()->SetActive(true);
        racer->InitializeVehicle(VehicleType::Human);
        if (Animator* a = racer->animator()) a->SetBool("isGameStarted", true);
    }
    const auto& offered = scene.generator->availableVehicles;
    // Selects the first button through the same call a tap on it makes. If Human isn't among the
    // offered vehicles, the HUD is left as it was.
    if (std::find(offered.begin(), offered.end(), VehicleType::Human) != offered.end()) scene.hud->UpdateVehicle(0);
}

}  // namespace RaceSandbox
