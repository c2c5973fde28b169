#pragma once
// The colour wheel of the race menu: four quadrants in the racers' colours, a pointer, and
// the spin button with its ad badge. The quadrants sit where the wheel's stopping rule
// reads them: a stop at 0..90 degrees is blue, 90..180 red, 180..270 green, 270..360 yellow.

class CircleRotation;
class GameObject;
class Transform;

namespace ColourWheel {

struct Parts {
    GameObject* root = nullptr;
    CircleRotation* wheel = nullptr;
    GameObject* spinButton = nullptr;  // the race controller's RandomColorAdButton
};

Parts Build(Transform* parent);

}  // namespace ColourWheel
