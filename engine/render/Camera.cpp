/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * The screen conversions scale the viewport ones by the pixel size. Both directions use the
 * tangent of half the field of view, so up to rounding one undoes the other where z is not 0.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
StaticReset resetCameras([] { Enabled().clear(); });
}  // namespace

float Camera::aspect() const {
    // A screen without height counts as square, which avoids dividing by zero.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // A point level with the camera has no projection, so it gets the centre of the view.
    if (local.z == 0.0f || tanHalf <= 0.0f) return {0.5f, 0.5f, local.z};
    float x = local.x / (local.z * tanHalf * aspect());
    // At 60 degrees and depth 10 half the view is about 5.77 high, so a point 5.77 above the axis
    // gives y = 1 and lands on the top edge.
    float y = local.y / (local.z * tanHalf);
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = viewport.z;
    Vector3 local{(viewport.x - 0.5f) * 2.0f * z * tanHalf * aspect(), (viewport.y - 0.5f) * 2.0f * z * tanHalf, z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float w = static_cast<float>(std::max(1, pixelWidth()));
    float h = static_cast<float>(std::max(1, pixelHeight()));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    // This is the live list: enabling or disabling a camera while walking it invalidates the
    // iterators.
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
