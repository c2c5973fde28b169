#pragma once
// Fits the park character's body with the hand placements its carried stack holds with
// both hands, and gives its animator's base layer the inverse-kinematics pass that puts
// the hands there.

class GameObject;
class SetIk;

namespace CharacterHands {

// body: the object with the character's animator (inside the caller's build scope).
SetIk* Fit(GameObject* body);

}  // namespace CharacterHands
