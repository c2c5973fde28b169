// The two lookup tables of Prefs, built on first use.
#include <algorithm>

#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/AddOns/RegionTable.h"

namespace AddOns {

// Saved country indexes are positions in this order, so a change to the region table can shift
// them: a new name sorting in at position 5 moves the old fifth entry to 6, and a saved 5 then
// means another region.
const std::array<std::string, 263>& Prefs::countryNames() {
    static const std::array<std::string, 263> names = [] {
        std::array<std::string, 263> out;
        auto regions = RegionTable();
        // The double bound copes with a table of another length: entries past 263 are dropped, and
        // missing ones stay empty strings, which sort to the front.
        for (size_t i = 0; i < out.size() && i < regions.size(); ++i)
            out[i] = text::ToLower(regions[i].englishName);
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

// The views point at string literals, so they stay valid for the whole run. Names may repeat:
// "mila" stands at two positions, so two different indexes can give the same name.
const std::array<std::string_view, 109>& Prefs::RandomPlayerNames() {
    static constexpr std::array<std::string_view, 109> names = {
        "aldo",  "bria",  "cato",  "dela",   "edwin", "fenna", "gus",     "hilde", "ivo",   "juna",  "kasper",
        "lio",   "mara",  "nils",  "oona",   "pim",   "quin",  "rosa",    "soren", "tilda", "ugo",   "vera",
        "wim",   "xena",  "yara",  "zeno",   "anouk", "bram",  "cleo",    "daan",  "elin",  "floor", "gijs",
        "hanna", "ilse",  "joris", "kira",   "lars",  "mila",  "noor",    "otto",  "puck",  "roel",  "saar",
        "teun",  "ursa",  "vince", "wout",   "yfke",  "zara",  "ada",     "bo",    "cas",   "dido",  "eva",
        "finn",  "greta", "hugo",  "isa",    "jens",  "kees",  "lotte",   "mees",  "nina",  "olaf",  "pia",
        "rik",   "sem",   "tess",  "umar",   "vito",  "wendy", "yannick", "zoe",   "arlo",  "bente", "cor",
        "dora",  "emil",  "fay",   "gerrit", "hedy",  "inge",  "jop",     "koen",  "lieve", "mats",  "nova",
        "oskar", "pleun", "rune",  "sanne",  "tijn",  "valk",  "wessel",  "zilla", "mila",  "finn",  "noor",
        "sem",   "lotte", "bram",  "eva",    "hugo",  "tess",  "lars",    "isa",   "otto",  "kira"};
    return names;
}

}  // namespace AddOns
