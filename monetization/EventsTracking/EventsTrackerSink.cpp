/*
 * Copies every reported parameter into an EventDictionary and hands that, with the event name, to
 * the live tracker. The returned bool tells the caller whether there was a tracker to take the
 * event.
 */
#include "monetization/EventsTracking/EventsTrackerSink.h"

#include <string>

#include "monetization/EventsTracking/EventsTracker.h"

namespace VantrelMonetization::EventsTracking {

void EventsTrackerSink::Register() {
    // Static, so the registered pointer stays valid after this call.
    static const EventsTrackerSink sink;
    RegisterAnalyticsSink(&sink);
}

bool EventsTrackerSink::TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) const {
    EventsTracker* tracker = EventsTracker::Instance.Get();
    if (!tracker) return false;
    EventDictionary dictionary;
    for (const auto& [key, value] : parameters)
        std::visit([&, k = &key](const auto& v) { dictionary.Set(*k, v); }, value);
    tracker->TrackEvent(std::string(eventName), dictionary);
    return true;
}

}  // namespace VantrelMonetization::EventsTracking
