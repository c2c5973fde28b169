// The consent gate's settings: accepted settings, written back, load the same.

#include <cmath>

#include "content/monetization/MonetizationObjects.h"
#include "engine/data/AssetReader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// The two strings are written even when empty, the time-out and the countries only when set. A
// setting the input lacked is then lacking in the second load too, and a loader that treats absent
// and present differently is put to the test.
nlohmann::json Write(const ConsentGateSettings& s) {
    nlohmann::json out = {{"apiUrl", s.apiUrl}, {"testDeviceHashedId", s.testDeviceHashedId}};
    if (s.timeoutSeconds) out["timeoutSeconds"] = *s.timeoutSeconds;
    if (s.countries) out["countries"] = *s.countries;
    return out;
}

bool Same(const ConsentGateSettings& a, const ConsentGateSettings& b) {
    if (a.apiUrl != b.apiUrl || a.testDeviceHashedId != b.testDeviceHashedId || a.countries != b.countries)
        return false;
    // Presence is settled first: after this the two are both set or both unset, so the next line
    // can test a alone before it reads b.
    if (a.timeoutSeconds.has_value() != b.timeoutSeconds.has_value()) return false;
    return !a.timeoutSeconds || fuzz::SameBits(*a.timeoutSeconds, *b.timeoutSeconds);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    ConsentGateSettings gate;
    try {
        gate = ConsentGateSettings::FromAsset(AssetNode::Parse(fuzz::Text(data, size), "consent_gate.json"));
    } catch (const AssetError&) {
        return 0;
    }
    // The isfinite half is needed because infinity > 0 holds; 0 itself fails the second half.
    // Settings with no time-out pass.
    fuzz::Check(!gate.timeoutSeconds || (std::isfinite(*gate.timeoutSeconds) && *gate.timeoutSeconds > 0.0f),
                "a time-out that is not a positive time");
    ConsentGateSettings again;
    try {
        again = ConsentGateSettings::FromAsset(AssetNode::Parse(Write(gate).dump(), "consent_gate.json"));
    } catch (const AssetError& e) {
        fuzz::Finding(std::string("the settings written back are refused: ") + e.what());
    }
    fuzz::Check(Same(gate, again), "the settings written back load differently");
    return 0;
}
