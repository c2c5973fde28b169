/*
 * Keeps one non-owning pointer to the current sink; while it is null, readers get a fallback whose
 * TrackEvent returns false.
 */
#include "foundation/AnalyticsSink.h"

namespace {
class NoTracker final : public IAnalyticsSink {
public:
    bool TrackEvent(std::string_view, const AnalyticsParameters&) const override { return false; }
};

const NoTracker kNoTracker;
const IAnalyticsSink* registered = nullptr;
}  // namespace

const IAnalyticsSink& AnalyticsSink() {
    return registered ? *registered : kNoTracker;
}

void RegisterAnalyticsSink(const IAnalyticsSink* sink) {
    registered = sink;
}
