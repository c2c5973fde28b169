/*
 * Builds the meta view: ground, three building sites, cameras and a UI canvas, tied together by
 * one manager component. The order of the steps matters, because the shared material feeds the
 * site models and the sites' focus points feed the cameras. References go into the manager's
 * fields and partly also into the returned Scene, which gives direct access to the buttons. Button
 * listeners call back into the manager. Lists with one entry per building use the building id as
 * index, while the cameras are shifted by one for the overview.
 */
#include "content/meta/MetaScene.h"

#include <memory>
#include <string>

#include "content/meta/MetaSites.h"
#include "content/race/RaceParts.h"
#include "engine/Engine.h"
#include "park/Meta/MetaCameraManager.h"
#include "park/Meta/MetaGameplayData.h"
#include "park/Meta/MetaManager.h"

namespace MetaScene {

namespace {
using RaceParts::UiChild;

// Holds null pointers and empty lists until the first Build; each later Build replaces it.
Scene g_current;

// Read once per run, like every data asset.
std::shared_ptr<const MetaGameplayData> Data(const std::string& contentDir) {
    static std::string loadedFrom;
    static std::shared_ptr<const MetaGameplayData> data;
    // Loads again when the directory changes, and also after a load that returned null, since data
    // is then still empty. A caller that holds the earlier shared pointer keeps that data alive
    // when this one is replaced.
    if (!data || loadedFrom != contentDir) {
        data = MetaGameplayData::Load(contentDir + "/" + kDataFile);
        loadedFrom = contentDir;
    }
    return data;
}

// size goes straight in as the scale, which relies on the cube primitive being one unit a side and
// centred on position. The ground, 1 high and centred at -0.5, thus has its top at 0.
void Block(const std::string& name, Vector3 position, Vector3 size, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(size);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(name, color));
}

void BuildGround() {
    Block("Ground", {0, -0.5f, 10}, {40, 1, 34}, {0.42f, 0.7f, 0.35f});
    // From the front up to the statue's lot, crossed in front of the coaster and the shop.
    Block("Path", {0, 0.01f, 2}, {3, 0.02f, 16}, {0.85f, 0.8f, 0.68f});
    // Spans z 0.25 to 2.75, so its back edge meets the front of the first two lots at 6 - 3.25 =
    // 2.75.
    Block("CrossPath", {0, 0.01f, 1.5f}, {22, 0.02f, 2.5f}, {0.85f, 0.8f, 0.68f});
    // The bare lots the buildings will stand on.
    for (int b = 0; b < 3; ++b)
        Block("Lot" + std::to_string(b + 1), MetaSites::kSites[b] + Vector3{0, 0.005f, 0}, {6.5f, 0.02f, 6.5f},
              {0.62f, 0.5f, 0.36f});
}

// The overview and one camera per site; the site's building id + 1 is its camera.
MetaCameraManager* BuildCameras(const MetaSites::Sites& sites) {
    GameObject* root = GameObject::Create("MetaCameraManager");
    GameObject* main = GameObject::Create("Main Camera", root->transform());
    main->SetTag("MainCamera");
    main->AddComponent<Camera>()->fieldOfView = 45.0f;
    // Matches the overview's view: the target {0, 0, 8} plus the CM_Main offset {0, 26, -26} is
    // {0, 26, -18}. Change the three together, or the camera no longer starts at the overview's
    // place.
    main->transform()->SetPosition({0, 26, -18});
    main->AddComponent<CameraBrain>()->defaultBlend = {CameraBlendDefinition::Style::EaseInOut, 1.0f, {}};
    auto* manager = root->AddComponent<MetaCameraManager>();
    GameObject* overviewTarget = GameObject::Create("OverviewTarget", root->transform());
    overviewTarget->transform()->SetPosition({0, 0, 8});
    struct View {
        const char* name;
        Transform* target;
        Vector3 offset;
    };
    // The order is a contract: index 0 is the overview and index b + 1 is building b, as in
    // MetaSites::kSites. focus must already hold its three entries, so the sites have to be built
    // first.
    const View views[] = {{"CM_Main", overviewTarget->transform(), {0, 26, -26}},
                          {"CM_RollerCoaster", sites.focus[0].Get(), {-4, 8, -12}},
                          {"CM_Shop", sites.focus[1].Get(), {4, 7, -11}},
                          {"CM_Statue", sites.focus[2].Get(), {0, 7, -12}}};
    for (const View& v : views) {
        auto* cam = GameObject::Create(v.name, root->transform())->AddComponent<VirtualCamera>();
        cam->follow = v.target;
        cam->lookAt = v.target;
        cam->followOffset = v.offset;
        cam->fieldOfView = 45.0f;
        manager->cameras.push_back(cam);
    }
    return manager;
}

Text* Label(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& text,
            float fontSize) {
    auto* t = UiChild(name, parent, at, size)->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    // The text takes no pointer hits, so a tap on a button's label lands on the Image behind it.
    t->raycastTarget = false;
    return t;
}

Button* ButtonAt(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color,
                 const std::string& text, float fontSize) {
    GameObject* go = UiChild(name, parent, at, size);
    go->AddComponent<Image>()->color = color;
    auto* button = go->AddComponent<Button>();
    Label("Label", go->transform(), {}, size, text, fontSize);
    return button;
}

// The tutorials: the first visit's hint at the roller coaster with a way on to the next
// visit, the second visit's three lines that pop in, and a pointer to the way back.
void BuildTutorials(MetaManager& meta, Scene& s, Transform* canvas) {
    GameObject* first = UiChild("Tutorial1", canvas, {0, -480}, {900, 300});
    first->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    Label("Hint", first->transform(), {0, 70}, {860, 120}, "Tap the roller coaster to build it!", 52.0f);
    s.continueButton =
        ButtonAt("ContinueButton", first->transform(), {0, -70}, {420, 120}, {0.3f, 0.75f, 0.4f}, "Continue", 56.0f);
    // The listener keeps a raw pointer to the manager, as do the canvas's other listeners, so the
    // manager has to live as long as the buttons.
    s.continueButton->onClick.Add(&meta, "RestartMeta", [m = &meta] { m->RestartMeta(); });

    GameObject* second = UiChild("Tutorial2", canvas, {0, -430}, {900, 400});
    second->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    Label("Title", second->transform(), {0, 140}, {860, 100}, "Your park grows", 60.0f);
    GameObject* box = UiChild("Box", second->transform(), {0, -50}, {860, 280});
    GameObject* lines = UiChild("Lines", box->transform(), {}, {860, 280});
    const char* texts[] = {"Every building has three stages", "Pick one of three styles at each",
                           "Race to earn the cash for more"};
    for (int i = 0; i < 3; ++i)
        Label("Line" + std::to_string(i + 1), lines->transform(), {0, 90.0f - 90.0f * static_cast<float>(i)}, {860, 80},
              texts[i], 44.0f);

    GameObject* third = UiChild("Tutorial3", canvas, {-330, 765}, {360, 70});
    third->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    Label("Hint", third->transform(), {}, {360, 60}, "Back to the race", 36.0f);

    // The list order is what the manager indexes by: 0 for the first visit, 1 for the second, 2
    // for the pointer back to the race.
    for (GameObject* t : {first, second, third}) {
        t->SetActive(false);
        meta.tutorials.push_back(t);
    }
    // The pointer to the way back is authored on; the first two visits take it away.
    third->SetActive(true);
}

void BuildCanvas(MetaManager& meta, Scene& s) {
    GameObject* canvas = GameObject::CreateUI("MetaCanvas");
    canvas->AddComponent<Canvas>()->sortingOrder = 10;

    GameObject* wallet = UiChild("CashCounter", canvas->transform(), {120, 860}, {420, 110});
    wallet->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.55f};
    meta.cashText = Label("CashText", wallet->transform(), {40, 0}, {300, 100}, "0", 72.0f);
    UiChild("CashIcon", wallet->transform(), {-150, 0}, {80, 60})->AddComponent<Image>()->color = {0.95f, 0.8f, 0.2f};

