/*
 * Parses a reply without exceptions, so malformed text comes back as a discarded value, fails the
 * object test and yields a record of empty strings.
 */
#include "foundation/AddOns/IpInfoData.h"

#include <nlohmann/json.hpp>

IpInfoData IpInfoData::FromJson(const std::string& json) {
    IpInfoData d;
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return d;
    auto field = [&](const char* name, std::string& out) {
        auto it = doc.find(name);
        if (it != doc.end() && it->is_string()) out = it->get<std::string>();
    };
    field("ip", d.ip);
    field("city", d.city);
    field("region", d.region);
    field("country", d.country);
    return d;
}
