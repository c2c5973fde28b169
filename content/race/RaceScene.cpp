/*
 * Builds the whole race scene in one pass and returns its objects as raw pointers in a Scene.
 * Build also stores the same objects as handles in g_current, and Current turns those into a fresh
 * Scene on each call. The finish section is registered with a factory that adds a finish trigger
 * to a copy that has no finish handler yet. StartLevel then drives a built scene by stepping
 * engine frames, first until the menu is uncovered and, after the press, until the HUD's shuffle
 * is done.
 */
#include "content/race/RaceScene.h"

#include <memory>
#include <string>

#include "content/audio/SoundService.h"
#include "content/monetization/LoadingScreens.h"
#include "content/race/CoinParts.h"
#include "content/race/RaceHud.h"
#include "content/race/RaceLayers.h"
#include "content/race/RaceMenu.h"
#include "content/race/RaceParts.h"
#include "content/race/RaceScreens.h"
#include "content/race/TrackSections.h"
#include "content/race/VehicleAssets.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/GameManager.h"
#include "foundation/MemoryAlert.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "race/Camera/CameraController.h"
#include "race/Level/Decor.h"
#include "race/Level/FinishPointHandler.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelHelper.h"
#include "race/Level/LevelManager.h"
#include "race/Level/MapProgressHandler.h"
#include "race/Level/PcTesting.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/CurrencyCollector.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/SplashScreenManager.h"
#include "race/UI/StoreReviewManager.h"
#include "race/UI/UIManager.h"

