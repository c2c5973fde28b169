/*
 * Holds the impression counters that the adapters share, which a static reset returns to zero, and
 * hands deferred handlers to a realtime timer together with the object that owns them.
 */
#include "monetization/AdsManagement/AdNetworkBase.h"

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"

namespace VantrelMonetization::AdsManagement {

int AdNetworkBase::_adCount = 0;
std::vector<int> AdNetworkBase::_adCountsPerType(kAdTypeCount, 0);

namespace {
StaticReset resetAdNetworkBase([] {
    AdNetworkBase::_adCount = 0;
    AdNetworkBase::_adCountsPerType.assign(kAdTypeCount, 0);
});
}  // namespace

void Deferral::Run(const Object* owner, std::function<void()> handler) const {
    RealtimeTimer::Schedule(_seconds, std::move(handler), owner);
}

}  // namespace VantrelMonetization::AdsManagement
