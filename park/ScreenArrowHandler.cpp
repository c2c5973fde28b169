/*
 * Steers one UI arrow round the screen centre by two flags. _showArrow says the pointer is in use,
 * and Update does nothing without it; _screenArrowIsVisible says the arrow is out at the moment,
 * so that its pop and shrink tweens start only when the target crosses the edge of the view.
 * PointTowards raises both, and PointingStep then works frame by frame until the target is lost or
 * SetEnableUIArrow(false) drops them.
 */
#include "park/ScreenArrowHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Extensions.h"
#include "park/Camera/CameraManager.h"
#include "park/Player/PlayerController.h"

namespace {
// The arrow pops in a little past full size, and shrinks away when its target comes on screen.
constexpr float kPopFactor = 1.5f;
constexpr float kPopTime = 0.25f;
constexpr float kShrinkTime = 0.3f;
constexpr float kGrowTime = 0.3f;
}  // namespace

void ScreenArrowHandler::Awake() {
    Transform* t = transform();
    _screenPointingArrow = t->childCount() > 0 ? dynamic_cast<RectTransform*>(t->GetChild(0)) : nullptr;
    _showArrow = true;
    // The zero z matters: subtracting this centre leaves the depth of a projected point untouched
    // for the sign test in PointingStep.
    _screenCentre = {static_cast<float>(Screen::width()) / 2.0f, static_cast<float>(Screen::height()) / 2.0f, 0.0f};
}

RectTransform* ScreenArrowHandler::arrow() const {
    return _screenPointingArrow.Get();
}

void ScreenArrowHandler::PointTowards(Transform* target) {
    _currPointTowards = target;
    if (RectTransform* arrow = _screenPointingArrow.Get())
        AddOns::Extensions::PopUp(arrow, kPopFactor, kPopTime, 0.0f, false, true);
    _showArrow = true;
    _screenArrowIsVisible = true;
}

void ScreenArrowHandler::SetEnableUIArrow(bool value) {
    RectTransform* arrow = _screenPointingArrow.Get();
    if (!arrow) return;
    if (value) {
        // After a call with false, true has no effect until PointTowards puts the pointer in use
        // again.
        if (!_showArrow) return;
        Tweens::Kill(arrow);
        Tweens::Scale(arrow, Vector3::one(), kGrowTime);
        return;
    }
    Tweens::Kill(arrow);
    arrow->SetLocalScale(Vector3::zero());
    _showArrow = false;
    _screenArrowIsVisible = false;
}

void ScreenArrowHandler::Update() {
    if (!_showArrow) return;
    PointingStep();
    // The camera flying to a place shows the way itself.
    if (_showArrow)
        if (RectTransform* arrow = _screenPointingArrow.Get())
            arrow->gameObject()->SetActive(!PlayerController::FocusMode);
}

void ScreenArrowHandler::PointingStep() {
    RectTransform* arrow = _screenPointingArrow.Get();
    Transform* target = _currPointTowards.Get();
    if (!arrow) {
        _showArrow = false;
        return;
    }
    // A target that is switched off counts as lost: showing it again does not bring the arrow
    // back, a new PointTowards call does.
    if (!target || !target->gameObject()->activeInHierarchy()) {
        _showArrow = false;
        arrow->SetLocalScale(Vector3::zero());
        _screenArrowIsVisible = false;
        return;
    }
    if (AddOns::Extensions::InCameraView(target->position())) {
        // The shrink starts once, on the frame the target comes into view; restarting it each
        // frame would keep it from finishing. _showArrow stays set, so the arrow returns when the
        // target leaves the view.
        if (_screenArrowIsVisible) {
            _screenArrowIsVisible = false;
            Tweens::Kill(arrow);
            Tweens::Scale(arrow, Vector3::zero(), kShrinkTime);
        }
        return;
    }
    if (!_screenArrowIsVisible) {
        _screenArrowIsVisible = true;
        Tweens::Kill(arrow);
        AddOns::Extensions::PopUp(arrow, kPopFactor, kPopTime, 0.0f, false, false);
    }
    // The park's rig owns the main camera; a scene without the rig uses the tagged one.
    const Camera* camera = CameraManager::MainCamera();
    if (!camera) camera = Camera::main();
    if (!camera) return;
    Vector3 s = camera->WorldToScreenPoint(target->position()) - _screenCentre;
    // Behind the camera the projection comes out mirrored through the centre.
    if (s.z < 0.0f) s = s * -1.0f;
    _screenPosition = s;
    // An offset of (300, 300) gives 45 degrees, and with radius 200 a place near (141, 141).
    // Distance drops out, so near and far targets put the arrow on the same circle.
    _screenPointerAngle = std::atan2(s.y, s.x) * Mathf::Rad2Deg;
    arrow->SetLocalEulerAngles({0.0f, 0.0f, _screenPointerAngle});
    const float rad = _screenPointerAngle * Mathf::Deg2Rad;
    _screenPointerPos = Vector2{std::cos(rad), std::sin(rad)} * radius;
    // At smoothness 15 and a frame of 0.02 s the arrow covers 0.3 of the remaining way. The clamp
    // keeps a frame longer than 1/15 s from carrying it past its place.
    const float t = Mathf::Clamp01(Time::deltaTime() * static_cast<float>(screenPointingRotAroundSmoothness));
    const Vector2 from = arrow->anchoredPosition();
    arrow->SetAnchoredPosition(from + (_screenPointerPos - from) * t);
}
