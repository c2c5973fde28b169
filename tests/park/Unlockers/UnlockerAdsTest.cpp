// Pads paid by rewarded ads: which pads are in ad mode, the stay before the ad, the ad
// granted, refused or failing, no ad ready, and leaving before the ad.

#include "tests/park/Unlockers/PadFixture.h"

#include <gtest/gtest.h>

namespace {

using VantrelMonetization::EventsTracking::AdCallLocation;

class PadAds : public PadFixture {
protected:
    // Lets the pad poll the ad services on its next frames.
    void Poll() { StepFrames(2); }
    // A park with ads whose car ride is offered at its first level.
    void BuildWithAds() {
        SaveParkFile(ParkWithRide({0, 0, 0, true}));
        Options o;
        o.ads = true;
        Build(o);
    }
    // The ride's pad, paid by an ad, shown and in ad mode.
    void OfferTheRideForAnAd() {
        ridePad->unlockerSource = LevelUpSource::Ad;
        ridePad->BeVisible();
        Poll();
        ASSERT_TRUE(ridePad->adMode());
    }
};

TEST_F(PadAds, APadIsInAdModeWhenAnAdIsReadyAndItsSourcesAskForOne) {
    struct Case {
        LevelUpSource unlock;
        LevelUpSource upgrade;
        uint8_t level;
        int wallet;  // against what is left to pay: 101 at level 0, 251 at level 1
        bool adsFill;
        bool online;
        bool adMode;
    };
    for (Case c : {Case{LevelUpSource::Cash, LevelUpSource::Ad, 0, 5000, true, true, true},
                   Case{LevelUpSource::Cash, LevelUpSource::Cash, 0, 0, true, true, false},
                   Case{LevelUpSource::Ad, LevelUpSource::Cash, 1, 5000, true, true, true},
                   Case{LevelUpSource::Ad, LevelUpSource::Ad, 0, 0, false, true, false},
                   Case{LevelUpSource::Ad, LevelUpSource::Ad, 0, 0, true, false, false},
                   Case{LevelUpSource::Cash, LevelUpSource::Dynamic, 1, 250, true, true, true},
                   Case{LevelUpSource::Cash, LevelUpSource::Dynamic, 1, 250, false, true, false},
                   Case{LevelUpSource::Cash, LevelUpSource::Dynamic, 1, 251, true, true, false},
                   Case{LevelUpSource::Dynamic, LevelUpSource::Cash, 0, 100, true, true, true},
                   Case{LevelUpSource::Cash, LevelUpSource::Dynamic, 0, 0, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "sources " << static_cast<int>(c.unlock) << "/"
                                        << static_cast<int>(c.upgrade) << " at level " << static_cast<int>(c.level)
                                        << ", wallet " << c.wallet << (c.adsFill ? "" : ", no fill")
                                        << (c.online ? "" : ", offline"));
        ResetEngine();
        SaveParkFile(ParkWithRide({c.level, 0, 0, true}));
        Options o;
        o.ads = true;
        o.wallet = c.wallet;
        o.adsFill = c.adsFill;
        Build(o);
        Application::SetInternetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : NetworkReachability::NotReachable);
        ridePad->unlockerSource = c.unlock;
        ridePad->upgraderSource = c.upgrade;
        ridePad->BeVisible();
        Poll();
        EXPECT_EQ(ridePad->adMode(), c.adMode);
        EXPECT_EQ(ridePad->adDisplayer->activeSelf(), c.adMode);
        EXPECT_EQ(ridePad->priceDisplayer->activeSelf(), !c.adMode);
        EXPECT_EQ(ridePad->adIcon->activeSelf(), c.adMode);
        // Without an ad the spinner turns in the ad group.
        EXPECT_EQ(ridePad->loadingAdIconRT->gameObject()->activeSelf(), !ridePad->adAvailable());
    }
}

TEST_F(PadAds, TheAdIsAskedForAfterTheStayAndItsAnswerDecidesTheLevel) {
    struct Case {
        const char* name;
        nlohmann::json rewarded;
        bool levelUp;
    };
    for (const Case& c : {Case{"rewarded", {{"fill", true}, {"showSeconds", 1.0}, {"reward", "beforeClose"}}, true},
                          Case{"closed early", {{"fill", true}, {"showSeconds", 1.0}, {"reward", "none"}}, false},
                          Case{"fails to show", {{"fill", true}, {"showFails", true}}, false}}) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        BuildWithAds();
        ScriptAds(c.rewarded);
        ASSERT_NO_FATAL_FAILURE(OfferTheRideForAnAd());
        const int shownBefore = RewardedShows();
        // The bar fills over the stay; the ad is asked for once it is full.
        ridePad->TriggerEnter(character);
        Stay(ridePad, 0.76f);
        EXPECT_NEAR(ridePad->unlockFillImg->fillAmount(), 0.5f, 0.04f);
        EXPECT_EQ(monetization.adsManager->currentRewardedRequest(), 0);
        Stay(ridePad, 0.8f);
        ASSERT_EQ(monetization.adsManager->GetLastCallLocation(AdType::Rewarded), AdCallLocation::Unlocker);
        // Staying on asks for no second ad.
        Stay(ridePad, 3.0f);
        EXPECT_LE(RewardedShows() - shownBefore, 1);
        EXPECT_EQ(ride->level, c.levelUp ? 1 : 0);
        EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).level, c.levelUp ? 1 : 0);
        if (!c.levelUp) EXPECT_EQ(ridePad->unlockFillImg->fillAmount(), 0.0f) << "the bar empties";
        EXPECT_EQ(DataManager::UserCash, 0) << "an ad costs no cash";
        ridePad->TriggerExit(character);
    }
}

