// Paid-impression revenue reports: the values, where each part goes, the 1.5 s
// deferral, the MAX format table and the revenue manager.

#include "tests/monetization/MonetizationFixture.h"

#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "monetization/AdsManagement/RevenueManager.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "sdk/firebase/Firebase.h"

namespace {

using nlohmann::json;
using vm::AdsManagement::AdNetworkBase;
using vm::AdsManagement::FirebaseManager;

class Revenue : public MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        // Let the first ads' own impressions pass unseen: only what a test raises counts.
        sdk::admob::MobileAdsTesting::Script().SetDefault({{"valueMicros", 0}});
        // The level, the cash and the earlier play time differ from one another, so a ByteBrew
        // parameter filled from the wrong source shows up.
        AddOns::Prefs::SetUserLev(4);
        AddOns::Prefs::SetUserCash(77);
        PlayerPrefs::SetInt("TotalPlayTime", kEarlierPlayTime);
        BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
            s.interstitialAdPriority = AdSdkType::Admob;
            s.bannerAdSdkType = AdSdkType::Admob;
        });
        // MAX starts at about 1.3 s, so two seconds runs past both network starts. The clearing
        // has to come last, or records made during the start would be counted as the test's own.
        StepSeconds(2.0f);
        ClearRecords();
    }
    // Keeps file order. A record without a kind reads as the empty string and is passed over
    // instead of throwing.
    static std::vector<json> Kind(const char* file, const std::string& kind) {
        std::vector<json> out;
        for (auto& r : sdk::RecordFile::ReadAll(file))
            if (r.value("kind", "") == kind) out.push_back(r);
        return out;
    }
    static std::vector<json> Named(const char* file, const std::string& name) {
        std::vector<json> out;
        for (auto& r : sdk::RecordFile::ReadAll(file))
            if (r.value("name", "") == name) out.push_back(r);
        return out;
    }
    // ByteBrew parameters carry their name under "key" and Firebase ones under "name", which is
    // why the field can be chosen. The first match wins. A missing parameter gives a JSON null, so
    // an equality check fails on it with a readable message. The event itself must have a
    // "parameters" list.
    static json Param(const json& event, const std::string& key, const char* field = "key") {
        for (auto& p : event["parameters"])
            if (p[field] == key) return p["value"];
        return nullptr;
    }
    static std::vector<json> Adjust() { return Kind(sdk::adjust::Adjust::RecordFileName(), "adRevenue"); }
    // The ByteBrew event name ends in "Completed", while the Firebase event that RevenueManager
    // sends is "adImpressionComplete". The two differ by one letter and can't be swapped.
    static std::vector<json> ByteBrewRevenue() {
        return Named(sdk::bytebrew::ByteBrew::RecordFileName(), "adImpressionCompleted");
    }
    static std::vector<json> FirebaseRevenue() {
        return Named(sdk::firebase::FirebaseAnalytics::RecordFileName(), "ad_impression");
    }
    // Seconds played in earlier sessions.
    static constexpr int kEarlierPlayTime = 3600;
};

