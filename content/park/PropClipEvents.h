#pragma once
// Passes a figure's clip events to its hand props: each named event shows or hides the
// props of one type on the PropTrigger of the same object.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "park/Animation/PropTrigger.h"

class PropClipEvents : public Behaviour {
public:
    struct Cue {
        std::string eventName;
        PropType propType = PropType::Clipboard;
        bool show = true;
    };

    // [settings]
    Ref<PropTrigger> props;
    std::vector<Cue> cues;

protected:
    void Awake() override;
};
