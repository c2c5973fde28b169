/*
 * Assembles the playable park in an order set by what each part needs: services and data first,
 * then HUD and character, then the layout, the pads on it and the tutorial fitted around them.
 * That work happens inside one build scope; the camera rig follows once the scope has closed, as
 * it needs the player's transform. The Build helpers make the separate pieces, and BuildHud also
 * writes the joystick into the Scene it is given. The finished Scene is copied for Current, and
 * Register lets the SceneManager run the same build on each load.
 */
#include "content/park/ParkScene.h"

#include <memory>
#include <string>

#include "content/Shapes.h"
#include "content/park/AmbientWalkers.h"
#include "content/park/CustomerTemplate.h"
#include "content/park/HandProps.h"
#include "content/park/ParkCameraRig.h"
#include "content/park/ParkLayout.h"
#include "content/park/ParkTutorial.h"
#include "content/race/PanelParts.h"
#include "content/race/RaceParts.h"
#include "engine/Engine.h"
#include "foundation/AddOns/MovementHandler.h"
#include "park/Animation/AnimationController.h"
#include "park/Camera/CameraManager.h"
#include "park/Camera/CameraViewSwitcher.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/CashSystem/CashManager.h"
#include "park/Data/DataManager.h"
#include "park/Player/InputController.h"
#include "park/Player/PlayerController.h"
#include "park/Triggers/PlayerTriggerHandler.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"
#include "race/UI/SimplePanelManager.h"

