/*
 * Constraints enter a shared list of object ids in OnEnable and leave it in OnDisable; the first
 * to be enabled also installs one hook in the Animators phase. That hook walks the list in
 * enabling order, so a later constraint sees the transforms as earlier ones left them. Evaluate
 * does the turning, and the source methods only edit the list it reads.
 */
#include "engine/animation/LookAtConstraint.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace {
struct ConstraintSystem {
    std::vector<ObjectId> enabled;  // in the order they were enabled
    bool hooked = false;
};
ConstraintSystem& Sys() {
    static ConstraintSystem s;
    return s;
}
// Clearing `hooked` along with the list makes the next OnEnable install the phase hook again.
StaticReset resetConstraints([] { Sys() = ConstraintSystem{}; });

void RunConstraints() {
    // By index: evaluating a constraint never enables or disables another, and a frame
    // in play allocates nothing.
    const auto& ids = Sys().enabled;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The cast relies on OnEnable below being the one place that adds ids; an id that resolves
        // to nothing is skipped.
        auto* c = static_cast<LookAtConstraint*>(Object::Resolve(ids[i]));
        if (c && c->isActiveAndEnabled() && c->constraintActive())
            World::Get().SafeCall(c, "LookAtConstraint", [c] { c->Evaluate(); });
    }
}

bool ValidIndex(int index, size_t count, const char* operation) {
    if (index >= 0 && static_cast<size_t>(index) < count) return true;
    Debug::LogError(std::string("LookAtConstraint.") + operation + ": no source at index " + std::to_string(index));
    return false;
}
}  // namespace

int LookAtConstraint::AddSource(ConstraintSource source) {
    _sources.push_back(std::move(source));
    return static_cast<int>(_sources.size()) - 1;
}

// Later sources move down one place: after removing index 1 of three, the old index 2 is 1, so
// indices kept from AddSource may need adjusting.
void LookAtConstraint::RemoveSource(int index) {
    if (ValidIndex(index, _sources.size(), "RemoveSource")) _sources.erase(_sources.begin() + index);
}

ConstraintSource LookAtConstraint::GetSource(int index) const {
    return ValidIndex(index, _sources.size(), "GetSource") ? _sources[static_cast<size_t>(index)] : ConstraintSource{};
}

void LookAtConstraint::SetSource(int index, ConstraintSource source) {
    if (ValidIndex(index, _sources.size(), "SetSource")) _sources[static_cast<size_t>(index)] = std::move(source);
}

void LookAtConstraint::SetSources(std::vector<ConstraintSource> sources) {
    _sources = std::move(sources);
}

void LookAtConstraint::OnEnable() {
    ConstraintSystem& s = Sys();
    if (!s.hooked) {
        Engine::AddPhaseHook(EnginePhase::Animators, RunConstraints);
        s.hooked = true;
    }
    s.enabled.push_back(id());
}

void LookAtConstraint::OnDisable() {
    auto& v = Sys().enabled;
    v.erase(std::remove(v.begin(), v.end(), id()), v.end());
}

void LookAtConstraint::Evaluate() {
    Vector3 sum;
    float total = 0.0f;
    for (const ConstraintSource& s : _sources) {
        const Transform* t = s.sourceTransform.Get();
        // Negative weights are dropped too, so `total` is a sum of positive weights and the
        // division below cannot be by zero.
        if (!t || s.weight <= 0.0f) continue;
        sum += t->position() * s.weight;
        total += s.weight;
    }
    if (total <= 0.0f) return;
    Transform* self = transform();
    // Only the ratio of weights matters: sources at x = 0 with weight 1 and x = 4 with weight 3
    // give 12 / 4 = 3.
    const Vector3 direction = sum / total - self->position();
    // Nearer than about 0.00001 units there is no usable direction, so the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    // Multiplied on the right, the roll turns about the look's own forward axis and leaves the aim
    // unchanged.
    const Quaternion look = Quaternion::LookRotation(direction) * Quaternion::AngleAxis(roll, Vector3::forward());
    self->SetRotation(Quaternion::Slerp(self->rotation(), look, Mathf::Clamp01(weight)));
}
