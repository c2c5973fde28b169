#include "park/Animation/PropTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {
void SetAll(std::vector<Ref<GameObject>>& objects, bool active, bool onlyChanging) {
    for (Ref<GameObject>& ref : objects)
        if (GameObject* go = ref.Get(); go && (!onlyChanging || go->activeSelf() != active)) go->SetActive(active);
}
}  // namespace

void PropData::ShowProp() {
    propState = PropState::Show;
    propTimerT = 0.0f;
    SetAll(prop, false, true);
}

void PropData::HideProp() {
    propState = PropState::Hide;
    propTimerT = 0.0f;
    SetAll(prop, true, true);
}

bool PropData::Step(float dt) {
    if (propState == PropState::Off) return false;
    if (propTimerT < 1.0f) {
        const float time = propState == PropState::Show ? propAppearingTimer : propDisappearingTimer;
        // A time of 0 (or less) is over at once rather than a division by it.
        propTimerT = time > 0.0f ? propTimerT + dt / time : 1.0f;
        return false;
    }
    SetAll(prop, propState == PropState::Show, false);
    propState = PropState::Off;
    propTimerT = 0.0f;
    return true;
}

void PropTrigger::ShowProp(PropType propType) {
    for (size_t i = 0; i < propData.size(); ++i) {
        PropData& entry = propData[i];
        if (entry.propType != propType || entry.propState == PropState::Show) continue;
        if (entry.propState == PropState::Off) propDataIndex = static_cast<int>(i);
        entry.ShowProp();
    }
}

void PropTrigger::HideProp(PropType propType) {
    for (size_t i = 0; i < propData.size(); ++i) {
        PropData& entry = propData[i];
        if (entry.propType != propType || entry.propState == PropState::Hide) continue;
        if (entry.propState == PropState::Off) propDataIndex = static_cast<int>(i);
        entry.HideProp();
    }
}

void PropTrigger::Update() {
    // Every running entry takes its own step: an entry turned round after another one
    // started would otherwise wait for good on a timer that has moved on.
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < propData.size(); ++i)
        if (propData[i].Step(dt) && propDataIndex == static_cast<int>(i)) propDataIndex = -1;
}