namespace ParkScene {

namespace {
using RaceParts::UiChild;

// A copy taken at the end of Build, so changes to the Scene that Build returns do not show up
// here.
Scene g_current;

// The park data asset, read once per run: it keeps the loaded progress for the run.
std::shared_ptr<ThemeParkDataSO> ParkData(const std::string& contentDir) {
    static std::string loadedFrom;
    static std::shared_ptr<ThemeParkDataSO> asset;
    // Holds one asset at a time. The same folder gives the same object back, progress included;
    // another folder replaces it, and a load that gave null is tried again on the next call.
    if (!asset || loadedFrom != contentDir) {
        asset = ThemeParkDataSO::Load(contentDir + "/park_data.json");
        loadedFrom = contentDir;
    }
    return asset;
}

using Shapes::Block;

CashManager* BuildCashManager() {
    auto* cash = GameObject::Create("CashManager")->AddComponent<CashManager>();
    cash->upTimePerUnit = 0.1f;
    cash->scaleUpPerUnit = 0.08f;
    cash->scaleUpLimit = 2.4f;
    cash->pickTime = 0.2f;
    cash->animationCashQueueDelay = 0.06f;
    cash->animationCashUnitMoveTime = 0.45f;
    cash->animationDropDelay = 0.05f;
    cash->animationCashUnitMoveHeight = {2, 4};
    // The builder captures nothing, so it can run long after this function has returned.
    cash->cashUnit = Prefab("CashUnit", [] {
        GameObject* bill = GameObject::Create("CashUnit");
        bill->transform()->SetLocalScale({0.5f, 0.1f, 0.3f});
        bill->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
        bill->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Cash", {0.35f, 0.8f, 0.35f}));
        return bill;
    });
    return cash;
}

PlayerController* BuildCharacter(Camera*) {
    GameObject* go = GameObject::Create("Player");
    go->SetTag("Player");
    go->transform()->SetPosition({0, 0, 0});
    auto* cc = go->AddComponent<CharacterController>();
    // With a height of 2 the capsule runs from 0 to 2, which puts the feet at the object's origin.
    cc->center = {0, 1, 0};
    cc->radius = 0.45f;
    cc->height = 2.0f;
    go->AddComponent<InputController>();
    // Kinematic, so that physics forces do not move a character that the controller already moves.
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* contact = go->AddComponent<CapsuleCollider>();
    contact->SetCenter({0, 1, 0});
    // A little wider than the controller's 0.45, so the trigger reaches 0.05 past the solid shape.
    contact->SetRadius(0.5f);
    contact->SetIsTrigger(true);
    go->AddComponent<PlayerTriggerHandler>();
    auto* player = go->AddComponent<PlayerController>();
    player->characterController = cc;
    // A bit mask and not a layer number: layer 3 would be 1 << 3 = 8.
    player->ignoreLayered = 1 << ParkLayout::kGroundLayer;
    player->playerSpeed = 5.0f;
    player->playerRotationSpeed = 0.1f;

    GameObject* body =
        Block("Body", go->transform(), {0, 1, 0}, {0.9f, 1.0f, 0.9f}, {0.25f, 0.45f, 0.9f}, PrimitiveType::Capsule);
    // Set off towards +z, it shows which way the figure faces.
    Block("Nose", body->transform(), {0, 1.4f, 0.4f}, {0.3f, 0.3f, 0.3f}, {0.95f, 0.85f, 0.7f});
    auto controller = CustomerTemplate::WalkingFigureController("ParkCharacter");
    // The animator sits on the body child, so it poses the figure while the root stays with the
    // controller.
    body->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    auto* anim = body->AddComponent<AnimationController>();
    anim->maxMovementIndex = 1;
    return player;
}

// The HUD: the wallet at the top, the way back to the race, and the joystick over the
// lower part of the screen.
HI_UIManager* BuildHud(Scene& s) {
    // Needs s.tutorial to be set already, because the race button's handler takes a copy of it.
    GameObject* canvas = GameObject::CreateUI("HI_Canvas");
    canvas->AddComponent<Canvas>()->sortingOrder = 10;
    auto* hud = canvas->AddComponent<HI_UIManager>();
    hud->internetCheckTime = 3.0f;
    GameObject* wallet = UiChild("CashCounter", canvas->transform(), {0, 860}, {420, 110});
    wallet->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.55f};
    auto* count = UiChild("CashCountText", wallet->transform(), {40, 0}, {300, 100})->AddComponent<Text>();
    count->fontSize = 72.0f;
    count->raycastTarget = false;
    hud->cashCountText = count;
    UiChild("CashIcon", wallet->transform(), {-150, 0}, {80, 60})->AddComponent<Image>()->color = {0.35f, 0.8f, 0.35f};
    GameObject* back = UiChild("RaceButton", canvas->transform(), {-400, 860}, {200, 110});
    back->AddComponent<Image>()->color = {0.9f, 0.45f, 0.2f};
    // The first visit's first tap opens the tutorial's way-back prompt; later taps go.
    Ref<TutorialManager> tutorial = s.tutorial;
    // RaceButtonTapped accepts a null tutorial and then switches at once, so the button still
    // works without one.
    back->AddComponent<Button>()->onClick.Add(
        hud, "SwitchToHyperCasualGameplay", [hud, tutorial] { ParkTutorial::RaceButtonTapped(tutorial.Get(), *hud); });
    auto* label = UiChild("Label", back->transform(), {}, {200, 100})->AddComponent<Text>();
    label->SetText("Race");
    label->fontSize = 56.0f;
    label->raycastTarget = false;
    GameObject* max = UiChild("MaxIndicator", canvas->transform(), {0, 200}, {160, 70});
    max->AddComponent<Text>()->SetText("MAX");
    // Starts hidden; the HUD gets its transform to place it.
    max->SetActive(false);
    hud->maxIndicatorRT = static_cast<RectTransform*>(max->transform());
    // Each row pairs an object name with the HUD field it fills and its height on the screen. The
    // rows are 80 apart and 70 high, which leaves a gap of 10.
    for (auto [name, field, y] : {std::tuple{"TotalPlayTime", &HI_UIManager::totalPlayTimeText, 700.0f},
                                  std::tuple{"TotalEarning", &HI_UIManager::totalEarningText, 620.0f},
                                  std::tuple{"EarningPerSec", &HI_UIManager::earningPerSecText, 540.0f}}) {
        auto* t = UiChild(name, canvas->transform(), {360, y}, {320, 70})->AddComponent<Text>();
        t->fontSize = 30.0f;
        t->raycastTarget = false;
        hud->*field = t;
    }

    // Shown while there is no internet (when the A/B value asks for it); it closes itself
    // when the connection is back.
    PanelParts::PanelLayout offline;
    offline.name = "NoInternetPanel";
    offline.category = PanelType::NoInternetPanel;
    offline.frameSize = {900, 640};
    offline.children = {{"Title", {0, 160}, {700, 120}}, {"Message", {0, -40}, {760, 200}}};
    offline.closeButton = false;
    PanelParts::Panel panel = PanelParts::BuildSimplePanel(canvas->transform(), offline);
    // The indexes follow the order of offline.children: 0 is the title, 1 the message. Reordering
    // that list would swap the two texts.
    auto* title = panel.children[0]->gameObject()->AddComponent<Text>();
    title->SetText("No Internet");
    title->fontSize = 72.0f;
    auto* message = panel.children[1]->gameObject()->AddComponent<Text>();
    message->SetText("Please check your connection.");
    message->fontSize = 48.0f;
    hud->noInternetPanel = panel.manager;

