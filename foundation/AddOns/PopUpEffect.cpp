/*
 * Scales an object from zero up to the size it had at Start, following a curve over a set time.
 * The PopUp overloads store their settings and go through Begin, which stamps the start time;
 * Update then sets the scale each frame, and at the end runs the callback.
 */
#include "foundation/AddOns/PopUpEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

PopUpEffect::PopUpEffect() : _scaleCurve{{0, 0, 0, 2}, {0.7f, 1.1f, 0.4f, 0.4f}, {1, 1, -1.5f, 0}} {}

void PopUpEffect::Begin() {
    if (_poppingUp) return;
    _poppingUp = true;
    _startTime = Time::time();
}

void PopUpEffect::PopUp(float duration, AnimationCurve animationCurve, std::function<void()> onPopUpComplete,
                        bool destroyOnComplete) {
    _bounceTime = duration;
    _scaleCurve = std::move(animationCurve);
    _onPopUpComplete = std::move(onPopUpComplete);
    _destroyOnComplete = destroyOnComplete;
    Begin();
}

void PopUpEffect::PopUp(float duration, std::function<void()> onPopUpComplete, bool destroyOnComplete) {
    _bounceTime = duration;
    _onPopUpComplete = std::move(onPopUpComplete);
    _destroyOnComplete = destroyOnComplete;
    Begin();
}

void PopUpEffect::PopUp(float duration, AnimationCurve animationCurve, bool destroyOnComplete) {
    _bounceTime = duration;
    _scaleCurve = std::move(animationCurve);
    _destroyOnComplete = destroyOnComplete;
    Begin();
}

void PopUpEffect::PopUp(float duration, bool destroyOnComplete) {
    _bounceTime = duration;
    _destroyOnComplete = destroyOnComplete;
    Begin();
}

void PopUpEffect::PopUp() {
    Begin();
}

void PopUpEffect::Start() {
    _originalScale = Vector3::zero();
    // Must be read before the scale is zeroed, or the target size would be zero.
    _maxScale = transform()->localScale();
    transform()->SetLocalScale(Vector3::zero());
    _destroyOnComplete = true;
}

void PopUpEffect::Update() {
    if (!_poppingUp) return;
    // A growth of no length is done at once (rather than dividing by zero).
    float t = _bounceTime > 0.0f ? Mathf::Clamp01((Time::time() - _startTime) / _bounceTime) : 1.0f;
    // The default curve's 1.1 peak is held at 1, full size.
    float s = Mathf::Clamp01(_scaleCurve.Evaluate(t));
    transform()->SetLocalScale(_originalScale + (_maxScale - _originalScale) * s);
    if (t < 1.0f) return;
    _poppingUp = false;
    if (_onPopUpComplete) {
        // The copy keeps the running function alive if it calls PopUp and replaces the stored one.
        auto done = _onPopUpComplete;
        done();
    }
    if (_destroyOnComplete) Object::Destroy(this);
}