namespace RaceScene {

namespace {
// How far ahead of the camera the fog stands.
constexpr float kFogDistance = 220.0f;
// The cash counter at the top right, on the menu and the HUD alike; the level-end coins
// take off from just below the middle of the screen.
constexpr Vector2 kCashCounterPlace{360, 860};
constexpr Vector2 kCoinsStartPlace{0, -100};

// The objects of the scene built last, by handle: whatever has been destroyed since reads
// null, and nothing of a scene outlives it in a static.
struct Handles {
    Ref<GameManager> gameManager;
    Ref<LevelManager> levelManager;
    Ref<UIManager> uiManager;
    Ref<GameplayPanelHandler> hud;
    Ref<LevelGeneratorManager> generator;
    Ref<CameraController> camera;
    Ref<VehicleController> player;
    Ref<AIManager> aiManager;
    std::vector<Ref<VehicleController>> computers;
    Ref<Button> playButton, settingsButton, feedbackButton, closeSettingsButton;
    Ref<SimplePanelManager> settingsPanel, reviewPanel, noInternetPanel;
    std::vector<Ref<Button>> switches, reviewStars;
    Ref<InputField> nameField;
    Ref<Button> hoverBoardButton, sleighButton;
    Ref<SplashScreenManager> splash;
    Ref<GameObject> debugPanel;
    Ref<Button> debugButton;
    // Copied as a whole in both directions, unlike the pointers around it, which become handles in
    // Keep and pointers again in Resolve.
    MonetizationObjects monetization;
};
Handles g_current;
StaticReset resetCurrent([] { g_current = Handles{}; });

template <class T>
std::vector<Ref<T>> Keep(const std::vector<T*>& objects) {
    return {objects.begin(), objects.end()};
}

// A destroyed object leaves a null entry instead of being dropped, so positions hold: with the
// second of three racers gone, the third is still at index 2. Callers check each entry.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& handles) {
    std::vector<T*> out;
    for (const Ref<T>& h : handles)
        out.push_back(h.Get());
    return out;
}

// A new field of Scene needs a line here, a member in Handles and a line in Resolve. Without them
// Build's result carries the object while Current returns the field's default.
Handles Keep(const Scene& s) {
    Handles h;
    h.gameManager = s.gameManager;
    h.levelManager = s.levelManager;
    h.uiManager = s.uiManager;
    h.hud = s.hud;
    h.generator = s.generator;
    h.camera = s.camera;
    h.player = s.racers.player;
    h.aiManager = s.racers.aiManager;
    h.computers = Keep(s.racers.computers);
    h.playButton = s.menu.playButton;
    h.settingsButton = s.menu.settingsButton;
    h.feedbackButton = s.menu.feedbackButton;
    h.closeSettingsButton = s.menu.closeSettingsButton;
    h.settingsPanel = s.menu.settingsPanel;
    h.reviewPanel = s.menu.reviewPanel;
    h.noInternetPanel = s.menu.noInternetPanel;
    h.switches = Keep(s.menu.switches);
    h.reviewStars = Keep(s.menu.reviewStars);
    h.nameField = s.menu.nameField;
    h.hoverBoardButton = s.hudExtras.hoverBoardButton;
    h.sleighButton = s.hudExtras.sleighButton;
    h.splash = s.splash;
    h.debugPanel = s.debugPanel;
    h.debugButton = s.debugButton;
    h.monetization = s.monetization;
    return h;
}

Scene Resolve(const Handles& h) {
    Scene s;
    s.gameManager = h.gameManager.Get();
    s.levelManager = h.levelManager.Get();
    s.uiManager = h.uiManager.Get();
    s.hud = h.hud.Get();
    s.generator = h.generator.Get();
    s.camera = h.camera.Get();
    s.racers.player = h.player.Get();
    s.racers.aiManager = h.aiManager.Get();
    s.racers.computers = Live(h.computers);
    s.menu.playButton = h.playButton.Get();
    s.menu.settingsButton = h.settingsButton.Get();
    s.menu.feedbackButton = h.feedbackButton.Get();
    s.menu.closeSettingsButton = h.closeSettingsButton.Get();
    s.menu.settingsPanel = h.settingsPanel.Get();
    s.menu.reviewPanel = h.reviewPanel.Get();
    s.menu.noInternetPanel = h.noInternetPanel.Get();
    s.menu.switches = Live(h.switches);
    s.menu.reviewStars = Live(h.reviewStars);
    s.menu.nameField = h.nameField.Get();
    s.hudExtras.hoverBoardButton = h.hoverBoardButton.Get();
    s.hudExtras.sleighButton = h.sleighButton.Get();
    s.splash = h.splash.Get();
    s.debugPanel = h.debugPanel.Get();
    s.debugButton = h.debugButton.Get();
    s.monetization = h.monetization;
    return s;
}

// The finish line's trigger completes the level: the template's "FinishLine" when it has
// one, else a trigger made at Final_Point.
void AddFinishLine(GameObject* section) {
    // A FinishLine counts only when it has a BoxCollider. One without it stays as it is, and a new
    // child of the same name is made for the trigger.
    Transform* existing = section->transform()->Find("FinishLine");
    GameObject* go = existing ? existing->gameObject() : nullptr;
    if (!go || !go->GetComponent<BoxCollider>()) {
        Transform* line = section->transform()->Find("Final_Point");
        go = GameObject::Create("FinishLine", section->transform());
        // Final_Point's local position is reused for a child of the section, so Final_Point has to
        // be a direct child too. Half the height is added because the box is centred on its
        // object: it then reaches from the line's level up to kFinishHeight.
        go->transform()->SetLocalPosition((line ? line->localPosition() : Vector3{0, 0, TrackSections::kFinishLineZ}) +
                                          Vector3{0.0f, TrackSections::kFinishHeight * 0.5f, 0.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({TrackSections::kWidth, TrackSections::kFinishHeight, 1.0f});
        // A trigger reports the racers that pass through it; a solid box of this width would be a
        // wall across the track.
        box->SetIsTrigger(true);
    }
    // Reached for the template's own line and for the new one alike, so the caller must make sure
    // that the section has no handler yet.
    go->AddComponent<FinishPointHandler>();
}

// Fills the generator from six files in dir: five level sets, and one file that holds all three
// progression tables. The faster sets are matched by position, kFasterSets[0] to the list ending
// in 1 and so on, so reordering that array swaps the sets.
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
    // The factory runs for each copy asked for and adds the finish line to the copy, which leaves
    // the shared template unchanged. When Instantiate gives null, null is passed on.
    PrefabRegistry::Register(Prefab(std::string(ToString(ObstacleType::FinishPoint)), [] {
        GameObject* root = Instantiate(TrackSections::Template(ObstacleType::FinishPoint));
        // The true argument makes the search include inactive children, so a handler on a
        // switched-off object also counts and no second one is added.
        if (root && !root->GetComponentInChildren<FinishPointHandler>(true)) AddFinishLine(root);
        return root;
    }));
}

Scene Build(const Options& options) {
    // Layers and templates are set up before the first object is made, since the generator later
    // builds the track from these templates.
    RaceLayers::Configure();
    RegisterSectionTemplates();
    Scene s;
    {
        // The scope closes at the end of this block, before the handles are taken, so whatever its
        // closing does to the objects is done by the time Keep reads them.
        BuildScope scope;
        s.camera = CameraRig::Build(options.camera);
        GameObject* cam = s.camera->gameObject();

        RaceParts::BuildKeptServices();

        s.gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The vehicle asset must be in place before the racers are made further down, because they
        // read it at creation.
        s.gameManager->vehicleData = VehicleAssets::Load(options.contentDir);
        GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();

        GameObject* level = GameObject::Create("LevelManager");
        s.levelManager = level->AddComponent<LevelManager>();
        RaceParts::BuildStartPoints(*s.levelManager, TrackSections::kPlayerStartZ);

        // The race controller's canvas, drawn back to front: the HUD, the menu and its
        // panels, the coin pool, the debug panel, the loading screen and the splash.
        RaceParts::RaceCanvas canvas = RaceParts::BuildRaceCanvas();
        s.uiManager = canvas.ui;
        s.hud = canvas.hud;
        UIManager& ui = *s.uiManager;
        Transform* root = canvas.canvas->transform();
        canvas.canvas->AddComponent<StoreReviewManager>();
        ui.URPSettings = std::make_shared<RenderPipelineAsset>();
        ui.gameplayPanel = canvas.panel->gameObject();
        RaceHud::Built hud = RaceHud::Build(ui, *s.hud, canvas.panel);
        s.hudExtras = hud.objects;
        // The scene opens on the menu, so the HUD is filled first and then hidden as a whole by
        // switching off its panel.
        canvas.panel->gameObject()->SetActive(false);
        // What is added to root later is drawn over what came before, so moving one of the
        // following builder calls changes which screen covers which.
        s.menu = RaceMenu::Build(ui, root);
        CoinParts::CoinFlight coins = CoinParts::BuildCoinFlight(root, kCashCounterPlace, kCoinsStartPlace);
        ui.CashCollector = coins.collector;
        ui.mainCash = coins.cashText;
        RaceScreens::DebugObjects debug = RaceScreens::BuildDebugPanel(ui, root, options.debugTools);
        s.debugPanel = debug.panel;
        s.debugButton = debug.toggle;
        ui.mrecLoadingScreen = LoadingScreens::BuildMrecLoadingScreen(root);
        s.splash = RaceScreens::BuildSplash(ui, root);
#ifndef VELKARO_RELEASE_BUILD
        // The test keys need both a development build and the option; setting debugTools in a
        // release build does not bring them back.
        if (options.debugTools) {
            auto* keys = canvas.canvas->AddComponent<PcTesting>();
            keys->gameplayPanelHandler = s.hud;
            keys->uIManager = s.uiManager;
        }
#endif

        // The start points were made with the same kPlayerStartZ; the two calls have to change
        // together or the racers stand away from their start points.
        s.racers = RaceParts::BuildRacersInLanes(TrackSections::kPlayerStartZ);
        // The camera was built first of all, so it can get its target only now that the player
        // exists.
        s.camera->target = s.racers.player->transform();

        GameObject* generatorObject = GameObject::Create("LevelGenerator");
        s.generator = generatorObject->AddComponent<LevelGeneratorManager>();
        s.generator->levelHelper =
            GameObject::Create("Level", generatorObject->transform())->AddComponent<LevelHelper>();
        LoadLevelSets(*s.generator, options.contentDir);
        // The map slots belong to the HUD but need the generator's switchEnv, so they are made
        // here and not in RaceHud::Build.
        RaceHud::BuildMapSlots(*hud.map, s.generator->switchEnv);
        s.generator->greenMaterial = TrackSections::Environment().green;
        s.generator->snowMaterial = TrackSections::Environment().snow;
        s.generator->desertMaterial = TrackSections::Environment().desert;
        // The fog's renderer below shares this very material, so a colour set on it through the
        // generator shows on the fog at once. It starts in the green environment's colour.
        s.generator->fogMeshRendererMaterial = Material::Create("Fog", s.generator->greenFogColor);
        // The fog: a screen far ahead of the camera, in the environment's fog colour.
        GameObject* fog = GameObject::Create("Fog");
        // The cube becomes a thin wall 600 wide and 160 high. With the offset of -75 below, its
        // top edge is 80 - 75 = 5 units above the camera.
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
    // Replaces the handles of the scene built before, so Current follows the newest build.
    g_current = Keep(s);
    return s;
}

// Before the first build, and after a static reset, the pointers in the result are null.
Scene Current() {
    return Resolve(g_current);
}

void Register(const Options& options) {
    // The options are copied into the builder, so the caller's object may go away and each load
    // uses the same values. The Scene that Build returns is dropped here; Current gives access to
    // it.
    SceneManager::RegisterScene(kSceneIndex, kSceneName, [options] { Build(options); });
}

bool StartLevel(Scene& scene, float dt) {
    // The negated test also catches NaN, which dt <= 0 would let through. With the fallback of
    // 0.02 the limit below comes to 60 / 0.02 = 3000 frames; a dt above 60 gives a limit of zero,
    // and no frame is stepped.
    if (!(dt > 0.0f)) dt = 0.02f;
    // A minute of frames is far more than the splash, the loading screen or the shuffle take.
    const int kMaxFrames = static_cast<int>(60.0f / dt);
    // A player sees the play button once the splash and the loading screen have gone.
    auto covered = [] {
        return UIManager::DisplayingSplashScreen || VantrelMonetization::AdsManagement::MrecLoadingScreen::isLoading;
    };
    for (int i = 0; i < kMaxFrames && covered(); ++i)
        Engine::StepFrame(dt);
    Button* play = scene.menu.playButton;
    // The wait may have ended by running out of frames, so covered is asked again. The order
    // matters: Click runs only when nothing covers the menu and the button exists, and a refused
    // click also ends in false.
    if (covered() || !play || !play->Click()) return false;
    for (int i = 0; i < kMaxFrames && scene.hud && !scene.hud->shuffleDone(); ++i)
        Engine::StepFrame(dt);
    // Tells a finished shuffle from a loop that hit its limit. A scene without a HUD steps no
    // frames in that loop and gives false.
    return scene.hud && scene.hud->shuffleDone();
}

}  // namespace RaceScene
