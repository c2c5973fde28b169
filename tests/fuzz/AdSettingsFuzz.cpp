// The ad settings asset. It has no writer and over forty fields, so no round trip: the
// target finds crashes, sanitizer reports and errors other than the loader's own report,
// and checks that the numbers it keeps are finite.

#include <cmath>

#include "engine/data/AssetReader.h"
#include "monetization/AdsManagement/AdsSetting.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    using VantrelMonetization::AdsManagement::AdsSetting;
    try {
        AdsSetting s = AdsSetting::FromAsset(AssetNode::Parse(fuzz::Text(data, size), "ad_settings.json"));
        fuzz::Check(std::isfinite(s.screenRectPointX) && std::isfinite(s.screenRectPointY),
                    "a screen point that is not finite");
    } catch (const AssetError&) {
    }
    return 0;
}
