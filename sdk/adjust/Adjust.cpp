/*
 * Turns each tracking call into one JSON object, tagged by a "kind" field, and hands it to
 * RecordFile. The calls share the record file name but keep no state between them.
 */
#include "sdk/adjust/Adjust.h"

#include <nlohmann/json.hpp>

#include "sdk/common/RecordFile.h"

namespace sdk::adjust {

void Adjust::trackEvent(const AdjustEvent& event) {
    // Starting as an array makes an event without parameters write [] and not null.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [k, v] : event.callbackParameters)
        params.push_back({{"key", k}, {"value", v}});
    RecordFile::Append(RecordFileName(), {{"kind", "event"}, {"token", event.token}, {"callbackParameters", params}});
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
    nlohmann::json j = {{"kind", "adRevenue"}, {"source", r.source()}};
    // Currency is written just with an amount; a revenue of 0 still counts as set.
    if (r.revenue()) {
        j["revenue"] = *r.revenue();
        j["currency"] = r.currency();
    }
    if (!r.network().empty()) j["network"] = r.network();
    if (!r.unit().empty()) j["unit"] = r.unit();
    if (!r.placement().empty()) j["placement"] = r.placement();
    RecordFile::Append(RecordFileName(), j);
}

void Adjust::trackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    nlohmann::json options = nlohmann::json::array();
    for (const auto& o : sharing.granularOptions)
        options.push_back({{"partner", o.partner}, {"key", o.key}, {"value", o.value}});
    nlohmann::json j = {{"kind", "thirdPartySharing"}, {"granularOptions", options}};
    // An unset choice leaves the key out, so a reader can tell it from false.
    if (sharing.enabled) j["enabled"] = *sharing.enabled;
    RecordFile::Append(RecordFileName(), j);
}

}  // namespace sdk::adjust
