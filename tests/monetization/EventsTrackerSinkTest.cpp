// The event tracker as the foundation's analytics sink: the foundation's reports reach the
// tracker while it exists, and say they went nowhere when it does not.

#include "tests/monetization/MonetizationFixture.h"

#include "foundation/AnalyticsSink.h"
#include "foundation/MemoryAlert.h"

namespace {

// Checks that the free function object AnalyticsSink() hands an event to the tracker the fixture
// built, and that its return value tells whether a tracker was there to take it. Delivery is
// observed through the tracker's own log, so both tests switch showLogsOnDevice on and look for a
// line that spells out the parameters in the order they were given.
class EventsTrackerSinkTest : public MonetizationFixture {};

TEST_F(EventsTrackerSinkTest, ReportsReachTheTrackerOnlyWhileItExists) {
    const AnalyticsParameters parameters = {{"count", 2}, {"allocatedRam", 310.5f}};
    EXPECT_FALSE(AnalyticsSink().TrackEvent("LowMemoryDetected", parameters)) << "no tracker yet";

    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.eventsSdkType = static_cast<vm::EventsTracking::EventsTrackerSDKType>(3);
        s.showLogsOnDevice = true;
    });
    EXPECT_TRUE(AnalyticsSink().TrackEvent("LowMemoryDetected", parameters));
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "EventsTracker: EventLogged(GoogleAnalytics):LowMemoryDetected with properties: "
                             "{count : 2, allocatedRam : 310.5}"));

    Object::Destroy(objs.eventsTracker->gameObject());
    // Destroy is followed by a frame so that the removal has taken effect before the sink is asked
    // again.
    StepFrames(1);
    EXPECT_FALSE(AnalyticsSink().TrackEvent("LowMemoryDetected", parameters)) << "the tracker is gone";
}

TEST_F(EventsTrackerSinkTest, TheLowMemoryReportCarriesTheCountAndTheMemoryInMegabytes) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.eventsSdkType = static_cast<vm::EventsTracking::EventsTrackerSDKType>(3);
        s.showLogsOnDevice = true;
    });
    // The sizes go in as bytes: 3 << 20 is 3 MB and 13 << 19 is 6.5 MB, a half that shows the
    // report keeps fractions.
    Profiler::SetMemoryForTests(3 << 20, 13 << 19);
    GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();
    StepFrames(1);
    Application::SimulateLowMemory();
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "EventsTracker: EventLogged(GoogleAnalytics):LowMemoryDetected with properties: "
                             "{count : 1, allocatedRam : 3, reservedRam : 6.5}"));
}

}  // namespace
