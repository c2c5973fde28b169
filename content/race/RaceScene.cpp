#include "content/race/RaceScene.h"

#include <algorithm>
#include <string>

#include "content/audio/SoundService.h"
#include "content/race/RaceLayers.h"
#include "content/race/RaceParts.h"
#include "content/race/TrackSections.h"
#include "content/race/VehicleAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildScope.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/GameManager.h"
#include "foundation/HapticsManager.h"
#include "foundation/MemoryAlert.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Camera/CameraController.h"
#include "race/Level/Decor.h"
#include "race/Level/FinishPointHandler.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelHelper.h"
#include "race/Level/LevelManager.h"
#include "race/Level/MapProgressHandler.h"
#include "race/Level/PcTesting.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace RaceScene {

namespace {
using RaceParts::UiChild;

// How far ahead of the camera the fog stands.
constexpr float kFogDistance = 220.0f;

Scene g_current;

// The level texts and the environment map (this block's environment and the next one),
// beside the shared HUD.
MapProgressHandler* BuildLevelHud(UIManager& ui, Transform* panel) {
    ui.levelTexts.push_back(UiChild("LevelText", panel, {0, 920}, {400, 60})->AddComponent<Text>());

    GameObject* map = UiChild("MapProgress", panel, {0, 760}, {600, 80});
    auto* mapHandler = map->AddComponent<MapProgressHandler>();
    mapHandler->currentEnvImage = UiChild("CurrentEnv", map->transform(), {-260, 0}, {64, 64})->AddComponent<Image>();
    mapHandler->nextEnvImage = UiChild("NextEnv", map->transform(), {260, 0}, {64, 64})->AddComponent<Image>();
    return mapHandler;
}

// One slot per level of an environment's block, centred between the two pictures.
void BuildMapSlots(MapProgressHandler& map, int levelsPerBlock) {
    const float first = -40.0f * static_cast<float>(levelsPerBlock - 1);
    for (int i = 0; i < levelsPerBlock; ++i) {
        GameObject* slot = UiChild("Slot" + std::to_string(i + 1), map.transform(),
                                   {first + 80.0f * static_cast<float>(i), 0}, {56, 56});
        MapProgressSlot s;
        s.YellowPlayedImage = UiChild("Played", slot->transform(), {}, {56, 56});
        s.YellowPlayedImage->AddComponent<Image>()->sprite = "SlotPlayed";
        s.GreenPlayingImage = UiChild("Playing", slot->transform(), {}, {56, 56});
        s.GreenPlayingImage->AddComponent<Image>()->sprite = "SlotPlaying";
        map.mapProgressSlots.push_back(s);
    }
}

// The finish line's trigger completes the level: the template's "FinishLine" when it has
// one, else a trigger made at Final_Point.
void AddFinishLine(GameObject* section) {
    Transform* existing = section->transform()->Find("FinishLine");
    GameObject* go = existing ? existing->gameObject() : nullptr;
    if (!go || !go->GetComponent<BoxCollider>()) {
        Transform* line = section->transform()->Find("Final_Point");
        go = GameObject::Create("FinishLine", section->transform());
        go->transform()->SetLocalPosition((line ? line->localPosition() : Vector3{0, 0, TrackSections::kFinishLineZ}) +
                                          Vector3{0.0f, TrackSections::kFinishHeight * 0.5f, 0.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({TrackSections::kWidth, TrackSections::kFinishHeight, 1.0f});
        box->SetIsTrigger(true);
    }
    go->AddComponent<FinishPointHandler>();
}

void LoadLevelSets(LevelGeneratorManager& g, const std::string& dir) {
    g.levelsData = LevelSets::LoadFile(dir + "/" + LevelSets::kDefaultSet);
    g.smallerLevelDatas = LevelSets::LoadFile(dir + "/" + LevelSets::kShortSet);
    g.fasterProgressionLevelDatas1 = LevelSets::LoadFile(dir + "/" + LevelSets::kFasterSets[0]);
    g.fasterProgressionLevelDatas2 = LevelSets::LoadFile(dir + "/" + LevelSets::kFasterSets[1]);
    g.fasterProgressionLevelDatas3 = LevelSets::LoadFile(dir + "/" + LevelSets::kFasterSets[2]);
    LevelSets::ProgressionTables t = LevelSets::LoadProgressionFile(dir + "/" + LevelSets::kProgressionTables);
    g.defaultProgression = std::move(t.defaultProgression);
    g.firstProgressionVariant = std::move(t.firstProgressionVariant);
    g.secondProgressionVariant = std::move(t.secondProgressionVariant);
}
}  // namespace

void RegisterSectionTemplates() {
    TrackSections::RegisterTemplates();
    PrefabRegistry::Register(Prefab(std::string(ToString(ObstacleType::FinishPoint)), [] {
        GameObject* root = Instantiate(TrackSections::Template(ObstacleType::FinishPoint));
        if (root && !root->GetComponentInChildren<FinishPointHandler>(true)) AddFinishLine(root);
        return root;
    }));
}

Scene Build(const Options& options) {
    RaceLayers::Configure();
    RegisterSectionTemplates();
    Scene s;
    {
        BuildScope scope;
        s.camera = CameraRig::Build(options.camera);
        GameObject* cam = s.camera->gameObject();

        RaceParts::BuildKeptServices();

        s.gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        s.gameManager->vehicleData = VehicleAssets::Load(options.contentDir);
        GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();

        GameObject* level = GameObject::Create("LevelManager");
        s.levelManager = level->AddComponent<LevelManager>();
        RaceParts::BuildStartPoints(*s.levelManager, TrackSections::kPlayerStartZ);

        RaceParts::RaceCanvas canvas = RaceParts::BuildRaceCanvas();
        s.uiManager = canvas.ui;
        s.hud = canvas.hud;
        MapProgressHandler* map = BuildLevelHud(*s.uiManager, canvas.panel);
        auto* keys = canvas.canvas->AddComponent<PcTesting>();
        keys->gameplayPanelHandler = s.hud;
        keys->uIManager = s.uiManager;

        s.racers = RaceParts::BuildRacersInLanes(TrackSections::kPlayerStartZ);
        s.camera->target = s.racers.player->transform();

        GameObject* generatorObject = GameObject::Create("LevelGenerator");
        s.generator = generatorObject->AddComponent<LevelGeneratorManager>();
        s.generator->levelHelper =
            GameObject::Create("Level", generatorObject->transform())->AddComponent<LevelHelper>();
        LoadLevelSets(*s.generator, options.contentDir);
        BuildMapSlots(*map, s.generator->switchEnv);
        s.generator->greenMaterial = TrackSections::Environment().green;
        s.generator->snowMaterial = TrackSections::Environment().snow;
        s.generator->desertMaterial = TrackSections::Environment().desert;
        s.generator->fogMeshRendererMaterial = Material::Create("Fog", s.generator->greenFogColor);
        // The fog: a screen far ahead of the camera, in the environment's fog colour.
        GameObject* fog = GameObject::Create("Fog");
        fog->transform()->SetLocalScale({600.0f, 160.0f, 1.0f});
        fog->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
        fog->AddComponent<MeshRenderer>()->SetSharedMaterial(s.generator->fogMeshRendererMaterial);
        auto* follow = fog->AddComponent<FogFollow>();
        follow->target = cam->transform();
        follow->zOffset = kFogDistance;
        follow->yOffset = -75.0f;  // its top edge a little above the camera: a haze on the horizon

        if (options.monetization) s.monetization = BuildMonetizationObjects(options.contentDir);
        if (options.diagnostics) DiagnosticsDisplays::Build();
        if (options.privacyPopup) PrivacyPopup::Build(options.privacy);
    }
    g_current = s;
    return s;
}

Scene& Current() {
    return g_current;
}

void Register(const Options& options) {
    SceneManager::RegisterScene(kSceneIndex, kSceneName, [options] { Build(options); });
}

void StartLevel(Scene& scene) {
    scene.levelManager->currentLevelState = LevelState::InPlay;
    for (VehicleController* racer : scene.all()) {
        racer->gameObject()->SetActive(true);
        racer->InitializeVehicle(VehicleType::Human);
    }
    scene.uiManager->StartRunning(true);
    // The camera leaves its start view for the intro and the follow.
    if (CameraController* camera = CameraController::inst.Get()) camera->firstTouch = true;
    const auto& offered = scene.generator->availableVehicles;
    auto human = std::find(offered.begin(), offered.end(), VehicleType::Human);
    if (human != offered.end()) scene.hud->UpdateVehicle(static_cast<int>(human - offered.begin()));
}

}  // namespace RaceScene