TEST_F(Revenue, AnAdmobReportSendsFirebaseAtOnceAndTheRestAfterTheDeferral) {
    // The report is given no location, so it has to come from the last interstitial call noted
    // here. It comes out as "levelComplete" below.
    ads().lastInterCallLocation = AdCallLocation::LevelComplete;
    admob().ReportRevenue_Admob(sdk::admob::AdValue{sdk::admob::AdValue::PrecisionType::Precise, 1234567, "EUR"},
                                AdmobImpressionData("unit-x", AdType::Interstitial));
    auto firebase = FirebaseRevenue();
    ASSERT_EQ(firebase.size(), 1u);
    // Collected as a list of pairs and not as a map, so the order of the parameters is checked
    // along with their values.
    std::vector<std::pair<std::string, json>> params;
    for (auto& p : firebase[0]["parameters"])
        params.emplace_back(p["name"], p["value"]);
    EXPECT_EQ(params, (std::vector<std::pair<std::string, json>>{{"ad_platform", "Admob"},
                                                                 {"ad_source", "Simple Admob"},
                                                                 {"ad_unit_name", "unit-x"},
                                                                 {"ad_format", "Admob_Interstitial"},
                                                                 {"value", static_cast<double>(1.234567f)},
                                                                 {"currency", "EUR"}}));
    // Micros are divided by a million in single precision and then widened: 1234567 becomes the
    // float nearest 1.234567, which as a double is 1.2345670461654663. Computing in double would
    // break this check and the "value" parameter above.
    EXPECT_DOUBLE_EQ(AdNetworkBase::AdmobRevenue(1234567), 1.2345670461654663);
    EXPECT_TRUE(Adjust().empty());
    // The two steps bracket the deferral: nothing at 1.4 s, everything at 1.6 s.
    StepSeconds(1.4f);
    EXPECT_TRUE(Adjust().empty()) << "the deferral is 1.5 s";
    StepSeconds(0.2f);
    auto adjust = Adjust();
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_EQ(adjust[0]["source"], "admob_sdk");
    EXPECT_EQ(adjust[0]["network"], "Simple_Admob");
    EXPECT_EQ(adjust[0]["currency"], "EUR");
    auto bb = ByteBrewRevenue();
    ASSERT_EQ(bb.size(), 1u);
    std::vector<std::string> keys;
    for (auto& p : bb[0]["parameters"])
        keys.push_back(p["key"]);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "currencyBalanceCash", "playtime", "revenue", "network",
                                              "location", "adCount", "adTypeCount", "type"}));
    EXPECT_EQ(Param(bb[0], "level"), 4);
    EXPECT_EQ(Param(bb[0], "currencyBalanceCash"), 77);
    // The play time of every session: the earlier ones and the seconds of this one.
    const int session = static_cast<int>(Time::time());
    // The report and this check truncate the clock at different moments, so a small range is
    // allowed. With 5 seconds played in this session, 3604 to 3607 passes.
    EXPECT_GE(Param(bb[0], "playtime").get<int>(), kEarlierPlayTime + session - 1);
    EXPECT_LE(Param(bb[0], "playtime").get<int>(), kEarlierPlayTime + session + 2);
    EXPECT_EQ(Param(bb[0], "network"), "Simple_Admob");
    EXPECT_EQ(Param(bb[0], "location"), "levelComplete");
    EXPECT_EQ(Param(bb[0], "type"), "interstitial");
    // The first paid interstitial since the networks started, and the first impression.
    EXPECT_EQ(Param(bb[0], "adTypeCount"), 1);
    EXPECT_EQ(Param(bb[0], "adCount"), 1);
}

// No time is stepped after the report, so Adjust and ByteBrew must already have their records when
// the call returns. The interstitial path makes them wait.
TEST_F(Revenue, TheBannerReportIsImmediateAndAlwaysAtTheBannerLocation) {
    // A decoy: the banner path must ignore the last call location and write "banner".
    ads().lastBannerCallLocation = AdCallLocation::LoadingScreen;
    // The counter is static and has already moved during the start, so the test compares it with
    // this reading and not with a fixed number.
    int count = AdNetworkBase::_adCount;
    admob().ReportRevenue_AdmobBanner(sdk::admob::AdValue{sdk::admob::AdValue::PrecisionType::Precise, 500000, "USD"},
                                      AdmobImpressionData("unit-b", AdType::Banner));
    EXPECT_EQ(Adjust().size(), 1u);
    EXPECT_EQ(FirebaseRevenue().size(), 1u);
    auto bb = ByteBrewRevenue();
    ASSERT_EQ(bb.size(), 1u);
    EXPECT_EQ(Param(bb[0], "location"), "banner");
    EXPECT_EQ(Param(bb[0], "type"), "banner");
    EXPECT_EQ(Param(bb[0], "network"), "Simple_Admob");
    EXPECT_EQ(AdNetworkBase::_adCount, count + 1);
}

