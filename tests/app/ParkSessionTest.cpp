#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "tests/support/SceneFixture.h"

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
    for (const Bad& c :
         {Bad{{"--scene"}, "--scene needs race, park or meta"},
          Bad{{"--scene", "moon"}, "--scene needs race, park or meta"},
          Bad{{"--scene-one", "race"}, "--scene-one needs park or meta"},
          Bad{{"--scene", "park", "--scene-one", "meta"}, "--scene park and --scene-one meta disagree"},
          Bad{{"--scene-one", "park", "--scene", "meta"}, "--scene meta and --scene-one park disagree"}}) {
        ParseResult bad = ParseAppOptions(c.args);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, c.error);
    }
}

class HeadlessPark : public SceneFixture {};

TEST_F(HeadlessPark, AutoplayWalksToThePilesAndTheNextRunGoesOnFromTheSave) {
    TempDir data;
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.scene = "park";
    o.dataDir = data.path();
    SessionReport first = RunHeadlessSession(o);
    ASSERT_GE(first.park.picks.size(), 3u) << first.summary;
    std::set<std::string> piles;
    for (const PilePick& p : first.park.picks) {
        EXPECT_GT(p.amount, 0) << p.pile;
        piles.insert(p.pile);
    }
    EXPECT_EQ(piles, (std::set<std::string>{"GateCash", "RideCash", "ShopCash"}));
    EXPECT_EQ(first.park.walletAtStart, 0);
    EXPECT_EQ(first.park.walletAtEnd, first.park.collected());
    EXPECT_EQ(first.park.savedWallet, first.park.walletAtEnd);
    ASSERT_EQ(first.park.savedPiles.size(), 3u);
    EXPECT_NE(first.summary.find("park autoplay: "), std::string::npos);
    EXPECT_NE(first.summary.find("scene 'Park'"), std::string::npos);

    int left = 0;
    for (int v : first.park.savedPiles)
        left += v;
    Engine::ResetForTests();
    SessionReport second = RunHeadlessSession(o);
    EXPECT_EQ(second.park.walletAtStart, first.park.savedWallet);
    // What lay in the piles when the park was left is picked up on the next visit.
    EXPECT_GE(second.park.collected(), left);
    EXPECT_EQ(second.park.walletAtEnd, second.park.walletAtStart + second.park.collected());
}
