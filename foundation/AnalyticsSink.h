#pragma once
// What the foundation's services report to analytics. The event tracker lives above the
// foundation; it registers itself as the AnalyticsSink when it is created, and until then
// (or once it is gone) reports go nowhere and say so.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // Sends an event with its parameters in order; false when there is no tracker to send it.
    virtual bool TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) const = 0;
};

// The registered sink, or one that has no tracker.
const IAnalyticsSink& AnalyticsSink();
// The sink must outlive every read (a static of its owner).
void RegisterAnalyticsSink(const IAnalyticsSink* sink);
