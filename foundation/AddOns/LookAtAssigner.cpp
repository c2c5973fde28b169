/*
 * Runs once per object: Awake schedules Assign by its registered name, and Assign sets the camera
 * as the constraint's single source and switches the constraint on.
 */
#include "foundation/AddOns/LookAtAssigner.h"

#include "engine/animation/LookAtConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"

LookAtAssigner::LookAtAssigner() {
    RegisterInvokable("Assign", [this] { Assign(); });
}

void LookAtAssigner::Awake() {
    Invoke("Assign", Random::Range(0.1f, 0.5f));
}

void LookAtAssigner::Assign() {
    auto* constraint = GetComponent<LookAtConstraint>();
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (!constraint)
        AddOns::Debugger::LogError("LookAtAssigner: " + gameObject()->name + " has no look-at constraint");
    else if (!camera)
        AddOns::Debugger::LogWarning("LookAtAssigner: no main camera to look at");
    else {
        constraint->SetSources({{camera->transform(), 1.0f}});
        constraint->SetConstraintActive(true);
    }
    // Reached from every branch, so a logged failure gets no second try and a camera that appears
    // later is not picked up.
    Object::Destroy(this);
}
