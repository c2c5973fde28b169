#pragma once
// Hand props (a clipboard, a tray, a coffee, ...) that appear or disappear a moment after
// the figure's clip or the scene asks for them: each entry keeps its objects as they were
// for its appearing or disappearing time, then shows or hides them all.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameObject;

enum class PropType {
    Clipboard = 0,
    Tray = 1,
    Coffee = 2,
    Pizza = 3,
    CupcakeRight = 4,
    CupcakeLeft = 5,
    Milk = 6,
    SodaCan = 7,
    Chalk = 8,
    Spoon = 9,
    Pen = 10,
    Cupcake = 11,
};

enum class PropState { Off = 0, Show = 1, Hide = 2 };

struct PropData {
    // [settings]
    PropType propType = PropType::Clipboard;
    std::vector<Ref<GameObject>> prop;
    float propAppearingTimer = 0.0f;     // seconds
    float propDisappearingTimer = 0.0f;  // seconds
    // [state]
    PropState propState = PropState::Off;
    float propTimerT = 0.0f;  // 0..1

    // Start a show (the objects hidden until the time is up) or a hide (shown until then).
    void ShowProp();
    void HideProp();
    // Advances a running show or hide by dt; true on the step that completes it (the
    // entry is back to Off).
    bool Step(float dt);
};

class PropTrigger : public Behaviour {
public:
    // [settings]
    std::vector<PropData> propData;
    // The entry last started from Off while it runs; -1 when none.
    int propDataIndex = -1;

    // Every entry of the type: one that is off starts, one running the other way turns
    // round with fresh progress, one already going that way is left alone.
    void ShowProp(PropType propType);
    void HideProp(PropType propType);

protected:
    void Update() override;
};
