// Pads across park starts: what the record gives back at the data update, the order of the
// gate and keeper pads, a price paid in full whose level-up never ran, who may be shown,
// and when the graph's offer shows a pad.

#include "tests/park/Unlockers/PadFixture.h"

#include <gtest/gtest.h>

namespace {

class PadData : public PadFixture {
protected:
    // Leaves the park as the phone does: paused, which saves it.
    void Leave() {
        Application::SetPaused(true);
        StepFrames(1);
        Application::SetPaused(false);
    }
};

TEST_F(PadData, BoughtLevelsAndPartPaymentsComeBackOnTheNextStart) {
    Options o;
    o.wallet = 2000;
    Build(o);
    ridePad->BeVisible();
    Stand(ridePad, 5.0f);
    ASSERT_EQ(ride->level, 1);
    StepSeconds(5.5f);
    // The upgrade is paid in part only.
    ridePad->BeVisible();
    ridePad->TriggerEnter(character);
    for (int i = 0; i < 20; ++i) {
        ridePad->TriggerStay(character);
        StepFrames(1);
    }
    ridePad->TriggerExit(character);
    const int32_t part = ridePad->spent();
    ASSERT_GT(part, 0);
    ASSERT_LT(part, 251);
    const int wallet = DataManager::UserCash;
    Leave();

    Restart();
    Options again;
    again.keepSave = true;
    Build(again);
    EXPECT_EQ(ride->level, 1) << "the handler is given the saved level";
    EXPECT_EQ(ridePad->level(), 1);
    EXPECT_EQ(ridePad->NodeLevel(), 1);
    EXPECT_EQ(ridePad->spent(), part);
    EXPECT_EQ(DataManager::UserCash, wallet);
    EXPECT_TRUE(ridePad->gameObject()->activeSelf()) << "shown again from its saved flag";
    EXPECT_EQ(ridePad->priceText->text(), std::to_string(251 - part));
    EXPECT_EQ(ridePad->captionText->text(), "UPGRADE");
}

TEST_F(PadData, APricePaidInFullWhoseLevelUpNeverRanIsCompletedAtTheNextStart) {
    struct Case {
        int32_t spent;
        uint8_t levelAfter;
        bool shown;
        int32_t spentAfter;
    };
    // A killed game after the last bill left the wallet: spent equals the price.
    for (Case c : {Case{101, 1, true, 0}, Case{100, 0, true, 100}, Case{0, 0, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.spent << " of 101 paid");
        ResetEngine();
        SaveParkFile(ParkWithRide({0, c.spent, 0, c.spent > 0}));
        Build(Options{});
        EXPECT_EQ(ride->level, c.levelAfter);
        EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).level, c.levelAfter);
        EXPECT_EQ(ridePad->spent(), c.spentAfter);
        EXPECT_EQ(ridePad->gameObject()->activeSelf(), c.shown);
        EXPECT_FALSE(log.Contains(LogType::Error, "unlocker can't be visible"));
        if (c.levelAfter == 1) {
            EXPECT_EQ(ridePad->total(), 251);
            EXPECT_EQ(ridePad->NodeLevel(), 1) << "the graph reads the completed level";
        }
    }
}

// A level priced at nothing, or a table with no levels, has nothing to pay: its pad is not
// shown, and the start does not take its price for paid and give the level away.
TEST_F(PadData, ALevelPricedAtNothingIsNeitherShownNorGivenAway) {
    struct Case {
        const char* what;
        std::vector<int32_t> prices;
        uint8_t level;
    };
    for (const Case& c :
         {Case{"a first level at 0", {0, 251}, 0}, Case{"an upgrade at 0", {101, 0}, 1}, Case{"no levels", {}, 0}}) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        SaveParkFile(ParkWithRide({c.level, 0, 0, true}));
        Options o;
        o.ridePrices = c.prices;
        o.wallet = 1000;
        Build(o);
        EXPECT_EQ(ridePad->total(), 0);
        EXPECT_EQ(ride->level, c.level);
        EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).level, c.level);
        EXPECT_FALSE(log.Contains(LogType::Log, "completing the paid level"));
        EXPECT_FALSE(ridePad->gameObject()->activeSelf());
        EXPECT_FALSE(ridePad->isVisible());
        // Offered by the graph: still nothing to show.
        ridePad->MakeUnlockable(c.level + 1);
        StepSeconds(c.level == 0 ? 0.6f : 5.1f);
        EXPECT_FALSE(ridePad->gameObject()->activeSelf());
        EXPECT_EQ(ridePad->level(), c.level);
        EXPECT_EQ(DataManager::UserCash, 1000);
    }
}

