// The test ads' settings file. It has no writer: the target checks that every behaviour
// the loaded layers give, for each format and each unit the file names, holds times of
// 0 or more and a finite revenue, besides finding crashes and sanitizer reports.

#include <cmath>
#include <set>

#include "engine/data/AssetReader.h"
#include "sdk/common/TestAdScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text = fuzz::Text(data, size);
    sdk::testads::TestAdScript script;
    if (!script.LoadText(text, "test_ads_admob.json")) return 0;
    std::set<std::string> formats = {"banner", "mrec", "interstitial", "rewarded", "appOpen"}, units = {"none"};
    auto names = [&](const nlohmann::json& doc, const char* group, std::set<std::string>& into) {
        if (doc.is_object() && doc.contains(group) && doc[group].is_object())
            for (const auto& [name, value] : doc[group].items())
                into.insert(name);
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    names(doc, "formats", formats);
    names(doc, "units", units);
    names(doc, "fillSequence", units);
    for (const std::string& format : formats)
        for (const std::string& unit : units)
            for (int i = 0; i < 3; ++i) {
                sdk::testads::AdBehaviour b = script.Next(format, unit);
                for (double seconds : {b.loadLatency, b.showSeconds, b.rewardDelay, b.refreshSeconds})
                    fuzz::Check(std::isfinite(seconds) && seconds >= 0.0, "a time below 0 or not finite");
                fuzz::Check(std::isfinite(b.revenue) && b.revenue >= 0.0, "a revenue below 0 or not finite");
            }
    return 0;
}
