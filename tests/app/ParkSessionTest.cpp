#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "tests/support/SceneFixture.h"

TEST(ParkOption, ParkSecondsAreWholeSecondsAndNoneByDefault) {
    struct Case {
        std::vector<std::string> args;
        int seconds;
    };
    for (const Case& c : {Case{{}, 0}, Case{{"--park-seconds", "45"}, 45}, Case{{"--park-seconds", "0"}, 0}}) {
        ParseResult r = ParseAppOptions(c.args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->parkSeconds, c.seconds);
    }
}

TEST(ParkOption, TheSceneIsRaceParkOrMetaAndSceneOneFollowsIt) {
    struct Case {
        std::vector<std::string> args;
        const char* scene;
        const char* sceneOne;
    };
    for (const Case& c : {Case{{}, "race", "park"}, Case{{"--scene", "park"}, "park", "park"},
                          Case{{"--scene", "race"}, "race", "park"}, Case{{"--scene", "meta"}, "meta", "meta"},
                          Case{{"--scene-one", "meta"}, "race", "meta"},
                          Case{{"--scene-one", "meta", "--scene", "meta"}, "meta", "meta"}}) {
        ParseResult r = ParseAppOptions(c.args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->scene, c.scene);
        EXPECT_EQ(r.options->sceneOne, c.sceneOne);
    }
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Bad& c : {Bad{{"--scene"}, "--scene needs race, park or meta"},
                         Bad{{"--scene", "moon"}, "--scene needs race, park or meta"},
                         Bad{{"--scene-one", "race"}, "--scene-one needs park or meta"},
                         Bad{{"--scene", "park", "--scene-one", "meta"}, "--scene park and --scene-one meta disagree"},
                         Bad{{"--scene-one", "park", "--scene", "meta"}, "--scene meta and --scene-one park disagree"},
                         Bad{{"--park-seconds"}, "--park-seconds needs a number"},
                         Bad{{"--park-seconds", "-5"}, "--park-seconds needs a number"},
                         Bad{{"--park-seconds", "half"}, "--park-seconds needs a number"}}) {
        ParseResult bad = ParseAppOptions(c.args);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, c.error);
    }
}

class HeadlessPark : public SceneFixture {};

// A whole visit of the park without a person, and the next visit from its save.
TEST_F(HeadlessPark, AVisitBuysARideServesCustomersCarriesProductsAndTheNextRunGoesOnFromTheSave) {
    TempDir data;
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.scene = "park";
    o.dataDir = data.path();
    o.frames = 3 * 60 * 60;  // three minutes of game time
    SessionReport first = RunHeadlessSession(o);
    const ParkOutcome& p = first.park;
    ASSERT_EQ(p.minutes.size(), 3u) << first.summary;
    // Customers came, were served and paid into the piles.
    EXPECT_GT(p.customersSpawned, 5) << first.summary;
    EXPECT_GE(p.customersServed(), 2) << first.summary;
    EXPECT_GT(p.cashEarned(), 0) << first.summary;
    // The warehouse made packages and the character carried them onto the shelves.
    EXPECT_GT(p.productsMade(), 0) << first.summary;
    EXPECT_GT(p.productsDelivered(), 0) << first.summary;
    // The first visit's tutorial gave the first ride's price; it bought the car ride, and
    // the cash picked up from the customers bought more.
    EXPECT_EQ(p.walletAtStart, 0);
    EXPECT_GT(p.giftPicked, 0) << first.summary;
    EXPECT_GE(p.padsBought(), 2) << first.summary;
    EXPECT_NE(first.summary.find("pads bought"), std::string::npos);
    // The wallet holds what was picked up less what the pads took; what lies in the piles
    // is what they were paid.
    EXPECT_EQ(p.walletAtEnd, p.walletAtStart + p.cashCollected() - p.cashSpent);
    EXPECT_EQ(p.cashCollected() + p.pileCashAtEnd, p.cashEarned() + p.giftPicked);
    // Walking, picking the gift and buying the ride took the tutorial past those steps.
    EXPECT_GE(p.tutorialStep, 3) << first.summary;
    // The save file and the wallet preference keep it.
    EXPECT_EQ(p.savedWallet, p.walletAtEnd);
    EXPECT_EQ(p.savedPileCash, p.pileCashAtEnd);
    EXPECT_NE(first.summary.find("minute 1: "), std::string::npos);
    EXPECT_NE(first.summary.find("customers served"), std::string::npos);
    EXPECT_NE(first.summary.find("scene 'Park'"), std::string::npos);

    Engine::ResetForTests();
    o.frames = 60 * 60;
    SessionReport second = RunHeadlessSession(o);
    EXPECT_EQ(second.park.walletAtStart, p.savedWallet);
    // The piles were restored without being paid again: the new income is new customers'.
    EXPECT_EQ(second.park.giftPicked, 0) << "a wallet with cash gets no gift";
    EXPECT_EQ(second.park.cashCollected() + second.park.pileCashAtEnd, p.pileCashAtEnd + second.park.cashEarned());
    EXPECT_EQ(second.park.walletAtEnd, second.park.walletAtStart + second.park.cashCollected() - second.park.cashSpent);
    EXPECT_EQ(second.park.padLevelsAtStart, p.padLevelsAtEnd) << "the levels bought were kept";
}