    // Nine slots, as many as three buildings have stages. At 100 apart and 90 wide they leave gaps
    // of 10, with centres from x -400 to 400. The type is set to Filled because the fill amount
    // has no effect on a plain image.
    for (int i = 0; i < 9; ++i) {
        GameObject* slot = UiChild("Progress" + std::to_string(i + 1), canvas->transform(),
                                   {-400.0f + 100.0f * static_cast<float>(i), 680}, {90, 40});
        slot->AddComponent<Image>()->color = {1, 1, 1, 0.25f};
        auto* fill = UiChild("Fill", slot->transform(), {}, {90, 40})->AddComponent<Image>();
        fill->color = {0.35f, 0.85f, 0.4f};
        fill->type = Image::Type::Filled;
        fill->SetFillAmount(0.0f);
        meta.progressBarImages.push_back(fill);
    }

    const char* names[] = {"Coaster", "Shop", "Statue"};
    for (int b = 0; b < 3; ++b) {
        Button* button = ButtonAt(std::string(names[b]) + "Button", canvas->transform(),
                                  {-340.0f + 340.0f * static_cast<float>(b), -780}, {300, 170}, {0.95f, 0.6f, 0.2f},
                                  names[b], 52.0f);
        GameObject* notice = UiChild("Notice", button->transform(), {130, 70}, {50, 50});
        notice->AddComponent<Image>()->color = {0.9f, 0.15f, 0.15f};
        notice->SetActive(false);
        // The id counts from 0, while SetupUpgradePanel takes b + 1, which is also that building's
        // camera index in BuildCameras: the shop has id 1 and passes 2. The id is registered
        // first, so with listeners called in the order added, the panel is set up for the building
        // just tapped.
        button->onClick.Add(&meta, "SetCurrentBuildingId", [m = &meta, b] { m->SetCurrentBuildingId(b); });
        button->onClick.Add(&meta, "SetupUpgradePanel", [m = &meta, b] { m->SetupUpgradePanel(b + 1); });
        meta.buttons.push_back(button->gameObject());
        s.buildingButtons.push_back(button);
    }

