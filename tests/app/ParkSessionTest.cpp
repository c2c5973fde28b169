#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "tests/support/SceneFixture.h"

TEST(ParkOption, TheSceneIsRaceOrPark) {
    EXPECT_EQ(ParseAppOptions({}).options->scene, "race");
    EXPECT_EQ(ParseAppOptions({"--scene", "park"}).options->scene, "park");
    EXPECT_EQ(ParseAppOptions({"--scene", "race"}).options->scene, "race");
    for (const auto& args : {std::vector<std::string>{"--scene"}, std::vector<std::string>{"--scene", "moon"}}) {
        ParseResult bad = ParseAppOptions(args);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, "--scene needs race or park");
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
