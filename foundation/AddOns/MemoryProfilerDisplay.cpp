/*
 * Samples the profiler on a repeating invoke, converts bytes to megabytes and writes both figures
 * to the Text found on the same object in Awake.
 */
#include "foundation/AddOns/MemoryProfilerDisplay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/platform/Profiler.h"

Ref<MemoryProfilerDisplay> MemoryProfilerDisplay::Instance;

namespace {
constexpr float kUpdatePeriod = 2.0f;
constexpr float kBytesPerMegabyte = 1048576.0f;
StaticReset resetMemoryDisplay([] { MemoryProfilerDisplay::Instance = nullptr; });

// Half to even, as the display rounds.
long long Rounded(float megabytes) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(megabytes);
}
}  // namespace

MemoryProfilerDisplay::MemoryProfilerDisplay() {
    RegisterInvokable("UpdateMemory", [this] { UpdateMemory(); });
}

void MemoryProfilerDisplay::Awake() {
    myText = GetComponent<Text>();
}

void MemoryProfilerDisplay::Start() {
    InvokeRepeating("UpdateMemory", 0.0f, kUpdatePeriod);
}

void MemoryProfilerDisplay::UpdateMemory() {
    // Converted to float before the division so the fraction survives until Rounded: 1572864 bytes
    // are 1.5 and show as 2.
    m_allocatedRam = static_cast<float>(Profiler::GetTotalAllocatedMemoryLong()) / kBytesPerMegabyte;
    m_reservedRam = static_cast<float>(Profiler::GetTotalReservedMemoryLong()) / kBytesPerMegabyte;
    if (Text* label = myText.Get())
        label->SetText(
            text::Format("Allocated: {0}MBs \nReserved: {1}MBs", Rounded(m_allocatedRam), Rounded(m_reservedRam)));
}
