#pragma once
// The on-screen memory figures: what the engine has allocated and reserved, in megabytes,
// every two seconds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class MemoryProfilerDisplay : public Behaviour {
public:
    static Ref<MemoryProfilerDisplay> Instance;  // nothing sets it

    MemoryProfilerDisplay();

    Ref<Text> myText;
    float m_allocatedRam = 0.0f;
    float m_reservedRam = 0.0f;

    void UpdateMemory();

protected:
    void Awake() override;
    void Start() override;
};
