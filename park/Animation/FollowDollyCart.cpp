/*
 * Each frame takes one step of fixed length towards the cart, then copies its rotation wholly or
 * by single Euler angles. Without a cart the object stays as it is.
 */
#include "park/Animation/FollowDollyCart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void FollowDollyCart::Update() {
    Transform* cart = dollyCart.Get();
    if (!cart) return;
    Transform* t = transform();
    // The offset is added along the z axis of the position's own space and does not turn with the
    // cart.
    const Vector3 direction = (cart->position() + Vector3{0, 0, zOffset} - t->position()).normalized();
    t->SetPosition(t->position() + direction * (followingSpeed * Time::deltaTime()));
    if (followRotation == RotationAxis::None) return;
    if (followRotation == RotationAxis::All) {
        t->SetRotation(cart->rotation());
        return;
    }
    const Vector3 from = cart->eulerAngles();
    Vector3 e = t->eulerAngles();
    // Axes not chosen keep the object's own angle: XZ takes x and z from the cart and leaves y.
    const bool x =
        followRotation == RotationAxis::X || followRotation == RotationAxis::XY || followRotation == RotationAxis::XZ;
    const bool y =
        followRotation == RotationAxis::Y || followRotation == RotationAxis::XY || followRotation == RotationAxis::YZ;
    const bool z =
        followRotation == RotationAxis::Z || followRotation == RotationAxis::XZ || followRotation == RotationAxis::YZ;
    if (x) e.x = from.x;
    if (y) e.y = from.y;
    if (z) e.z = from.z;
    t->SetEulerAngles(e);
}
