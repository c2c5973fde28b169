/*
 * Builds the pieces that race scenes are put together from: camera, kept services, canvas with
 * HUD, start points and racers. BuildRaceCanvas creates the UI manager and the HUD handler and
 * passes them to BuildVehicleHud, which fills their fields and lists. The start points and the
 * racers are built by separate calls but read the same lanes in the same order, so they agree as
 * long as the caller gives both the same z.
 */
#include "content/race/RaceParts.h"

#include "content/audio/SoundService.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/HapticsManager.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelManager.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace RaceParts {

// Makes a new list on each call. The player is put in without a check, so the list has at least
// one entry, and index 0 is the player.
std::vector<VehicleController*> RaceObjects::all() const {
    std::vector<VehicleController*> out{racers.player};
    out.insert(out.end(), racers.computers.begin(), racers.computers.end());
    return out;
}

CameraController* BuildMainCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.0f, 8.0f, -10.0f});
    cam->transform()->SetEulerAngles({20.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>();
    return cam->AddComponent<CameraController>();
}

void BuildKeptServices() {
    content::BuildSoundManager();
    GameObject::Create("HapticsManager")->AddComponent<HapticsManager>();
}

// The cast relies on CreateUI giving the object a RectTransform.
GameObject* UiChild(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// Both managers are changed in place, and the lists are appended to, so a second call on the same
// HUD would double its buttons and icons.
void BuildVehicleHud(UIManager& ui, GameplayPanelHandler& hud, Transform* panel) {
    hud.selectedIcon = "ButtonSelected";
    hud.unSelectedIcon = "ButtonUnselected";
    // The buttons stand at x -300, 0 and 300, with 60 between them. The captured i is also the
    // button's index in selectionButtons, so the number sent to UpdateVehicle and the list entry
    // mean the same button.
    for (int i = 0; i < 3; ++i) {
        GameObject* button = UiChild("VehicleButton" + std::to_string(i + 1), panel,
                                     {-300.0f + 300.0f * static_cast<float>(i), -800.0f}, {240, 240});
        auto* press = button->AddComponent<Button>();
        press->onClick.Add(&hud, "UpdateVehicle", [h = &hud, i] { h->UpdateVehicle(i); });
        SelectionButton b;
        b.mainButton = button;
        b.mainButtonIcon = button->AddComponent<Image>();
        // Every button starts unselected; the icon names above must therefore be set before this
        // loop.
        b.mainButtonIcon->sprite = hud.unSelectedIcon;
        b.buttonIcon = UiChild("Icon", button->transform(), {}, {180, 180})->AddComponent<Image>();
        GameObject* hand = UiChild("TutorialHand", button->transform(), {60, -60}, {120, 120});
        hand->AddComponent<Image>()->sprite = "TutorialHand";
        hand->SetActive(false);
        b.tutorialHand = hand;
        hud.selectionButtons.push_back(b);
    }
    // The progress bar: the player's icon and one per computer racer, from -220 to 220.
    GameObject* bar = UiChild("ProgressBar", panel, {0, 850}, {480, 40});
    hud.playerCharacterIcon =
        static_cast<RectTransform*>(UiChild("PlayerIcon", bar->transform(), {-220, 0}, {48, 48})->transform());
    // The computer racers' icons start at the same x as the player's but 30 lower, and their order
    // in the list follows their names.
    for (int i = 0; i < 3; ++i)
        hud.aiCharacterIcons.push_back(static_cast<RectTransform*>(
            UiChild("AiIcon" + std::to_string(i + 1), bar->transform(), {-220, -30}, {40, 40})->transform()));
    // One pass per power-up. Both timers have the same place and start hidden, and the conditional
    // at the end picks the UI manager's fields to write to.
    for (bool hover : {true, false}) {
        GameObject* timer = UiChild(hover ? "HoverBoardTimer" : "SleighTimer", panel, {420, 0}, {120, 120});
        auto* fill = UiChild("Fill", timer->transform(), {}, {120, 120})->AddComponent<Image>();
        // A filled image can be drawn in part, which lets the picture show the share of time left.
        fill->type = Image::Type::Filled;
        timer->SetActive(false);
        (hover ? ui.hoverBoardTimerParent : ui.sleighTimerParent) = timer;
        (hover ? ui.hoverBoardFillImage : ui.sleighFillImage) = fill;
    }
}

void BuildStartPoints(LevelManager& levelManager, float z) {
    Transform* starts = GameObject::Create("StartPoints", levelManager.transform())->transform();
    auto point = [&](const std::string& name, float lane) {
        Transform* t = GameObject::Create(name, starts)->transform();
        t->SetPosition({lane, 0.0f, z});
        return t;
    };
    // The player gets lane -1.5, and AiStart1 to AiStart3 get -4.5, 1.5 and 4.5, the order in
    // which BuildRacersInLanes lists the computer racers.
    levelManager.playerStartingPoint = point("PlayerStart", kLanes[0]);
    for (int i = 1; i < 4; ++i)
        levelManager.aiStartingPoint.push_back(point("AiStart" + std::to_string(i), kLanes[i]));
}

RaceCanvas BuildRaceCanvas() {
    RaceCanvas c;
    c.canvas = GameObject::CreateUI("Canvas");
    c.canvas->AddComponent<Canvas>();
    c.ui = c.canvas->AddComponent<UIManager>();
    GameObject* panel = GameObject::CreateUI("GameplayPanel", c.canvas->transform());
    c.panel = panel->transform();
    c.hud = panel->AddComponent<GameplayPanelHandler>();
    // The UI manager sits on the canvas and the HUD handler on the panel below it; this pointer
    // joins the two.
    c.ui->gameplayPanelHandler = c.hud;
    BuildVehicleHud(*c.ui, *c.hud, c.panel);
    return c;
}

RacerTemplate::Racers BuildRacersInLanes(float z) {
    return RacerTemplate::BuildRacers(
        {kLanes[0], 0.0f, z}, {Vector3{kLanes[1], 0.0f, z}, Vector3{kLanes[2], 0.0f, z}, Vector3{kLanes[3], 0.0f, z}});
}

}  // namespace RaceParts
