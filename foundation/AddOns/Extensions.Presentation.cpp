/*
 * Pops objects in and out by chaining scale tweens, starts pop-up effects, and relates world
 * points to the canvas and the camera's view. A pop normally returns before anything has moved:
 * the first tween's OnComplete starts the second, which ends in the caller's completion. The
 * callbacks capture the transform as a plain pointer, along with copies of the scale and timing
 * values they need.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/PopUpEffect.h"
#include "foundation/ModeState.h"

namespace AddOns {

namespace {
void Call(const std::function<void()>& fn) {
    // Calling an empty std::function throws, and the completion parameters default to empty.
    if (fn) fn();
}
void Activate(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) t->gameObject()->SetActive(true);
}
}  // namespace

void Extensions::PopUp(Transform* objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                       bool startFromZero, std::function<void()> completed) {
    if (!objTrans) {
        Debugger::LogWarning("Popup Object is null");
        return;
    }
    Activate(objTrans);
    // Checked before any tween is made, so the completion runs inside this call and the delay is
    // not waited for.
    if (ModeState::displayingSplashScreen) {
        objTrans->SetLocalScale(Vector3::one());
        Call(completed);
        return;
    }
    if (!keepOrigScale) Tweens::Kill(objTrans);
    // Read before startFromZero clears the scale; read afterwards, a kept scale would be zero and
    // the object would never grow.
    Vector3 base = keepOrigScale ? objTrans->localScale() : Vector3::one();
    if (startFromZero) objTrans->SetLocalScale(Vector3::zero());
    // With base 1, scalingFact 1.2 and time 0.5 the object grows to 1.2 in 0.5 s and settles at 1
    // in another 0.1 s. The delay holds back the first stage alone, and an object started from
    // zero stays at zero during it.
    Tweens::Scale(objTrans, base * scalingFact, time).SetDelay(delay).OnComplete([objTrans, base, time, completed] {
        Tweens::Scale(objTrans, base, 0.2f * time).OnComplete(completed);
    });
}

void Extensions::PopDown(Transform* objTrans, float upScalingFact, float time, float delay, bool destroyOnDown,
                         bool disableOnDown, std::function<void()> completed) {
    if (!objTrans) return;
    // Stops earlier tweens first, so that they don't compete for the scale and the value read next
    // stays put until the swell begins.
    Tweens::Kill(objTrans);
    Vector3 current = objTrans->localScale();
    Activate(objTrans);
    // The two stages together take 1.2 x time after the delay: a time of 0.5 gives 0.1 s of
    // swelling and 0.5 s of shrinking.
    Tweens::Scale(objTrans, current * upScalingFact, 0.2f * time)
        .SetDelay(delay)
        .OnComplete([objTrans, time, destroyOnDown, disableOnDown, completed] {
            Tweens::Scale(objTrans, Vector3::zero(), time)
                .OnComplete([objTrans, destroyOnDown, disableOnDown, completed] {
                    // Done before the completion, so a callback that activates the object again
                    // has the last word. With destroyOnDown also set, the object stays active at
                    // scale zero.
                    if (disableOnDown && !destroyOnDown) objTrans->gameObject()->SetActive(false);
                    Call(completed);
                });
        });
}

void Extensions::PopUpY(Transform* objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                        bool startFromZero, std::function<void()> completed) {
    if (!objTrans) {
        Debug::LogWarning("Popup Object is null");
        return;
    }
    if (ModeState::displayingSplashScreen) {
        Vector3 s = objTrans->localScale();
        objTrans->SetLocalScale({s.x, 1.0f, s.z});
        Call(completed);
        if (!objTrans->gameObject()->activeInHierarchy()) {
            objTrans->gameObject()->SetActive(true);
            return;
        }
    }
    if (!keepOrigScale) Tweens::Kill(objTrans);
    // Taken before the height is zeroed below, as in PopUp; x and z are left as they are
    // throughout.
    float target = keepOrigScale ? objTrans->localScale().y : 1.0f;
    if (startFromZero) {
        Vector3 s = objTrans->localScale();
        objTrans->SetLocalScale({s.x, 0.0f, s.z});
    }
    Activate(objTrans);
    // A kept height of 2 with scalingFact 1.5 rises to 3 and returns to 2. The return lasts the
    // full time again, not a fifth of it as in PopUp.
    Tweens::ScaleY(objTrans, target * scalingFact, time)
        .SetDelay(delay)
        .OnComplete(
            [objTrans, target, time, completed] { Tweens::ScaleY(objTrans, target, time).OnComplete(completed); });
}

void Extensions::SimplePopUp(Transform* t, float scaleAffect, float scaleDuration, float delay) {
    if (!t) return;
    // scaleDuration covers both stages: 0.4 s is split into 0.3 s out and 0.1 s back. The end
    // scale is 1 whatever the object had before, and an inactive object is not activated.
    Tweens::Scale(t, Vector3::one() * scaleAffect, 0.75f * scaleDuration)
        .SetDelay(delay)
        .OnComplete([t, scaleDuration] { Tweens::Scale(t, Vector3::one(), 0.25f * scaleDuration); });
}

namespace {
// The running effect of an object that is still growing, or a new one: two effects on one
// object would each shrink it to nothing on their first frame and fight over its scale.
::PopUpEffect* EffectFor(Transform* t) {
    // An effect that has stopped growing is not restarted; the object gets a new component
    // instead.
    if (auto* running = t->gameObject()->GetComponent<::PopUpEffect>(); running && running->poppingUp()) return running;
    return t->gameObject()->AddComponent<::PopUpEffect>();
}
}  // namespace

void Extensions::PopUpEffect(Transform* transform, float duration, bool destroyOnComplete) {
    // The four overloads differ only in what they pass on to PopUp; a null transform is ignored
    // without a log line.
    if (transform) EffectFor(transform)->PopUp(duration, destroyOnComplete);
}

void Extensions::PopUpEffect(Transform* transform, float duration, std::function<void()> onPopUpComplete,
                             bool destroyOnComplete) {
    if (transform) EffectFor(transform)->PopUp(duration, std::move(onPopUpComplete), destroyOnComplete);
}

void Extensions::PopUpEffect(Transform* transform, float duration, AnimationCurve animationCurve,
                             bool destroyOnComplete) {
    if (transform) EffectFor(transform)->PopUp(duration, std::move(animationCurve), destroyOnComplete);
}

void Extensions::PopUpEffect(Transform* transform, float duration, AnimationCurve animationCurve,
                             std::function<void()> onPopUpComplete, bool destroyOnComplete) {
    if (transform)
        EffectFor(transform)->PopUp(duration, std::move(animationCurve), std::move(onPopUpComplete), destroyOnComplete);
}

void Extensions::SetWorldToCanvas(RectTransform* rectToSet, Vector3 locPos) {
    Camera* cam = Camera::main();
    if (!rectToSet || !cam) return;
    // Screen pixels to canvas units: the canvas spans the reference resolution.
    Vector3 screen = cam->WorldToScreenPoint(locPos);
    float scale = Canvas::scaleFactor();
    // The factor is a divisor below, so without a positive one the rectangle stays where it is.
    // With a factor of 2, pixel 600 lands at canvas unit 300.
    if (scale <= 0.0f) return;
    rectToSet->SetPosition({screen.x / scale, screen.y / scale, rectToSet->position().z});
}

bool Extensions::InCameraView(Vector3 pos) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vector3 v = cam->WorldToViewportPoint(pos);
    // The depth test is needed because a point behind the camera can still project to x and y
    // within range.
    return v.z > 0.0f && v.x >= 0.0f && v.x < 1.0f && v.y >= 0.0f && v.y < 1.0f;
}

bool Extensions::InCameraView(const Transform* obj) {
    // Tests the position alone, not the extent: a large object centred just off screen counts as
    // out of view.
    return obj && InCameraView(obj->position());
}

}  // namespace AddOns
