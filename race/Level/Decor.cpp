/*
 * Places scenery relative to other objects: the crowd's cheer variant is chosen once at Start,
 * while fog and locked objects are repositioned from their targets in each LateUpdate.
 */
#include "race/Level/Decor.h"

#include "engine/core/Object.h"

void CrowdHandler::Start() {
    switch (cheeringType) {
        case CheeringType::First:
            _animationId = 0.0f;
            break;
        case CheeringType::Second:
            _animationId = 0.5f;
            break;
        case CheeringType::Third:
            _animationId = 1.0f;
            break;
        default:
            throw ArgumentOutOfRangeException("cheeringType");
    }
    if (crowdAnimator) crowdAnimator->SetFloat("CheeringId", _animationId);
}

// The fog keeps its own x, so sideways movement of the target doesn't drag it along.
void FogFollow::LateUpdate() {
    if (!target) return;
    Vector3 own = transform()->position();
    Vector3 t = target->position();
    transform()->SetPosition({own.x, t.y + yOffset, t.z + zOffset});
}

// With a target set by now, its current z gap replaces any zoffset set beforehand, and LateUpdate
// then holds that gap.
void ChildRotationLock::Awake() {
    if (target) zoffset = transform()->position().z - target->position().z;
}

void ChildRotationLock::LateUpdate() {
    if (!lockRotation || !target) return;
    Vector3 t = target->position();
    transform()->SetPosition({transform()->position().x, t.y, t.z + zoffset});
    transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
}
