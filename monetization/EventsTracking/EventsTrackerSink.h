#pragma once
// The event tracker as the foundation's analytics sink: the foundation's reports go to
// `EventsTracker::Instance` while it exists.

#include "foundation/AnalyticsSink.h"

namespace VantrelMonetization::EventsTracking {

class EventsTrackerSink final : public IAnalyticsSink {
public:
    static void Register();
    bool TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) const override;
};

}  // namespace VantrelMonetization::EventsTracking
