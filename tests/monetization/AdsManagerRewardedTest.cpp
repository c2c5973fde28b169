// Rewarded ads: one pending request, the reward against the close, the 25-second rule,
// failures, and results tied to the request that asked.

#include "tests/monetization/MonetizationFixture.h"

#include "sdk/android/AndroidBridge.h"

namespace {

using sdk::admob::MobileAdsTesting;
using sdk::android::AndroidBridge;
using sdk::applovin::MaxSdkTesting;

class Rewarded : public MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        AndroidBridge::SetIsAndroid(true);
        AndroidBridge::SetHasCurrentActivity(true);
    }
    void StartOn(AdSdkType network) {
        BuildAndStart([network](AdsSetting& s, MonetizationObjects&) { s.rewardedAdPriority = network; });
    }
    bool Toasted(const std::string& text) {
        for (const auto& t : AndroidBridge::toasts())
            if (t.message == text) return true;
        return false;
    }
};

TEST_F(Rewarded, TheRewardAgainstTheCloseOnAdmob) {
    struct Case {
        const char* reward;
        double showSeconds;
        double rewardDelay;
        std::vector<bool> results;
        int dismissNotices;
    };
    for (Case c : {Case{"beforeClose", 5, 0, {true}, 1}, Case{"none", 10, 0, {false}, 1},
                   Case{"none", 26, 0, {true}, 1}, Case{"afterClose", 5, 0.2, {false}, 2}}) {
        SCOPED_TRACE(testing::Message() << c.reward << " after " << c.showSeconds << " s");
        ResetEngine();
        MobileAdsTesting::Script().SetFormat(
            "rewarded", {{"reward", c.reward}, {"showSeconds", c.showSeconds}, {"rewardDelay", c.rewardDelay}});
        StartOn(AdSdkType::Admob);
        int notices = 0;
        ads().onRewardedDismiss.Add("test", [&] { ++notices; });
        RewardLog log;
        ads().PlayRewardedAd(AdCallLocation::CashMultiplier, log.Callback());
        EXPECT_EQ(MobileAdsTesting::ShowCount("rewarded"), 1);
        StepSeconds(static_cast<float>(c.showSeconds) + 2.0f);
        EXPECT_EQ(log.results, c.results);
        EXPECT_EQ(notices, c.dismissNotices);
        EXPECT_FALSE(ads().RewardCompleted) << "nothing stays pending";
    }
}

TEST_F(Rewarded, MaxHandlesTheRewardBeforeACloseUpToASecondEarlier) {
    struct Case {
        double rewardDelay;
        bool granted;
    };
    for (Case c : {Case{0.2, true}, Case{0.9, true}, Case{1.2, false}}) {
        SCOPED_TRACE(testing::Message() << "reward " << c.rewardDelay << " s after the close");
        ResetEngine();
        MaxSdkTesting::Script().SetFormat(
            "rewarded", {{"reward", "afterClose"}, {"rewardDelay", c.rewardDelay}, {"showSeconds", 5}});
        StartOn(AdSdkType::Applovin);
        RewardLog log;
        ads().PlayRewardedAd(AdCallLocation::SleighPowerUp, log.Callback());
        EXPECT_EQ(MaxSdkTesting::ShowCount("rewarded"), 1);
        StepSeconds(8.0f);
        EXPECT_EQ(log.results, std::vector<bool>{c.granted});
    }
}

TEST_F(Rewarded, ASecondRequestWhileOneIsPendingIsDropped) {
    StartOn(AdSdkType::Admob);
    RewardLog first, second;
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, first.Callback());
    ads().PlayRewardedAd(AdCallLocation::EarlyVehicle, second.Callback());
    EXPECT_TRUE(log.Contains(LogType::Error, "Already in a rewarded ad"));
    StepSeconds(7.0f);
    EXPECT_EQ(first.results, std::vector<bool>{true});
    EXPECT_TRUE(second.results.empty()) << "the dropped caller is never called";
    EXPECT_EQ(ads().lastRewardedCallLocation, AdCallLocation::EarlyVehicle);
}

TEST_F(Rewarded, OfflineRefusesOnlyTheCallerThatAsked) {
    StartOn(AdSdkType::Admob);
    RewardLog first, offline;
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, first.Callback());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    ads().PlayRewardedAd(AdCallLocation::EarlyVehicle, offline.Callback());
    EXPECT_EQ(offline.results, std::vector<bool>{false}) << "refused at once";
    EXPECT_TRUE(Toasted("No Internet Connection!"));
    EXPECT_TRUE(ads().RewardCompleted) << "the request under way keeps its callback";
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(7.0f);
    EXPECT_EQ(first.results, std::vector<bool>{true});
}

TEST_F(Rewarded, NoAdOnEitherNetworkIsAnImmediateRefusal) {
    MobileAdsTesting::Script().SetFormat("rewarded", {{"fill", false}});
    MaxSdkTesting::Script().SetFormat("rewarded", {{"fill", false}});
    StartOn(AdSdkType::Admob);
    RewardLog rewards;
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, rewards.Callback());
    EXPECT_EQ(rewards.results, std::vector<bool>{false});
    EXPECT_TRUE(Toasted("Sorry, No Ad is available right now"));
    EXPECT_FALSE(ads().RewardCompleted);
}