// Pads whose gate or zone the tables do not price find no entry in the park record: each
// says so and stays hidden, at the start and when the graph offers it.
TEST_F(PadData, APadWithoutAnEntryInTheParkRecordIsLoggedAndStaysHidden) {
    Options o;
    o.firstGateAndZoneOnly = true;
    o.wallet = 1000;
    Build(o);
    const int carZone = static_cast<int>(VehicleType::Car);
    struct Case {
        Unlocker* pad;
        int entry;
    };
    const Case cases[] = {{gatePads[1], 1},      {keeperPads[1], 1}, {ridePad, carZone},
                          {rideboyPad, carZone}, {shopPad, carZone}, {decorPad, carZone}};
    auto missing = [](const Case& c) {
        return c.pad->GetName() + ": the park record has no entry " + std::to_string(c.entry);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(missing(c));
        EXPECT_TRUE(log.Contains(LogType::Error, missing(c))) << "at the start";
        EXPECT_FALSE(c.pad->gameObject()->activeSelf());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(missing(c));
        log.Clear();
        c.pad->MakeUnlockable(1);
        c.pad->BeVisible();
        StepSeconds(0.6f);
        EXPECT_TRUE(log.Contains(LogType::Error, missing(c))) << "when offered";
        EXPECT_FALSE(c.pad->gameObject()->activeSelf());
        EXPECT_FALSE(c.pad->isVisible());
        EXPECT_EQ(c.pad->level(), 0);
    }
    EXPECT_EQ(Length(DataManager::ThemePark().entryGates), 1u);
    EXPECT_EQ(Length(DataManager::ThemePark().rideZones), 1u);
}

TEST_F(PadData, TheKeepersSavedLevelStandsWhateverOrderThePadsWereEnabledIn) {
    struct Case {
        bool keeperPadsFirst;
        uint8_t keeper;
    };
    for (Case c : {Case{false, 0}, Case{true, 0}, Case{false, 1}, Case{true, 1}}) {
        SCOPED_TRACE(testing::Message() << (c.keeperPadsFirst ? "keeper pads first" : "gate pads first")
                                        << ", keeper level " << static_cast<int>(c.keeper));
        ResetEngine();
        ThemePark park = ParkWithRide({});
        (*park.entryGates)[0].gateKeeperLevelUpData.level = c.keeper;
        SaveParkFile(park);
        Options o;
        o.keeperPadsFirst = c.keeperPadsFirst;
        Build(o);
        EXPECT_EQ(gates[0]->level, 1);
        EXPECT_EQ(gates[0]->aiLevel, c.keeper);
        EXPECT_EQ(gates[0]->aiTrans->gameObject()->activeSelf(), c.keeper != 0);
        EXPECT_EQ(gates[1]->level, 0);
        EXPECT_EQ(gates[1]->aiLevel, 0);
    }
}

TEST_F(PadData, WorkersPadsWaitForTheirPlaceAndNoPadOutlivesItsLastLevel) {
    Options o;
    o.wallet = 5000;
    Build(o);
    struct Case {
        Unlocker* pad;
        bool shown;
    };
    // The second gate is locked, the ride not yet bought, the first gate at its only level.
    for (Case c : {Case{keeperPads[1], false}, Case{rideboyPad, false}, Case{gatePads[0], false},
                   Case{keeperPads[0], true}, Case{ridePad, true}, Case{gatePads[1], true}}) {
        SCOPED_TRACE(c.pad->GetName() + " of " + c.pad->transform()->parent()->gameObject()->name);
        c.pad->MakeUnlockable(c.pad->NodeLevel() + 1);
        c.pad->BeVisible();
        EXPECT_EQ(c.pad->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(c.pad->isVisible(), c.shown);
    }
    EXPECT_EQ(log.Count(LogType::Error, "unlocker can't be visible"), 3);
    // Once the ride is open its attendant may be hired.
    Stand(ridePad, 5.0f);
    ASSERT_EQ(ride->level, 1);
    rideboyPad->BeVisible();
    EXPECT_TRUE(rideboyPad->gameObject()->activeSelf());
    Stand(rideboyPad, 5.0f);
    EXPECT_EQ(ride->aiLevel, 1);
    // The attendant has one level: the pad is never shown again.
    StepSeconds(2.0f);
    rideboyPad->BeVisible();
    EXPECT_FALSE(rideboyPad->gameObject()->activeSelf());
}

TEST_F(PadData, TheGraphsOfferShowsAFirstUnlockAfterHalfASecondAndAnUpgradeAfterFive) {
    Options o;
    o.wallet = 5000;
    Build(o);
    struct Case {
        float wait;
        bool shown;
    };
    ridePad->MakeUnlockable(1);
    for (Case c : {Case{0.4f, false}, Case{0.2f, true}}) {
        StepSeconds(c.wait);
        EXPECT_EQ(ridePad->gameObject()->activeSelf(), c.shown) << "first unlock";
    }
    // A pad the graph does not offer, or offers for another level, is not scheduled.
    shopPad->MakeUnlockable(2);
    StepSeconds(6.0f);
    EXPECT_FALSE(shopPad->gameObject()->activeSelf());

    Stand(ridePad, 5.0f);
    ASSERT_EQ(ride->level, 1);
    ASSERT_EQ(ridePad->NodeLevel(), 1);
    StepSeconds(1.6f);
    ASSERT_FALSE(ridePad->gameObject()->activeSelf());
    ridePad->MakeUnlockable(2);
    for (Case c : {Case{4.9f, false}, Case{0.2f, true}}) {
        StepSeconds(c.wait);
        EXPECT_EQ(ridePad->gameObject()->activeSelf(), c.shown) << "upgrade";
    }
    EXPECT_EQ(ridePad->captionText->text(), "UPGRADE");
    EXPECT_TRUE(CarZone(&RideZone::rideLevelUpData).isUnlockerVisible);
}

}  // namespace