    s.raceButton =
        ButtonAt("RaceButton", canvas->transform(), {-400, 860}, {200, 110}, {0.9f, 0.45f, 0.2f}, "Race", 56.0f);
    s.raceButton->onClick.Add(&meta, "OpenGameplay", [m = &meta] { m->OpenGameplay(); });
    // Starts hidden and is handed to the manager, since nothing in this builder shows it again.
    s.raceButton->gameObject()->SetActive(false);
    meta.gameplaySwitchButton = s.raceButton->gameObject();

    // The tutorials under the panel, which opens over them.
    BuildTutorials(meta, s, canvas->transform());

    GameObject* panel = UiChild("UpgradePanel", canvas->transform(), {0, -300}, {1000, 760});
    panel->AddComponent<Image>()->color = {0.15f, 0.15f, 0.2f, 0.9f};
    meta.upgradePanel = panel->transform();
    GameObject* title = UiChild("Title", panel->transform(), {0, 290}, {900, 110});
    auto* titleText = title->AddComponent<Text>();
    titleText->SetText("Choose a style");
    titleText->fontSize = 64.0f;
    meta.upgradePanelChildren.push_back(title->transform());
    for (size_t i = 0; i < 3; ++i) {
        Button* choice =
            ButtonAt("Choice" + std::to_string(i + 1), panel->transform(),
                     {-310.0f + 310.0f * static_cast<float>(i), -40}, {280, 420}, {0.3f, 0.3f, 0.38f}, "", 40.0f);
        auto* icon = UiChild("Icon", choice->transform(), {0, 60}, {220, 220})->AddComponent<Image>();
        icon->raycastTarget = false;
        Text* price = Label("Price", choice->transform(), {0, -140}, {260, 90}, "", 56.0f);
        // The purchase calls count styles from 1, while metaUpgradeButtons counts from 0: the
        // third choice sits in slot 2 and buys variant 3. The listeners copy variant, because the
        // loop's value is gone by the time of a tap.
        const int variant = static_cast<int>(i) + 1;
        // The first two styles are paid in race cash, the third by watching an ad.
        if (i < 2)
            choice->onClick.Add(&meta, "PurchaseBuilding", [m = &meta, variant] { m->PurchaseBuilding(variant); });
        else
            choice->onClick.Add(&meta, "PurchaseBuildingByAd",
                                [m = &meta, variant] { m->PurchaseBuildingByAd(variant); });
        meta.metaUpgradeButtons[i] = {icon, price, choice};
        meta.upgradePanelChildren.push_back(choice->transform());
        s.choiceButtons.push_back(choice);
    }
    s.closeButton =
        ButtonAt("CloseButton", panel->transform(), {440, 330}, {110, 110}, {0.85f, 0.25f, 0.25f}, "X", 60.0f);
    s.closeButton->onClick.Add(&meta, "CancelUpgradePanel", [m = &meta] { m->CancelUpgradePanel(); });
    // Kept apart from upgradePanelChildren, which holds the title and then the three choices.
    meta.upgradePanelCloseButton = s.closeButton->transform();
    panel->SetActive(false);
}
}  // namespace

Scene Build(const Options& options) {
    Scene s;
    {
        // The inner block ends this scope before g_current is set. Objects wake with their fields
        // assigned, and code that runs during the build still gets the previous scene from
        // Current().
        BuildScope scope;
        RaceParts::BuildKeptServices();
        BuildGround();
        auto* meta = GameObject::Create("MetaManager")->AddComponent<MetaManager>();
        s.meta = meta;
        meta->metaGameplayData = Data(options.contentDir);
        meta->isUsingUnlockingStructure = false;
        meta->regularMaterial = Material::Create("MetaRegular", {0.93f, 0.9f, 0.82f});
        meta->hologramMaterial = Material::Create("MetaHologram", {0.3f, 0.85f, 1.0f, 0.45f});
        // The models take the manager's own regular material, so it has to exist by now.
        MetaSites::Sites sites = MetaSites::Build(meta->regularMaterial);
        // Just blocks is moved out; BuildCameras still reads focus from sites afterwards.
        meta->blocks = std::move(sites.blocks);
        meta->rollerCoasters = sites.rollerCoasters;
        meta->visitors = sites.visitors;
        s.cameras = BuildCameras(sites);
        meta->cameraManager = s.cameras;
        BuildCanvas(*meta, s);
        if (options.monetization) s.monetization = BuildMonetizationObjects(options.contentDir);
    }
    g_current = s;
    return s;
}

Scene& Current() {
    return g_current;
}

void Register(const Options& options) {
    // The options are copied into the callback, which runs after this function has returned. It
    // drops Build's result, so a scene loaded this way is reached through Current().
    SceneManager::RegisterScene(kSceneIndex, kSceneName, [options] { Build(options); });
}

}  // namespace MetaScene
