#pragma once
// Grows an object from nothing to its size along a keyframed curve, then removes itself
// (always: its first frame sets that). Added at run time by Extensions::PopUpEffect.

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class PopUpEffect : public Behaviour {
public:
    PopUpEffect();

    // Each form stores what it is given, then starts the growth unless one is running (a
    // running growth takes the new values without restarting).
    void PopUp(float duration, AnimationCurve animationCurve, std::function<void()> onPopUpComplete,
               bool destroyOnComplete);
    void PopUp(float duration, std::function<void()> onPopUpComplete, bool destroyOnComplete);
    void PopUp(float duration, AnimationCurve animationCurve, bool destroyOnComplete);
    void PopUp(float duration, bool destroyOnComplete);
    void PopUp();

    bool poppingUp() const { return _poppingUp; }

protected:
    void Start() override;
    void Update() override;

private:
    void Begin();

    AnimationCurve _scaleCurve;
    Vector3 _originalScale;
    Vector3 _maxScale;
    bool _poppingUp = false;
    bool _destroyOnComplete = false;
    float _startTime = 0.0f;
    float _bounceTime = 0.0f;
    std::function<void()> _onPopUpComplete;
};
