/*
 * Registers a callback per cue on waking; it holds copies of the cue's type and show flag.
 */
#include "content/park/PropClipEvents.h"

void PropClipEvents::Awake() {
    for (const Cue& cue : cues)
        RegisterInvokable(cue.eventName, [this, type = cue.propType, show = cue.show] {
            if (PropTrigger* p = props.Get()) show ? p->ShowProp(type) : p->HideProp(type);
        });
}
