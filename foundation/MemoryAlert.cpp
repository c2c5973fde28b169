/*
 * Counts low-memory notifications between Start and OnDestroy. OnLowMemory gives up race visuals
 * at set counts, then reports, then frees memory.
 */
#include "foundation/MemoryAlert.h"

#include "engine/platform/Application.h"
#include "engine/platform/Profiler.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AnalyticsSink.h"
#include "foundation/ModeState.h"

namespace {
constexpr int kParticlesOffAt = 1;
constexpr int kBackgroundsOffAt = 3;
// Past this many the reports would only repeat themselves.
constexpr int kReportedNotifications = 20;
constexpr float kBytesPerMegabyte = 1048576.0f;
}  // namespace

void MemoryAlert::Start() {
    Application::lowMemory().Add(this, &MemoryAlert::OnLowMemory);
}

// Must undo the Start subscription with the same object and method, or a notification could reach
// a destroyed component.
void MemoryAlert::OnDestroy() {
    Application::lowMemory().Remove(this, &MemoryAlert::OnLowMemory);
}

void MemoryAlert::OnLowMemory() {
    // Counted before the tests, so the first notification is 1 and matches kParticlesOffAt;
    // testing for equality makes each switch-off a single attempt.
    ++_count;
    // Without a race there are no particles or backgrounds to give up; the rest still runs.
    if (_count == kParticlesOffAt && !RaceView().TurnOffParticles())
        AddOns::Debugger::LogWarning("MemoryAlert: no race controller to turn the particles off");
    if (_count == kBackgroundsOffAt && !RaceView().TurnOffBackgrounds())
        AddOns::Debugger::LogWarning("MemoryAlert: no race controller to turn the backgrounds off");
    if (_count <= kReportedNotifications) {
        // Read before the release below, so the figures show memory at the time of the alert;
        // 268435456 bytes are sent as 256.
        const AnalyticsParameters parameters = {
            {"count", _count},
            {"allocatedRam", static_cast<float>(Profiler::GetTotalAllocatedMemoryLong()) / kBytesPerMegabyte},
            {"reservedRam", static_cast<float>(Profiler::GetTotalReservedMemoryLong()) / kBytesPerMegabyte},
        };
        if (!AnalyticsSink().TrackEvent("LowMemoryDetected", parameters))
            AddOns::Debugger::LogWarning("MemoryAlert: no event tracker to report the low memory");
    }
    Resources::UnloadUnusedAssets();
    GarbageCollector::Collect();
}