    // Centred at -420 and 1080 high, the area covers -960 to 120, well below the wallet and the
    // race button at 860.
    GameObject* stickArea = UiChild("Joystick", canvas->transform(), {0, -420}, {1080, 1080});
    GameObject* background = UiChild("Background", stickArea->transform(), {}, {300, 300});
    auto* bgImage = background->AddComponent<Image>();
    bgImage->color = {1, 1, 1, 0.25f};
    // The drawn background and handle take no raycasts, so they do not catch touches meant for the
    // stick area around them.
    bgImage->raycastTarget = false;
    auto* handle = UiChild("Handle", background->transform(), {}, {130, 130})->AddComponent<Image>();
    handle->color = {1, 1, 1, 0.6f};
    handle->raycastTarget = false;
    s.joystick = stickArea->AddComponent<Joystick>();
    // The panel covers the stick when it shows.
    panel.root->transform()->SetAsLastSibling();
    return hud;
}

MovementHandler* BuildFlights() {
    auto* flights = GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
    flights->landedBezierLandingTime = 0.6f;
    flights->afterLandDeltaTimeModifier = 2.0f;
    // Eased at both ends in spite of the field's name: it runs from 0 to 1 with a slow start and a
    // slow stop.
    flights->linearCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A swing that dies out: from 1 to -0.6 at a quarter of the time, back to 0.3 at half, and at
    // rest at the end. The zero tangents make each key a turning point.
    flights->itemsSwingStopCurve = AnimationCurve{{0, 1, 0, 0}, {0.25f, -0.6f, 0, 0}, {0.5f, 0.3f, 0, 0}, {1, 0, 0, 0}};
    return flights;
}
}  // namespace

Scene Build(const Options& options) {
    Scene s;
    {
        BuildScope scope;
        RaceParts::BuildKeptServices();
        s.flights = BuildFlights();
        // Made before the HUD, which refers to it, and fitted only near the end, when the places
        // it points at exist.
        s.tutorial = ParkTutorial::Create();
        s.data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        // May be null when the data file could not be loaded; the pads' prices below allow for
        // that.
        s.data->themeParkDataSo = ParkData(options.contentDir);
        s.data->jsonFilePath = "park_tables.json";
        s.data->projectFolder = options.projectDir;
        s.cash = BuildCashManager();
        s.hud = BuildHud(s);
        s.player = BuildCharacter(nullptr);
        AmbientWalkers::Build();
        HandProps::Build();
        s.layout = ParkLayout::Build();
        // The conditional yields a temporary copy of the prices, which lives until the call
        // returns. Without park data the pads are built from a default Pricings.
        s.pads = ParkPads::Build(s.layout,
                                 s.data->themeParkDataSo ? s.data->themeParkDataSo->themeParkData.pricings : Pricings{},
                                 options.contentDir);
        ParkLayout::EquipCharacter(*s.player);
        // The tutorial's own cash pile is made later, in Fit, and is not in this list.
        s.piles = s.layout.piles;
        // Reads the player's start position, the first zone and the first gate, and adds its
        // prompts to the HUD canvas, so all of these must exist by now.
        ParkTutorial::Fit(*s.tutorial, s.layout, *s.player, s.hud->transform(), *s.hud);

        // Walking from the path towards the shop turns the view; walking back turns it back.
        GameObject* zone = GameObject::Create("ShopViewSwitch");
        zone->transform()->SetPosition({2.2f, 1, 17});
        zone->transform()->SetEulerAngles({0, 90, 0});
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // Turned by 90 degrees, the long side of 4 lies along x: the zone covers x from 0.2 to 4.2
        // and z from 16.5 to 17.5.
        box->SetSize({1, 2, 4});
        zone->AddComponent<CameraViewSwitcher>()->switchToCameraViewType = CameraViewType::Right;

        // When switched off, s.monetization keeps its default value.
        if (options.monetization) s.monetization = BuildMonetizationObjects(options.contentDir);
    }
    s.cameras = ParkCameraRig::Build(s.player->transform());
    // BuildCharacter leaves the camera unset, because the rig is built around the player and so
    // comes after it.
    s.player->mainCamera = CameraManager::MainCamera();
    g_current = s;
    return s;
}

Scene& Current() {
    return g_current;
}

// The options are captured by value, so each later load of the scene uses them even when the
// caller's object is gone.
void Register(const Options& options) {
    SceneManager::RegisterScene(kSceneIndex, kSceneName, [options] { Build(options); });
}

}  // namespace ParkScene
