#include <gtest/gtest.h>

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

// A whole visit of the park without a person, and the next visit from its save.
TEST_F(HeadlessPark, AVisitServesCustomersCarriesProductsAndTheNextRunGoesOnFromTheSave) {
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
    EXPECT_GT(p.customersServed(), 3) << first.summary;
    EXPECT_GT(p.cashEarned(), 0) << first.summary;
    // The warehouse made packages and the character carried them onto the shelves.
    EXPECT_GT(p.productsMade(), 0) << first.summary;
    EXPECT_GT(p.productsDelivered(), 0) << first.summary;
    // The cash it picked up is in the wallet; what lies in the piles is what they were paid.
    EXPECT_EQ(p.walletAtStart, 0);
    EXPECT_GT(p.walletAtEnd, 0) << first.summary;
    EXPECT_EQ(p.walletAtEnd, p.cashCollected());
    EXPECT_EQ(p.cashCollected() + p.pileCashAtEnd, p.cashEarned());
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
    EXPECT_EQ(second.park.cashCollected() + second.park.pileCashAtEnd, p.pileCashAtEnd + second.park.cashEarned());
    EXPECT_EQ(second.park.walletAtEnd, second.park.walletAtStart + second.park.cashCollected());
}
