#pragma once
// Two-letter region codes with their English names: the ISO 3166 countries and
// territories, the codes reserved for a few island groups, sub-national regions and
// organisations, and the alias "UK" (whose name carries a number so that every name
// stays unique). The saved country index is a position among these names, lower-cased
// and sorted.

#include <span>
#include <string_view>

namespace AddOns {

struct RegionEntry {
    std::string_view code;
    std::string_view englishName;
};

std::span<const RegionEntry> RegionTable();

}  // namespace AddOns
