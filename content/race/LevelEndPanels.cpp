#include "content/race/LevelEndPanels.h"

#include <string>

#include "content/race/RaceParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/PanelManager.h"
#include "race/UI/UIManager.h"

namespace LevelEndPanels {

namespace {
using RaceParts::UiChild;

RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

Text* Label(const std::string& name, Transform* parent, const std::string& value, Vector2 at, Vector2 size,
            float fontSize) {
    auto* text = UiChild(name, parent, at, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->SetText(value);
    return text;
}

// A button with its label; the binding is the caller's.
GameObject* ButtonWith(const std::string& name, Transform* parent, const std::string& label, Vector2 at, Vector2 size,
                       const std::string& sprite) {
    GameObject* go = UiChild(name, parent, at, size);
    go->AddComponent<Image>()->sprite = sprite;
    go->AddComponent<Button>();
    Label("Label", go->transform(), label, {}, {size.x - 20.0f, size.y - 10.0f}, 44.0f);
    return go;
}

Button* ButtonOf(GameObject* go) {
    return go->GetComponent<Button>();
}

// The panel object (inactive until opened) with its full-screen dark background and frame.
PanelManager* Panel(const std::string& name, Transform* canvas, PanelType type, Vector2 frameSize) {
    GameObject* root = UiChild(name, canvas, {}, {1080, 1920});
    auto* panel = root->AddComponent<PanelManager>();
    panel->panelType = type;
    GameObject* bg = UiChild("BlackFadedBg", root->transform(), {}, {1080, 1920});
    panel->blackFadedBg = bg->AddComponent<Image>();
    panel->blackFadedBg->color = {0.0f, 0.0f, 0.0f, 0.0f};
    GameObject* frame = UiChild("MainPanel", root->transform(), {0, 60}, frameSize);
    frame->AddComponent<Image>()->sprite = "PanelFrame";
    panel->mainPanelParent = Rect(frame);
    return panel;
}

void BuildProgression(UIManager& ui, Transform* canvas) {
    PanelManager* p = Panel("VehicleProgressionPanel", canvas, PanelType::VehicleProgression, {900, 1100});
    Transform* frame = p->mainPanelParent.Get();
    GameObject* title = UiChild("Title", frame, {0, 440}, {800, 100});
    title->AddComponent<Text>()->SetText("New vehicle");
    title->GetComponent<Text>()->fontSize = 64.0f;
    p->sequentialPopupRTs.push_back(Rect(title));

    GameObject* box = UiChild("VehicleProgression", frame, {0, 120}, {520, 420});
    p->vehicleProgression = Rect(box);
    p->UnlockedVehicle2 = UiChild("VehicleBehind", box->transform(), {0, 40}, {420, 300})->AddComponent<Image>();
    p->UnlockedVehicle2->color = {0.35f, 0.35f, 0.4f, 1.0f};
    p->UnlockedVehicle1 = UiChild("VehicleFill", box->transform(), {0, 40}, {420, 300})->AddComponent<Image>();
    p->UnlockedVehicle1->type = Image::Type::Filled;
    p->UnlockedVehicle1->fillMethod = Image::FillMethod::Vertical;
    p->VehiclePercentage = Label("Percentage", box->transform(), "0%", {0, -170}, {400, 80}, 60.0f);

    // Below 100 %: unlock now for an ad, or no thanks; at 100 %: unlock; no progress: OK.
    GameObject* unlockNow = ButtonWith("UnlockNowButton", frame, "Unlock now (ad)", {0, -220}, {520, 120}, "AdButton");
    ButtonOf(unlockNow)->onClick.Add(&ui, "UnlockVehicle", [u = &ui] { u->UnlockVehicle(); });
    GameObject* unlock = ButtonWith("UnlockButton", frame, "Unlock", {0, -220}, {520, 120}, "GreenButton");
    ButtonOf(unlock)->onClick.Add(&ui, "UnlockVehicleSimple", [u = &ui] { u->UnlockVehicleSimple(); });
    GameObject* noThanks = ButtonWith("NoThanksButton", frame, "No thanks", {0, -380}, {360, 90}, "PlainButton");
    GameObject* ok = ButtonWith("OkButton", frame, "OK", {0, -220}, {360, 120}, "GreenButton");
    for (GameObject* closes : {noThanks, ok})
        ButtonOf(closes)->onClick.Add(p, "ClosePanel", [p] { p->ClosePanel(); });
    p->UnlockNowButton = unlockNow;
    p->UnlockButton = unlock;
    p->NoThanksButton = noThanks;
    p->OkButton = ok;
    for (GameObject* b : {unlockNow, unlock, noThanks, ok})
        b->transform()->SetLocalScale(Vector3::zero());
    ui.vehicleProgression = p;
}

void BuildLevelComplete(UIManager& ui, Transform* canvas) {
    PanelManager* p = Panel("LevelCompletePanel", canvas, PanelType::LevelComplete, {900, 1300});
    Transform* frame = p->mainPanelParent.Get();
    GameObject* trophy = UiChild("Trophy", frame, {0, 470}, {260, 260});
    ui.positionTrophyImage = trophy->AddComponent<Image>();
    ui.positionTrophiesSprites.assign(std::begin(kTrophies), std::end(kTrophies));
    ui.positionTrophyImage->sprite = kTrophies[0];
    p->sequentialPopupRTs.push_back(Rect(trophy));
    GameObject* title = UiChild("Title", frame, {0, 290}, {800, 90});
    auto* titleText = title->AddComponent<Text>();
    titleText->fontSize = 60.0f;
    titleText->SetText("Level complete");
    p->sequentialPopupRTs.push_back(Rect(title));
    GameObject* cash = UiChild("Cash", frame, {0, 190}, {500, 80});
    ui.levelCompleteCash = cash->AddComponent<Text>();
    ui.levelCompleteCash->fontSize = 52.0f;
    p->sequentialPopupRTs.push_back(Rect(cash));

    // The meter: 2 | 3 | 5 | 3 | 2 from left to right, the needle turning about its foot.
    GameObject* meter = UiChild("Meter", frame, {0, -20}, {640, 300});
    p->sequentialPopupRTs.push_back(Rect(meter));
    struct Zone {
        const char* label;
        float x;
        float width;
        Color color;
    };
    const Zone zones[] = {{"x2", -240, 160, {0.55f, 0.75f, 0.95f}},
                          {"x3", -110, 100, {0.95f, 0.75f, 0.3f}},
                          {"x5", 0, 120, {0.9f, 0.35f, 0.3f}},
                          {"x3", 110, 100, {0.95f, 0.75f, 0.3f}},
                          {"x2", 240, 160, {0.55f, 0.75f, 0.95f}}};
    for (const Zone& z : zones) {
        GameObject* zone = UiChild(std::string("Zone") + z.label, meter->transform(), {z.x, 60}, {z.width, 120});
        zone->AddComponent<Image>()->color = z.color;
        Label("Label", zone->transform(), z.label, {}, {z.width, 100}, 40.0f);
    }
    GameObject* needle = UiChild("Needle", meter->transform(), {0, -120}, {16, 300});
    auto* rect = Rect(needle);
    rect->SetPivot({0.5f, 0.0f});
    needle->AddComponent<Image>()->color = {0.15f, 0.15f, 0.2f, 1.0f};
    p->arrowMultiplier = needle->AddComponent<ArrowMultiplier>();
    // A swing from one bound to the other in about a second.
    p->arrowMultiplier->rotationSpeed = 14.0f;

    GameObject* multiplied = ButtonWith("ClaimMultipliedButton", frame, "", {0, -300}, {600, 140}, "AdButton");
    p->adCashValue = multiplied->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    ButtonOf(multiplied)->onClick.Add(&ui, "ClaimReward", [u = &ui] { u->ClaimReward(true); });
    GameObject* plain = ButtonWith("ClaimButton", frame, "", {0, -470}, {420, 110}, "PlainButton");
    ButtonOf(plain)->onClick.Add(&ui, "ClaimReward", [u = &ui] { u->ClaimReward(false); });
    p->cashValue = plain->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    p->cashValue->SetText(std::to_string(ui.levelCompleteReward));
    p->latePopObjRT = Rect(plain);
    p->sequentialPopupRTs.push_back(Rect(multiplied));
    ui.levelCompletePanelManager = p;
}
}  // namespace

void Build(UIManager& ui, Transform* canvas) {
    BuildProgression(ui, canvas);
    BuildLevelComplete(ui, canvas);
}

}  // namespace LevelEndPanels
