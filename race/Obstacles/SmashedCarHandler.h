#pragma once
// A wrecked car on the road that the deployed monster truck crushes flat as it drives
// over it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

class SmashedCarHandler : public Behaviour {
public:
    Ref<SkinnedMeshRenderer> _smashedCar;
    float shapeBlending = 0.0f;
    Ref<MeshCollider> _meshCollider;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
    bool _isSmashed = false;
    // The last car of its group: the crushing sound ends after it.
    bool _isLast = false;

    static constexpr float kCrushTime = 0.5f;
    static constexpr float kSoundTail = 0.4f;

    SmashedCarHandler();
    void CallSmashCar();

protected:
    void Start() override;
    void OnCollisionStay(const Collision& collision) override;
};
