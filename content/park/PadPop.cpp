/*
 * Scales a pad's look and label up from nothing and back down when its animator enters the
 * matching state. Controller makes the one state machine the pads share; its clip events carry the
 * names that Awake registers, and those handlers start the tweens. A tween's length comes from the
 * component's own fields, not from the state, so the two have to be kept in step by hand.
 */
#include "content/park/PadPop.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {
void Grow(Transform* t, float time) {
    if (!t) return;
    // A shrink still running on this transform would fight the growth over the same scale, so it
    // is ended first.
    Tweens::Kill(t);
    t->SetLocalScale(Vector3::zero());
    Tweens::Scale(t, 1.0f, time).SetEase(Ease::OutBack).SetTarget(t);
}

// Starts from the scale the transform has now, so a pop-out that cuts into a pop-in carries on
// from the size reached.
void Shrink(Transform* t, float time) {
    if (!t) return;
    Tweens::Kill(t);
    Tweens::Scale(t, 0.0f, time).SetEase(Ease::InBack).SetTarget(t);
}
}  // namespace

AnimatorControllerRef PadPop::Controller() {
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "PadCanvas";
        c->parameters = {{"PopUp", AnimatorControllerParameterType::Trigger},
                         {"PopDown", AnimatorControllerParameterType::Trigger}};
        AnimatorLayerDef layer;
        layer.name = "Base Layer";
        layer.defaultState = "Hidden";
        layer.states = {{"Hidden", 1.0f, true, 1.0f, {}},
                        {"PoppingUp", 0.35f, false, 1.0f, {{0.0f, "PopIn"}}},
                        {"Shown", 1.0f, true, 1.0f, {}},
                        {"PoppingDown", 0.3f, false, 1.0f, {{0.0f, "PopOut"}}}};
        AnimatorTransitionDef up;
        up.to = "PoppingUp";
        up.conditions = {{AnimatorCondition::Mode::If, "PopUp", 0.0f}};
        AnimatorTransitionDef down;
        down.to = "PoppingDown";
        down.conditions = {{AnimatorCondition::Mode::If, "PopDown", 0.0f}};
        AnimatorTransitionDef shown;
        shown.from = "PoppingUp";
        shown.to = "Shown";
        shown.hasExitTime = true;
        AnimatorTransitionDef hidden;
        hidden.from = "PoppingDown";
        hidden.to = "Hidden";
        hidden.hasExitTime = true;
        layer.transitions = {up, down, shown, hidden};
        c->layers = {layer};
        return AnimatorControllerRef(c);
    }();
    return controller;
}

void PadPop::Awake() {
    // The names must match the clip events in Controller letter for letter, or the states would
    // play without moving the pad.
    RegisterInvokable("PopIn", [this] { PopIn(); });
    RegisterInvokable("PopOut", [this] { PopOut(); });
}

void PadPop::PopIn() {
    Grow(look.Get(), popInTime);
    Grow(label.Get(), popInTime);
}

void PadPop::PopOut() {
    Shrink(look.Get(), popOutTime);
    Shrink(label.Get(), popOutTime);
}