TEST_F(Revenue, WithoutFirebaseTheOtherPartsStillRun) {
    // Turns off the Firebase part alone. The deferred Adjust and ByteBrew parts must not depend on
    // it.
    FirebaseManager::hasInitialized = false;
    admob().ReportRevenue_Admob(sdk::admob::AdValue{sdk::admob::AdValue::PrecisionType::Precise, 1000, "USD"},
                                AdmobImpressionData("unit-x", AdType::Rewarded));
    StepSeconds(1.6f);
    EXPECT_TRUE(FirebaseRevenue().empty());
    EXPECT_EQ(Adjust().size(), 1u);
    EXPECT_EQ(ByteBrewRevenue().size(), 1u);
}

// Format names match by exact spelling, so "INTER" converts and "inter" does not. The collapsable
// banner is the odd one out: it converts to a type and is counted, yet sends nothing to ByteBrew.
// An unknown format still reaches Firebase and Adjust, but moves no counter.
TEST_F(Revenue, TheMaxFormatTable) {
    struct Case {
        const char* format;
        std::optional<AdType> type;
        bool byteBrew;
    };
    const Case cases[] = {
        {"BANNER", AdType::Banner, true},      {"LEADER", AdType::Banner, true},
        {"MREC", AdType::Mrec, true},          {"INTER", AdType::Interstitial, true},
        {"REWARDED", AdType::Rewarded, true},  {"APPOPEN", AdType::AppOpen, true},
        {"native_ad", AdType::NativeAd, true}, {"collapsable_banner", AdType::CollapsableBanner, false},
        {"NATIVE", std::nullopt, false},       {"inter", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(AdNetworkBase::MaxFormatToAdType(c.format), c.type);
        ClearRecords();
        // Both readings are taken before the raise, because the static counters keep growing from
        // one case to the next.
        int count = AdNetworkBase::_adCount;
        auto slots = AdNetworkBase::_adCountsPerType;
        sdk::applovin::MaxSdkTesting::RaiseRevenuePaid("max-unit", c.format, 0.25, "SomeNetwork");
        auto firebase = FirebaseRevenue();
        ASSERT_EQ(firebase.size(), 1u) << "Firebase goes at once, whatever the format";
        EXPECT_EQ(Param(firebase[0], "ad_source", "name"), "SomeNetwork");
        EXPECT_EQ(Param(firebase[0], "ad_format", "name"), c.format);
        // Runs past the deferral inside the loop. Without it the delayed records of one case would
        // land after the next case has cleared the files, and be counted there.
        StepSeconds(1.6f);
        auto adjust = Adjust();
        ASSERT_EQ(adjust.size(), 1u) << "Adjust is tracked before the format is read";
        EXPECT_EQ(adjust[0]["source"], "applovin_max_sdk");
        // Adjust gets the format and the unit joined, for example "BANNER_max-unit".
        EXPECT_EQ(adjust[0]["unit"], std::string(c.format) + "_max-unit");
        EXPECT_EQ(ByteBrewRevenue().size(), c.byteBrew ? 1u : 0u);
        EXPECT_EQ(AdNetworkBase::_adCount, count + (c.type ? 1 : 0));
        if (!c.type) {
            EXPECT_TRUE(log.Contains(LogType::Error, std::string("Applovin Max Adformat: ") + c.format +
                                                         " wasn't converted to any given Custom AdType"));
            EXPECT_EQ(AdNetworkBase::_adCountsPerType, slots);
        }
    }
}

// The counts per type go back to zero as the second network starts, while the total runs on. A
// maintainer must not expect the per-type counts to add up to the total.
TEST_F(Revenue, TheCountsStartAgainWhenTheSecondNetworkStarts) {
    // The fixture has already run both starts, so the engine is reset and built again to catch the
    // moment between them.
    ResetEngine();
    Build();
    StepSeconds(0.8f);  // AdMob has started; MAX starts at 1.3 s
    ASSERT_TRUE(admob().isInitialized);
    // The banner report is used because it counts at once. A deferred report would still be
    // waiting when MAX starts and would blur the result.
    admob().ReportRevenue_AdmobBanner(sdk::admob::AdValue{}, AdmobImpressionData("unit-b", AdType::Banner));
    admob().ReportRevenue_AdmobBanner(sdk::admob::AdValue{}, AdmobImpressionData("unit-b", AdType::Banner));
    EXPECT_EQ(AdNetworkBase::_adCountsPerType[0], 2);
    int total = AdNetworkBase::_adCount;
    StepSeconds(1.0f);
    ASSERT_TRUE(max().isInitialized);
    EXPECT_EQ(AdNetworkBase::_adCountsPerType[0], 0) << "the table restarts";
    EXPECT_EQ(AdNetworkBase::_adCount, total) << "the total does not";
    admob().ReportRevenue_AdmobBanner(sdk::admob::AdValue{}, AdmobImpressionData("unit-b", AdType::Banner));
    auto bb = ByteBrewRevenue();
    ASSERT_FALSE(bb.empty());
    // Records are not cleared between the reports, so the last one is read. It says 1 although it
    // is the third banner, because the table restarted before it.
    EXPECT_EQ(Param(bb.back(), "adTypeCount"), 1);
}

// The setting decides who gets the paid event itself: "ad_impression" for Firebase and the revenue
// record for Adjust. The separate "adImpressionComplete" event goes to Firebase in all four cases,
// even with no sink chosen. Time is not stepped, so this route has no deferral.
TEST_F(Revenue, TheRevenueManagerRoutesBySinks) {
    struct Case {
        vm::AdsManagement::PaidEventsSDKs sinks;
        bool firebase;
        bool adjust;
    };
    using vm::AdsManagement::PaidEventsSDKs;
    // The last case passes 5 and expects both sinks, so the setting has to be read as a set of
    // flags and not compared with single values.
    for (Case c : {Case{PaidEventsSDKs::None, false, false}, Case{PaidEventsSDKs::Firebase, true, false},
                   Case{PaidEventsSDKs::Adjust, false, true}, Case{static_cast<PaidEventsSDKs>(5), true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.sinks));
        ClearRecords();
        settings().paidEventsSDKs = c.sinks;
        ads().lastRewardedCallLocation = AdCallLocation::CashMultiplier;
        vm::AdsManagement::RevenueManager::ReportRevenue_Admob(
            sdk::admob::AdValue{sdk::admob::AdValue::PrecisionType::Precise, 2000000, "USD"},
            AdmobImpressionData("unit-r", AdType::Rewarded));
        EXPECT_EQ(Named(sdk::firebase::FirebaseAnalytics::RecordFileName(), "adImpressionComplete").size(), 1u);
        EXPECT_EQ(FirebaseRevenue().size(), c.firebase ? 1u : 0u);
        EXPECT_EQ(Adjust().size(), c.adjust ? 1u : 0u);
        if (!c.firebase && !c.adjust) {
            EXPECT_TRUE(log.Contains(LogType::Error, "No SDK was selected to send Ads Paid Events"));
        }
    }
    // The setting still holds the value with both sinks on from the last case, so the silence
    // below comes from the ad type and not from the routing.
    ClearRecords();
    sdk::applovin::AdInfo info;
    info.NetworkName = "Net";
    vm::AdsManagement::RevenueManager::ReportRevenue_Applovin(info, AdType::Audio);
    EXPECT_TRUE(sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()).empty())
        << "a type without a recorded location sends nothing at all";
}

TEST_F(Revenue, AShownAdReportsItsImpression) {
    // Cleared so that the "switchMode" read at the end can come from the play call alone.
    ads().lastInterCallLocation = AdCallLocation::None;
    StepSeconds(20.0f);
    // The fixture made impressions worth 0 to keep them out of the records. The value has to be
    // set before the ad is played, so that this impression is a paid one.
    sdk::admob::MobileAdsTesting::Script().SetDefault({{"valueMicros", 3000}});
    ads().PlayInterstitialAd(AdCallLocation::SwitchMode);
    StepFrames(2);
    auto firebase = FirebaseRevenue();
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(Param(firebase[0], "ad_format", "name"), "Admob_Interstitial");
    StepSeconds(1.6f);
    auto bb = ByteBrewRevenue();
    ASSERT_EQ(bb.size(), 1u);
    EXPECT_EQ(Param(bb[0], "location"), "switchMode");
}

}  // namespace
