#pragma once
// A bumpy stretch of road that the road roller flattens as it rolls over it: the road's
// flattening blend follows the roller's way towards the end of the stretch until 30 %,
// then eases the rest of the way to flat.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

class RollerRoadHandler : public Behaviour {
public:
    // The end of the bumpy stretch.
    Ref<Transform> endPoint;
    Ref<SkinnedMeshRenderer> _roadRoller;
    float totalDistance = 0.0f;
    // 0 (bumpy) to 100 (flat).
    float shapeBlending = 0.0f;

    static constexpr float kLength = 9.38f;
    static constexpr float kFollowUntil = 30.0f;
    static constexpr float kEaseTime = 0.3f;

protected:
    void Start() override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void Apply();
    Tween _ease;
};
