/*
 * Animates values over time. A maker stores a record with a starter, and a hook on the Tweens
 * phase steps the records in creation order. The starter runs late, after any delay or on a
 * completing kill; it reads the starting value and returns the applier, which then receives the
 * eased progress. Handles hold an id and look the record up at each call, so a handle to an ended
 * tween does nothing. Ended records are only marked dead and are swept after the pass, which lets
 * callbacks kill or create tweens meanwhile.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
using Applier = std::function<void(float)>;
using Starter = std::function<Applier()>;

struct TweenRec {
    uint64_t id = 0;
    // An id instead of a pointer, so that a destroyed target can be noticed before the applier
    // touches it.
    ObjectId target;
    bool hasTarget = false;
    Starter starter;
    Applier apply;
    float duration = 0.0f;
    float delay = 0.0f;
    // Seconds since the delay ended, across all loops; it is not reset at each cycle.
    float elapsed = 0.0f;
    bool started = false;
    // The pass skips the tween while the frame count still equals this.
    int createdFrame = 0;
    Ease ease = Ease::OutQuad;
    bool useCurve = false;
    AnimationCurve curve;
    // -1 repeats without end; otherwise at least 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    // Hides the record from Find at once, though it stays in the list until the next sweep.
    bool dead = false;
};

struct TweenSystem {
    std::vector<std::unique_ptr<TweenRec>> tweens;  // creation order
    // Starts at 1, since Find takes 0 to mean no tween.
    uint64_t nextId = 1;
    bool hooked = false;
};
TweenSystem& Sys() {
    static TweenSystem s;
    return s;
}
// Replacing the whole state also clears hooked, so the next tween made adds the phase hook again.
StaticReset resetTweens([] { Sys() = TweenSystem{}; });

TweenRec* Find(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& t : Sys().tweens)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

// The result may leave 0..1, as the Back eases do, which is why the appliers interpolate without
// clamping.
float Shape(const TweenRec& r, float p) {
    return r.useCurve ? r.curve.Evaluate(p) : EaseValue(r.ease, p);
}

// Linear progress of the tween now, and whether it has ended.
float Progress(const TweenRec& r, bool& finished) {
    finished = false;
    // Without a duration the tween ends on its first step, even when its loops are endless. An
    // even number of Yoyo loops finishes where it began: 2 loops give 0, 3 give 1.
    if (r.duration <= 0.0f) {
        finished = true;
        return (r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0) ? 0.0f : 1.0f;
    }
    // The tolerance lets a sum of frame times that falls a hair short of the end count as the end.
    if (r.loops > 0 && r.elapsed >= r.duration * static_cast<float>(r.loops) - 1e-6f) {
        finished = true;
        return (r.loopType == LoopType::Yoyo && r.loops % 2 == 0) ? 0.0f : 1.0f;
    }
    // With a duration of 2 and 2.5 seconds elapsed, cycle is 1 and p is 0.25; Yoyo runs odd cycles
    // backwards and makes that 0.75.
    float cycle = std::floor(r.elapsed / r.duration);
    float p = (r.elapsed - cycle * r.duration) / r.duration;
    if (r.loopType == LoopType::Yoyo && static_cast<long>(cycle) % 2 == 1) p = 1.0f - p;
    return Mathf::Clamp01(p);
}

// Puts a tween at its end for a completing kill. One that has not been stepped yet is started
// first, as there is no applier before that.
void Finish(TweenRec& r) {
    if (!r.started) {
        r.apply = r.starter();
        r.started = true;
    }
    bool finished;
    r.elapsed = r.loops > 0 ? r.duration * static_cast<float>(r.loops) : r.duration;
    float p = Progress(r, finished);
    if (r.apply) r.apply(Shape(r, p));
}

void RunTweens() {
    TweenSystem& s = Sys();
    const size_t count = s.tweens.size();  // tweens made during this pass start next frame
    const int frame = Time::frameCount();
    for (size_t i = 0; i < count && i < s.tweens.size(); ++i) {
        // This pointer stays good when a callback adds tweens, because a growing vector moves only
        // the owning pointers.
        TweenRec* r = s.tweens[i].get();
        if (r->dead) continue;
        // The appliers hold raw pointers to the target, so this check has to come before they run.
        // A tween that loses its target ends without calling OnComplete.
        if (r->hasTarget && !Object::Resolve(r->target)) {
            r->dead = true;
            continue;
        }
        if (r->createdFrame == frame) continue;
        float dt = r->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (r->delay > 0.0f) {
            r->delay -= dt;
            if (r->delay > 0.0f) continue;
            // The part of the frame beyond the delay is passed on: with 0.01 left and a frame of
            // 0.03, the tween advances by 0.02.
            dt = -r->delay;
            r->delay = 0.0f;
        }
        if (!r->started) {
            // Starting here, not in the maker, means the tween sets off from the value found when
            // the delay ends.
            r->apply = r->starter();
            r->started = true;
        }
        r->elapsed += dt;
        bool finished;
        float p = Progress(*r, finished);
        if (r->apply) World::Get().SafeCall(nullptr, "tween", [&] { r->apply(Shape(*r, p)); });
        if (r->onUpdate) World::Get().SafeCall(nullptr, "tween OnUpdate", [&] { r->onUpdate(); });
        // The applier or OnUpdate may have killed this tween, in which case Kill has already dealt
        // with its completion.
        if (finished && !r->dead) {
            // Set before the callback, so that inside it the handle is no longer active and a Kill
            // does nothing.
            r->dead = true;
            if (r->onComplete) {
                auto done = std::move(r->onComplete);
                World::Get().SafeCall(nullptr, "tween OnComplete", done);
            }
        }
    }
    auto& v = s.tweens;
    // Erasing during the loop would shift the indices, so the dead are removed once it is over.
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& t) { return t->dead; }), v.end());
}

// Only the target's id is taken here; its values are read later by the starter. A null target
// gives a tween tied to no object.
Tween Make(const Object* target, float duration, Starter starter) {
    TweenSystem& s = Sys();
    // A single hook serves all tweens, so it is added with the first one.
    if (!s.hooked) {
        Engine::AddPhaseHook(EnginePhase::Tweens, RunTweens);
        s.hooked = true;
    }
    auto r = std::make_unique<TweenRec>();
    r->id = s.nextId++;
    if (target) {
        r->target = target->id();
        r->hasTarget = true;
    }
    r->duration = duration;
    r->starter = std::move(starter);
    r->createdFrame = Time::frameCount();
    Tween handle(r->id);
    s.tweens.push_back(std::move(r));
    return handle;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// Each curve runs from 0 at t = 0 to 1 at t = 1, up to rounding; the Back curves go outside that
// range on the way.
float EaseValue(Ease ease, float t) {
    // c1 sets how far the Back curves overshoot. With c3 = c1 + 1, InBack comes to c3 - c1 = 1 at
    // the end.
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
        // Four parabolas of equal steepness, each shifted and raised so that they meet at 1. At t
        // = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1.0f / d1) return n1 * t * t;
            if (t < 2.0f / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    // Reached only by a value that matches no case, which then eases linearly.
    return t;
}

// [handle]

bool Tween::IsActive() const {
    return Find(_id) != nullptr;
}

// Replaces whatever is left of an earlier delay. On a tween already under way it holds the value
// where it is until the new delay has passed.
Tween& Tween::SetDelay(float seconds) {
    if (TweenRec* r = Find(_id)) r->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (TweenRec* r = Find(_id)) {
        r->ease = ease;
        // Ease and curve exclude each other; the later call wins.
        r->useCurve = false;
    }
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    if (TweenRec* r = Find(_id)) {
        r->curve = std::move(curve);
        r->useCurve = true;
    }
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRec* r = Find(_id)) {
        // Any negative count becomes -1 and 0 is raised to 1, so Progress can tell endless loops
        // by the sign alone.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenRec* r = Find(_id)) r->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    // This changes which object the tween dies with and which Kill finds it by. The object being
    // animated stays the one its maker captured.
    if (TweenRec* r = Find(_id)) {
        r->hasTarget = target != nullptr;
        r->target = target ? target->id() : ObjectId{};
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenRec* r = Find(_id)) r->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenRec* r = Find(_id)) r->onUpdate = std::move(fn);
    return *this;
}
void Tween::Kill(bool complete) {
    TweenRec* r = Find(_id);
    if (!r) return;
    // Marked first, so a further Kill from the applier or from OnComplete finds nothing and cannot
    // recurse.
    r->dead = true;
    if (!complete) return;
    // The final value is written only while the target exists, or when there is none; OnComplete
    // runs in either case.
    if (!r->hasTarget || Object::Resolve(r->target)) Finish(*r);
    if (r->onComplete) {
        auto done = std::move(r->onComplete);
        World::Get().SafeCall(nullptr, "tween OnComplete", done);
    }
}

// [makers]

namespace {
// A tween of one axis of a transform's vector (its position or scale); the other axes
// stay as they are at each step.
Tween AxisTween(Transform* t, float Vector3::*axis, float to, float duration, Vector3 (*get)(const Transform&),
                void (*set)(Transform&, Vector3)) {
    // The member pointer picks the axis and the two functions pick position or scale, so one body
    // serves all the single-axis makers.
    return Make(t, duration, [t, axis, to, get, set]() -> Applier {
        float from = get(*t).*axis;
        return [t, axis, from, to, get, set](float e) {
            // Read afresh at each step, so that MoveX and MoveY can run together on one transform
            // without undoing each other.
            Vector3 v = get(*t);
            v.*axis = Lerp(from, to, e);
            set(*t, v);
        };
    });
}
Vector3 PositionOf(const Transform& t) {
    return t.position();
}
void SetPositionOf(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
Vector3 ScaleOf(const Transform& t) {
    return t.localScale();
}
void SetScaleOf(Transform& t, Vector3 v) {
    t.SetLocalScale(v);
}
}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    return Make(t, duration, [t, to]() -> Applier {
        Vector3 from = t->position();
        return [t, from, to](float e) { t->SetPosition(Lerp(from, to, e)); };
    });
}
Tween Tweens::MoveLocal(Transform* t, Vector3 to, float duration) {
    return Make(t, duration, [t, to]() -> Applier {
        Vector3 from = t->localPosition();
        return [t, from, to](float e) { t->SetLocalPosition(Lerp(from, to, e)); };
    });
}
Tween Tweens::MoveX(Transform* t, float to, float duration) {
    return AxisTween(t, &Vector3::x, to, duration, PositionOf, SetPositionOf);
}
Tween Tweens::MoveY(Transform* t, float to, float duration) {
    return AxisTween(t, &Vector3::y, to, duration, PositionOf, SetPositionOf);
}
Tween Tweens::MoveZ(Transform* t, float to, float duration) {
    return AxisTween(t, &Vector3::z, to, duration, PositionOf, SetPositionOf);
}
Tween Tweens::Rotate(Transform* t, Vector3 eulerTo, float duration) {
    return Make(t, duration, [t, eulerTo]() -> Applier {
        // Only the final orientation is kept, not the number of turns: an angle of 370 ends facing
        // as 10 does.
        Quaternion from = t->rotation(), to = Quaternion::Euler(eulerTo);
        return [t, from, to](float e) { t->SetRotation(Quaternion::SlerpUnclamped(from, to, e)); };
    });
}
Tween Tweens::LocalRotate(Transform* t, Vector3 eulerTo, float duration) {
    return Make(t, duration, [t, eulerTo]() -> Applier {
        Quaternion from = t->localRotation(), to = Quaternion::Euler(eulerTo);
        return [t, from, to](float e) { t->SetLocalRotation(Quaternion::SlerpUnclamped(from, to, e)); };
    });
}
Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return Make(t, duration, [t, to]() -> Applier {
        Vector3 from = t->localScale();
        return [t, from, to](float e) { t->SetLocalScale(Lerp(from, to, e)); };
    });
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
    return AxisTween(t, &Vector3::y, to, duration, ScaleOf, SetScaleOf);
}
Tween Tweens::AnchorPos(RectTransform* t, Vector2 to, float duration) {
    return Make(t, duration, [t, to]() -> Applier {
        Vector2 from = t->anchoredPosition();
        return [t, from, to](float e) { t->SetAnchoredPosition({Lerp(from.x, to.x, e), Lerp(from.y, to.y, e)}); };
    });
}
Tween Tweens::Fill(Image* image, float to, float duration) {
    return Make(image, duration, [image, to]() -> Applier {
        float from = image->fillAmount();
        return [image, from, to](float e) { image->SetFillAmount(Lerp(from, to, e)); };
    });
}
Tween Tweens::ColorTo(Graphic* graphic, Color to, float duration) {
    return Make(graphic, duration, [graphic, to]() -> Applier {
        Color from = graphic->color;
        return [graphic, from, to](float e) {
            // Alpha is written too. If a Fade runs on the same graphic, the tween made later is
            // stepped last and its alpha stands.
            graphic->color = {Lerp(from.r, to.r, e), Lerp(from.g, to.g, e), Lerp(from.b, to.b, e),
                              Lerp(from.a, to.a, e)};
        };
    });
}
Tween Tweens::Fade(Graphic* graphic, float alpha, float duration) {
    return Make(graphic, duration, [graphic, alpha]() -> Applier {
        float from = graphic->color.a;
        return [graphic, from, alpha](float e) { graphic->color.a = Lerp(from, alpha, e); };
    });
}
Tween Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Make(group, duration, [group, alpha]() -> Applier {
        float from = group->alpha;
        return [group, from, alpha](float e) { group->alpha = Lerp(from, alpha, e); };
    });
}
// With no target, this is not found by Kill or IsTweening and does not end with any object, unless
// SetTarget ties it to one.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onStep) {
    return Make(nullptr, duration, [from, to, onStep]() -> Applier {
        return [from, to, onStep](float e) {
            if (onStep) onStep(Lerp(from, to, e));
        };
    });
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    ObjectId id = target->id();
    // Ids are gathered before anything is killed, because a completion that adds a tween could
    // reallocate the list in mid-iteration.
    std::vector<uint64_t> ids;
    for (auto& t : Sys().tweens)
        if (!t->dead && t->hasTarget && t->target == id) ids.push_back(t->id);
    // Completions may start new tweens on the same target; those live on.
    for (uint64_t i : ids)
        Tween(i).Kill(complete);
    return static_cast<int>(ids.size());
}

// A tween still waiting out its delay counts as well.
bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    for (auto& t : Sys().tweens)
        if (!t->dead && t->hasTarget && t->target == target->id()) return true;
    return false;
}

int Tweens::activeCount() {
    // Counted one by one, since the list may still hold dead records that await the sweep.
    int n = 0;
    for (auto& t : Sys().tweens)
        n += !t->dead;
    return n;
}
