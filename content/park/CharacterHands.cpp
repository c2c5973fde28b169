/*
 * Gives a character's body two hand targets and a SetIk component that points at them, after
 * switching on the animator's IK pass.
 */
#include "content/park/CharacterHands.h"

#include <memory>

#include "engine/Engine.h"
#include "park/Animation/SetIk.h"

namespace CharacterHands {

SetIk* Fit(GameObject* body) {
    auto* animator = body ? body->GetComponent<Animator>() : nullptr;
    // Without a body, an animator or a controller nothing is changed and the result is null, which
    // callers must expect.
    if (!animator || !animator->runtimeAnimatorController()) return nullptr;
    // Works on a copy because a controller can be shared by many figures; setting ikPass on the
    // original would change it for all of them.
    auto controller = std::make_shared<AnimatorController>(*animator->runtimeAnimatorController());
    if (!controller->layers.empty()) controller->layers[0].ikPass = true;
    animator->SetRuntimeAnimatorController(controller);
    auto* ik = body->AddComponent<SetIk>();
    ik->anim = animator;
    // In front of the chest, a stack's width apart.
    for (auto [name, x, field] :
         {std::tuple{"LeftHandIk", -0.3f, &SetIk::leftHandIk}, std::tuple{"RightHandIk", 0.3f, &SetIk::rightHandIk}}) {
        GameObject* hand = GameObject::Create(name, body->transform());
        hand->transform()->SetLocalPosition({x, 0.2f, 0.55f});
        // The member pointer from the list picks the left or right field, so one loop body serves
        // both hands.
        ik->*field = hand->transform();
    }
    return ik;
}

}  // namespace CharacterHands
