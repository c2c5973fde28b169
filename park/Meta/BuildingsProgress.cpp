/*
 * Converts the meta view's progress to and from its five-field text and works out which stage a
 * building code leads to. Parse checks each field's form and range before it builds a result, so a
 * refused text never yields partly filled progress.
 */
#include "park/Meta/BuildingsProgress.h"

#include <charconv>

std::string BuildingsProgress::ToString() const {
    std::string out;
    for (int code : codes)
        out += std::to_string(code) + ",";
    out += std::to_string(structureIndex) + "," + std::to_string(purchases);
    return out;
}

std::optional<BuildingsProgress> BuildingsProgress::Parse(std::string_view text, std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<BuildingsProgress> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    constexpr int kFields = kBuildings + 2;
    constexpr const char* kNames[kFields] = {"building 0", "building 1", "building 2", "structure index", "purchases"};
    constexpr int kMax[kFields] = {kLastCode, kLastCode, kLastCode, kBuildings - 1, kStages * kBuildings};
    int fields[kFields] = {};
    size_t at = 0;
    for (int f = 0; f < kFields; ++f) {
        // The last field takes all the remaining text, so a sixth field shows up as a comma inside
        // it and is refused below.
        const size_t end = f + 1 < kFields ? text.find(',', at) : text.size();
        if (end == std::string_view::npos) return refuse("it has " + std::to_string(f + 1) + " fields, not 5");
        const std::string_view field = text.substr(at, end - at);
        if (f + 1 == kFields && field.find(',') != std::string_view::npos) return refuse("it has more than 5 fields");
        // Digits only: no sign, no spaces, nothing after the number.
        if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos)
            return refuse(std::string(kNames[f]) + " is not a number");
        // A number too large for int sets ec and is refused as out of range, just like one above
        // kMax. Leading zeros pass: "007" reads as 7.
        auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), fields[f]);
        if (ec != std::errc() || p != field.data() + field.size() || fields[f] > kMax[f])
            return refuse(std::string(kNames[f]) + " is out of range 0.." + std::to_string(kMax[f]));
        at = end + 1;
    }
    BuildingsProgress out;
    for (int b = 0; b < kBuildings; ++b)
        out.codes[static_cast<size_t>(b)] = fields[b];
    out.structureIndex = fields[kBuildings];
    out.purchases = fields[kBuildings + 1];
    return out;
}

// Code 5 (second stage, variant 2) gives 2, so NewCode(5, 3) is 3 + 3 x 2 = 9.
int BuildingsProgress::NextStage(int code) {
    if (code >= 1 && code <= kVariants) return 1;
    if (code > kVariants && code <= 2 * kVariants) return 2;
    // Covers code 0, but 7 to 9 land here too: NewCode(8, 1) would be 1, the first stage again.
    // Callers have to ask Finished first.
    return 0;
}
