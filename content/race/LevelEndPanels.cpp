/*
 * Builds the vehicle-progression and level-complete panels from shared helpers and stores their
 * managers and some of their parts on the UIManager. Panel makes the common root, background and
 * frame, and the two builders fill the frame, list the parts that pop up in sequence and bind the
 * buttons. Button taps go back to the UIManager, or to the panel itself for closing. The
 * multiplier meter is worked out from the needle's angles, so its drawing and the needle's reach
 * depend on each other.
 */
#include "content/race/LevelEndPanels.h"

#include <cmath>
#include <string>

#include "content/race/RaceParts.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/PanelManager.h"
#include "race/UI/UIManager.h"

namespace LevelEndPanels {

namespace {
using RaceParts::UiChild;

constexpr Color kInk{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color kGreen{0.35f, 0.8f, 0.4f, 1.0f};
constexpr Color kAdBlue{0.45f, 0.65f, 0.95f, 1.0f};
constexpr Color kPlain{0.85f, 0.85f, 0.88f, 1.0f};

// The cast is unchecked, so this is for UI objects alone, whose transform is a RectTransform.
RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

Text* Label(const std::string& name, Transform* parent, const std::string& value, Vector2 at, Vector2 size,
            float fontSize) {
    auto* text = UiChild(name, parent, at, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = kInk;
    // Text takes no taps, so a label lying over a button does not become a tap target of its own.
    text->raycastTarget = false;
    text->SetText(value);
    return text;
}

// A button with its label; the binding is the caller's.
GameObject* ButtonWith(const std::string& name, Transform* parent, const std::string& label, Vector2 at, Vector2 size,
                       Color color) {
    GameObject* go = UiChild(name, parent, at, size);
    go->AddComponent<Image>()->color = color;
    go->AddComponent<Button>();
    // The label is inset by 10 at the sides and 5 above and below, so a 520 by 120 button gets a
    // 500 by 110 label. BuildLevelComplete finds this child by the name "Label", so the name has
    // to stay.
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
    // Starts fully clear; the manager holds the image through blackFadedBg and can darken it from
    // there.
    panel->blackFadedBg->color = {0.0f, 0.0f, 0.0f, 0.0f};
    GameObject* frame = UiChild("MainPanel", root->transform(), {0, 60}, frameSize);
    frame->AddComponent<Image>()->sprite = "PanelFrame";
    panel->mainPanelParent = Rect(frame);
    return panel;
}

void BuildProgression(UIManager& ui, Transform* canvas) {
    PanelManager* p = Panel("VehicleProgressionPanel", canvas, PanelType::VehicleProgression, {900, 1100});
    Transform* frame = p->mainPanelParent.Get();
    Text* title = Label("Title", frame, "New vehicle", {0, 440}, {800, 100}, 64.0f);
    // The title is the one part in this panel's pop-up sequence; the buttons are left out because
    // which of them appears depends on the progress.
    p->sequentialPopupRTs.push_back(title->rectTransform());

    GameObject* box = UiChild("VehicleProgression", frame, {0, 120}, {520, 420});
    p->vehicleProgression = Rect(box);
    // The dark copy and the filling picture share position and size, and the copy is made first so
    // that it lies behind. The uncovered part of the vehicle then shows as the dark copy.
    p->UnlockedVehicle2 = UiChild("VehicleBehind", box->transform(), {0, 40}, {420, 300})->AddComponent<Image>();
    p->UnlockedVehicle2->color = {0.35f, 0.35f, 0.4f, 1.0f};
    p->UnlockedVehicle1 = UiChild("VehicleFill", box->transform(), {0, 40}, {420, 300})->AddComponent<Image>();
    // A filled image draws just a share of itself, set by its fill amount, so progress can be
    // shown without resizing the picture.
    p->UnlockedVehicle1->type = Image::Type::Filled;
    p->UnlockedVehicle1->fillMethod = Image::FillMethod::Vertical;
    p->VehiclePercentage = Label("Percentage", box->transform(), "0%", {0, -170}, {400, 80}, 60.0f);

    // Below 100 %: unlock now for an ad, or no thanks; at 100 %: unlock; no progress: OK.
    GameObject* unlockNow = ButtonWith("UnlockNowButton", frame, "Unlock now (ad)", {0, -220}, {520, 120}, kAdBlue);
    // The handlers keep the address of ui, not a copy, so the UIManager has to outlive these
    // buttons.
    ButtonOf(unlockNow)->onClick.Add(&ui, "UnlockVehicle", [u = &ui] { u->UnlockVehicle(); });
    GameObject* unlock = ButtonWith("UnlockButton", frame, "Unlock", {0, -220}, {520, 120}, kGreen);
    ButtonOf(unlock)->onClick.Add(&ui, "UnlockVehicleSimple", [u = &ui] { u->UnlockVehicleSimple(); });
    GameObject* noThanks = ButtonWith("NoThanksButton", frame, "No thanks", {0, -380}, {360, 90}, kPlain);
    // OK, unlock and unlock now are all centred at -220, so no two of them should be shown
    // together. No thanks sits lower, at -380, and can stand beside one of them.
    GameObject* ok = ButtonWith("OkButton", frame, "OK", {0, -220}, {360, 120}, kGreen);
    for (GameObject* closes : {noThanks, ok})
        ButtonOf(closes)->onClick.Add(p, "ClosePanel", [p] { p->ClosePanel(); });
    p->UnlockNowButton = unlockNow;
    p->UnlockButton = unlock;
    p->NoThanksButton = noThanks;
    p->OkButton = ok;
    // The buttons stay active but have no size, so none is seen until its scale is raised.
    for (GameObject* b : {unlockNow, unlock, noThanks, ok})
        b->transform()->SetLocalScale(Vector3::zero());
    ui.vehicleProgression = p;
}

void BuildLevelComplete(UIManager& ui, Transform* canvas) {
    PanelManager* p = Panel("LevelCompletePanel", canvas, PanelType::LevelComplete, {900, 1300});
    Transform* frame = p->mainPanelParent.Get();
    GameObject* trophy = UiChild("Trophy", frame, {0, 470}, {260, 260});
    ui.positionTrophyImage = trophy->AddComponent<Image>();
    // The sprites are stored in finishing order, so index 0 is the first place. That one is also
    // shown until another is chosen.
    ui.positionTrophiesSprites.assign(std::begin(kTrophies), std::end(kTrophies));
    ui.positionTrophyImage->sprite = kTrophies[0];
    p->sequentialPopupRTs.push_back(Rect(trophy));
    Text* title = Label("Title", frame, "Level complete", {0, 290}, {800, 90}, 60.0f);
    p->sequentialPopupRTs.push_back(title->rectTransform());
    // The order of the pushes is the order of the sequence: trophy, title, cash, meter, then the
    // multiplied claim.
    ui.levelCompleteCash = Label("Cash", frame, "", {0, 190}, {500, 80}, 52.0f);
    p->sequentialPopupRTs.push_back(ui.levelCompleteCash->rectTransform());

    // The meter: 2 | 3 | 5 | 3 | 2 from left to right, the needle turning about its foot, 300
    // below the zones, so each zone spans the needle's angles of its multiplier (the centre
    // 8.35 degrees either side, the flanks out to 20.75).
    GameObject* meter = UiChild("Meter", frame, {0, -20}, {640, 380});
    p->sequentialPopupRTs.push_back(Rect(meter));
    struct Zone {
        const char* label;
        float from, to;  // x along the zones' row
        Color color;
    };
    constexpr float kReach = 300.0f;
    // A needle tilted by an angle crosses the row at reach times the tangent of that angle. Here
    // 300 * tan(8.35) is about 44 and 300 * tan(20.75) about 114, so x5 is some 88 wide and each
    // x3 some 70. Changing the multiplier's angles means changing these too.
    const float centre = kReach * std::tan(8.35f * Mathf::Deg2Rad);
    const float flank = kReach * std::tan(20.75f * Mathf::Deg2Rad);
    // The zones share their edges, so there is no gap between them, and the outer ones end at 320
    // either side, half the meter's width.
    const Zone zones[] = {{"x2", -320, -flank, {0.55f, 0.75f, 0.95f}},
                          {"x3", -flank, -centre, {0.95f, 0.75f, 0.3f}},
                          {"x5", -centre, centre, {0.9f, 0.35f, 0.3f}},
                          {"x3", centre, flank, {0.95f, 0.75f, 0.3f}},
                          {"x2", flank, 320, {0.55f, 0.75f, 0.95f}}};
    for (const Zone& z : zones) {
        const float width = z.to - z.from;
        // A zone is placed by its centre: the right x3, from 44 to 114, stands at about 79. The
        // two x2 zones share a name, as do the two x3 zones, so a search by name cannot tell left
        // from right.
        GameObject* zone =
            UiChild(std::string("Zone") + z.label, meter->transform(), {(z.from + z.to) * 0.5f, 120}, {width, 100});
        zone->AddComponent<Image>()->color = z.color;
        Label("Label", zone->transform(), z.label, {}, {width, 90}, 36.0f);
    }
    // The foot lies at 120 - 300 = -180, and the length of 340 takes the upright tip to 160,
    // inside the zones' band of 70 to 170.
    GameObject* needle = UiChild("Needle", meter->transform(), {0, 120 - kReach}, {14, kReach + 40});
    auto* rect = Rect(needle);
    // The pivot at the bottom centre makes the needle swing about its foot; the zone widths above
    // hold for that point alone.
    rect->SetPivot({0.5f, 0.0f});
    needle->AddComponent<Image>()->color = {0.15f, 0.15f, 0.2f, 1.0f};
    p->arrowMultiplier = needle->AddComponent<ArrowMultiplier>();
    // A swing from one bound to the other in about a second.
    p->arrowMultiplier->rotationSpeed = 14.0f;

    GameObject* multiplied = ButtonWith("ClaimMultipliedButton", frame, "", {0, -300}, {600, 140}, kAdBlue);
    // The label is built empty and kept on the panel, so the multiplied amount can be written into
    // it later. The note added next has a different name and does not disturb the search.
    p->adCashValue = multiplied->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    Label("Note", multiplied->transform(), "with an ad", {0, -50}, {400, 40}, 30.0f);
    // The flag tells the two claims apart: true for the multiplied one, false for the plain one
    // below.
    ButtonOf(multiplied)->onClick.Add(&ui, "ClaimReward", [u = &ui] { u->ClaimReward(true); });
    GameObject* plain = ButtonWith("ClaimButton", frame, "", {0, -470}, {420, 110}, kPlain);
    ButtonOf(plain)->onClick.Add(&ui, "ClaimReward", [u = &ui] { u->ClaimReward(false); });
    p->cashValue = plain->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // This writes the reward as it stands at build time; a later change to levelCompleteReward
    // does not reach the text by itself.
    p->cashValue->SetText(std::to_string(ui.levelCompleteReward));
    // The plain claim is kept out of the sequence and handed over as the late object, apart from
    // the multiplied claim.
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
