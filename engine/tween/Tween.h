#pragma once
// Tweens: values moved from where they are to a target over a time.
//
//   Tweens::Scale(t, Vector3::one() * 1.1f, 0.3f).SetDelay(0.1f).OnComplete([] { ... });
//
// A tween starts counting in the frame after the one it was made in (so its whole
// duration is seen), reads its start value when its delay has passed, and advances in
// the tweens phase of each frame on scaled time (unscaled on request). The default ease
// is OutQuad. Kill(target) stops a target's tweens without completing them unless asked;
// a tween whose target is destroyed dies silently. Loops: -1 forever.

#include <cstdint>
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Object;
class Transform;
class RectTransform;
class Image;
class Graphic;
class CanvasGroup;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

enum class LoopType { Restart, Yoyo };

// Eased progress for a linear progress t in 0..1.
float EaseValue(Ease ease, float t);

// A handle to a running tween; harmless once the tween has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : _id(id) {}

    bool IsActive() const;
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaledTime);
    // Ties the tween to an object: it dies with it and Kill(target) reaches it.
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    uint64_t id() const { return _id; }

private:
    uint64_t _id = 0;
};

class Tweens {
public:
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween MoveLocal(Transform* t, Vector3 to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    // Along the shortest way to the rotation of those Euler angles.
    static Tween Rotate(Transform* t, Vector3 eulerTo, float duration);
    static Tween LocalRotate(Transform* t, Vector3 eulerTo, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3::one() * to, duration); }
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween AnchorPos(RectTransform* t, Vector2 to, float duration);
    static Tween Fill(Image* image, float to, float duration);
    static Tween ColorTo(Graphic* graphic, Color to, float duration);
    static Tween Fade(Graphic* graphic, float alpha, float duration);
    static Tween Fade(CanvasGroup* group, float alpha, float duration);
    // A float from one value to another; onStep receives each value.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onStep);

    // Returns how many were stopped.
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
    static int activeCount();
};