// The pad destroyed (its zone unloaded, say) while its rewarded ad plays: the reward that
// comes after finds no pad and buys nothing.
TEST_F(PadAds, TheAdsAnswerAfterThePadIsDestroyedBuysNothing) {
    BuildWithAds();
    ASSERT_NO_FATAL_FAILURE(OfferTheRideForAnAd());
    const int shownBefore = RewardedShows();
    ridePad->TriggerEnter(character);
    Stay(ridePad, 1.6f);
    ASSERT_EQ(monetization.adsManager->GetLastCallLocation(AdType::Rewarded), AdCallLocation::Unlocker);
    ASSERT_EQ(RewardedShows(), shownBefore + 1);
    Object::Destroy(ridePad->gameObject());
    ridePad = nullptr;
    StepFrames(1);
    // The ad plays out and grants its reward.
    StepSeconds(2.0f);
    EXPECT_FALSE(monetization.adsManager->RewardCompleted) << "the ad has answered";
    EXPECT_EQ(ride->level, 0);
    EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).level, 0);
    EXPECT_EQ(DataManager::UserCash, 0);
}

TEST_F(PadAds, LeavingBeforeTheAdRunsTheBarBackAndANewStayStartsAfresh) {
    BuildWithAds();
    ASSERT_NO_FATAL_FAILURE(OfferTheRideForAnAd());
    Stand(ridePad, 1.0f);
    const float left = ridePad->unlockFillImg->fillAmount();
    EXPECT_GT(left, 0.5f);
    StepSeconds(0.4f);
    EXPECT_LT(ridePad->unlockFillImg->fillAmount(), left);
    EXPECT_GT(ridePad->unlockFillImg->fillAmount(), 0.0f);
    StepSeconds(0.4f);
    EXPECT_EQ(ridePad->unlockFillImg->fillAmount(), 0.0f);
    EXPECT_EQ(monetization.adsManager->currentRewardedRequest(), 0) << "no ad was asked for";
    ridePad->TriggerEnter(character);
    Stay(ridePad, 1.0f);
    EXPECT_EQ(monetization.adsManager->currentRewardedRequest(), 0) << "the stay started again from its start";
    Stay(ridePad, 0.6f);
    EXPECT_NE(monetization.adsManager->currentRewardedRequest(), 0);
}

}  // namespace
