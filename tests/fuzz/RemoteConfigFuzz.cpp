// The remote-configuration values and what the A/B tests make of them. The values the
// file gives, written back, read the same; every A/B test is then taken from them on a
// fresh store, and the interstitial gap saved must keep its floor of 20.

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/ABTester.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    using sdk::bytebrew::ByteBrew;
    auto values = ByteBrew::ParseRemoteConfig(fuzz::Text(data, size), "remote_config.json");
    if (!values) return 0;
    auto again = ByteBrew::ParseRemoteConfig(values->dump(), "remote_config.json");
    fuzz::Check(again && *again == *values, "the values written back read differently");

    PlayerPrefs::ResetInMemory();
    sdk::bytebrew::ByteBrewTesting::DeliverRemoteConfigs(*values);
    ABTester::MyOnRemoteConfigsUpdateFunction();
    using AddOns::Prefs;
    fuzz::Check(Prefs::AB_InterstitialAdGap() >= 20, "an interstitial gap below 20");
    return 0;
}
