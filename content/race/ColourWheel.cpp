/*
 * Lays out the wheel, its pointer and its spin button under one root, and connects the button to
 * the wheel's rotation component. The quadrants are children of the wheel and turn with it, while
 * the pointer and button hang from the root and stay still. Where a quadrant sits decides which
 * colour the player sees at a stop, so the layout and the stopping rule have to agree.
 */
#include "content/race/ColourWheel.h"

#include "content/race/RaceParts.h"
#include "content/race/RacerColours.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "race/UI/CircleRotation.h"

namespace ColourWheel {

namespace {
using RaceParts::UiChild;
// Half the wheel's side, and also the side of one square quadrant. Centres at half of it, 55, make
// a quadrant reach from the middle to the edge, 0 to 110.
constexpr float kRadius = 110.0f;
}  // namespace

Parts Build(Transform* parent) {
    Parts p;
    p.root = UiChild("ColourWheel", parent, {-330, 420}, {2 * kRadius, 2 * kRadius + 180});
    // The wheel spans -70 to 150 in height. The pointer, centred at 170 and 40 high, starts at its
    // top edge, and the button, centred at -110 and 80 high, ends at its bottom edge.
    GameObject* wheel = UiChild("Wheel", p.root->transform(), {0, 40}, {2 * kRadius, 2 * kRadius});
    p.wheel = wheel->AddComponent<CircleRotation>();
    p.wheel->InitialMinMaxSpeed = {700.0f, 1100.0f};
    p.wheel->FinalMinMaxSpeed = {40.0f, 160.0f};
    // The wheel turns anticlockwise as its angle grows, so under the pointer at the top
    // stands the quadrant that lay that far clockwise from it: 0..90 degrees is the
    // upper right.
    struct Quadrant {
        const char* name;
        Vector2 at;
        MaterialType colour;
    };
    // A stop at 45 degrees brings the upper right quadrant under the pointer, blue; 135 brings the
    // lower right, red. Moving an entry without the stopping rule would show one colour and award
    // another.
    const Quadrant quadrants[] = {
        {"Blue", {kRadius / 2, kRadius / 2}, MaterialType::Blue},
        {"Red", {kRadius / 2, -kRadius / 2}, MaterialType::Red},
        {"Green", {-kRadius / 2, -kRadius / 2}, MaterialType::Green},
        {"Yellow", {-kRadius / 2, kRadius / 2}, MaterialType::Yellow},
    };
    for (const Quadrant& q : quadrants) {
        auto* image = UiChild(q.name, wheel->transform(), q.at, {kRadius, kRadius})->AddComponent<Image>();
        // The colour is read from the racer's material, so the wheel matches the racers without a
        // second colour table.
        image->color = RacerColours::Material(q.colour)->color;
    }
    UiChild("Pointer", p.root->transform(), {0, 40 + kRadius + 20}, {40, 40})->AddComponent<Image>()->sprite =
        "WheelPointer";

    p.spinButton = UiChild("SpinButton", p.root->transform(), {0, -110}, {200, 80});
    p.spinButton->AddComponent<Image>()->sprite = "SpinButton";
    auto* label = UiChild("Label", p.spinButton->transform(), {}, {190, 70})->AddComponent<Text>();
    label->fontSize = 36.0f;
    label->SetText("Spin");
    CircleRotation* spin = p.wheel;
    p.spinButton->AddComponent<Button>()->onClick.Add(spin, "StartRotation", [spin] { spin->StartRotation(); });
    GameObject* badge = UiChild("AdBadge", p.spinButton->transform(), {80, 30}, {56, 40});
    p.wheel->adIconImage = badge->AddComponent<Image>();
    p.wheel->adIconImage->sprite = "AdBadge";
    return p;
}

}  // namespace ColourWheel
