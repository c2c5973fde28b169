#pragma once
// Turns its object's forward towards the weighted mean of its sources' positions. The
// constraints are evaluated after the animators and before LateUpdate, every frame while
// the constraint is active and its behaviour enabled; `weight` blends from the object's
// own rotation (0) to the full look-at (1). Sources that are gone or weigh nothing are
// left out; with none left the rotation is untouched.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

class LookAtConstraint : public Behaviour {
public:
    float weight = 1.0f;
    // Degrees about the look direction.
    float roll = 0.0f;

    bool constraintActive() const { return _active; }
    void SetConstraintActive(bool value) { _active = value; }

    int sourceCount() const { return static_cast<int>(_sources.size()); }
    // Returns the new source's index.
    int AddSource(ConstraintSource source);
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, ConstraintSource source);
    void SetSources(std::vector<ConstraintSource> sources);

    // Engine side: applies the constraint once.
    void Evaluate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _active = false;
    std::vector<ConstraintSource> _sources;
};