TEST_F(Rewarded, FallsBackToTheOtherNetwork) {
    struct Case {
        AdSdkType priority;
        bool admobFills;
        bool maxFills;
        int admobShows;
        int maxShows;
    };
    for (Case c : {Case{AdSdkType::Admob, true, true, 1, 0}, Case{AdSdkType::Applovin, true, true, 0, 1},
                   Case{AdSdkType::Admob, false, true, 0, 1}, Case{AdSdkType::Applovin, true, false, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << ToString(c.priority) << " " << c.admobFills << "/" << c.maxFills);
        ResetEngine();
        MobileAdsTesting::Script().SetFormat("rewarded", {{"fill", c.admobFills}});
        MaxSdkTesting::Script().SetFormat("rewarded", {{"fill", c.maxFills}});
        StartOn(c.priority);
        ads().PlayRewardedAd(AdCallLocation::Unlocker, [](bool) {});
        EXPECT_EQ(MobileAdsTesting::ShowCount("rewarded"), c.admobShows);
        EXPECT_EQ(MaxSdkTesting::ShowCount("rewarded"), c.maxShows);
    }
}

TEST_F(Rewarded, AShowThatFailsIsACloseWithoutReward) {
    for (AdSdkType network : {AdSdkType::Admob, AdSdkType::Applovin}) {
        SCOPED_TRACE(ToString(network));
        ResetEngine();
        MobileAdsTesting::Script().SetFormat("rewarded", {{"showFails", true}});
        MaxSdkTesting::Script().SetFormat("rewarded", {{"showFails", true}});
        StartOn(network);
        RewardLog first;
        ads().PlayRewardedAd(AdCallLocation::CashMultiplier, first.Callback());
        StepFrames(3);
        EXPECT_EQ(first.results, std::vector<bool>{false});
        EXPECT_FALSE(ads().RewardCompleted) << "no request is left pending for the rest of the run";
        EXPECT_FALSE(Application::isPaused()) << "a refused ad never left the game";

        MobileAdsTesting::Script().SetFormat("rewarded", {{"showFails", false}});
        MaxSdkTesting::Script().SetFormat("rewarded", {{"showFails", false}});
        StepSeconds(1.0f);
        RewardLog next;
        ads().PlayRewardedAd(AdCallLocation::CashMultiplier, next.Callback());
        StepSeconds(7.0f);
        EXPECT_EQ(next.results, std::vector<bool>{true}) << "the next request is served";
    }
}

TEST_F(Rewarded, ALateRewardOfAnEarlierAdCannotSettleTheNextRequest) {
    for (AdSdkType network : {AdSdkType::Applovin, AdSdkType::Admob}) {
        SCOPED_TRACE(ToString(network));
        ResetEngine();
        auto script = [network](const nlohmann::json& behaviour) {
            if (network == AdSdkType::Admob)
                MobileAdsTesting::Script().SetFormat("rewarded", behaviour);
            else
                MaxSdkTesting::Script().SetFormat("rewarded", behaviour);
        };
        auto shows = [network] {
            return network == AdSdkType::Admob ? MobileAdsTesting::ShowCount("rewarded")
                                               : MaxSdkTesting::ShowCount("rewarded");
        };
        script({{"reward", "afterClose"}, {"rewardDelay", 3.0}, {"showSeconds", 2}});
        StartOn(network);
        RewardLog first, second;
        ads().PlayRewardedAd(AdCallLocation::CashMultiplier, first.Callback());
        StepSeconds(4.0f);  // closed at 2 s, its close handled by 3.5 s
        EXPECT_EQ(first.results, std::vector<bool>{false});

        script({{"showSeconds", 20}, {"reward", "none"}});
        ads().PlayRewardedAd(AdCallLocation::EarlyVehicle, second.Callback());
        ASSERT_EQ(shows(), 2);
        StepSeconds(3.0f);  // the first ad's reward arrives (5 s) and is handled (by 5.5 s)
        EXPECT_TRUE(second.results.empty()) << "the first ad's reward must not grant the second request";
        EXPECT_TRUE(ads().RewardCompleted);
        StepSeconds(19.0f);
        EXPECT_EQ(second.results, std::vector<bool>{false}) << "settled by its own close";
    }
}

TEST_F(Rewarded, TheAdButtonsPauseTheirCheckAroundARequest) {
    StartOn(AdSdkType::Admob);
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, [](bool) {});
    EXPECT_FALSE(AdsManager::CanCheckAdButtonAdAvailability);
    StepSeconds(2.9f);
    EXPECT_FALSE(AdsManager::CanCheckAdButtonAdAvailability);
    StepSeconds(0.2f);
    EXPECT_TRUE(AdsManager::CanCheckAdButtonAdAvailability);
}

}  // namespace
