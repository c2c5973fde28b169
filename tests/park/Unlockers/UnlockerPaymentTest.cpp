// Pads paid in cash: the price text and the fill, the amounts the bills carry, the
// wallet running dry, the level-up and what it does to the handler, the record and the
// graph node, and the tutorial step of the first ride.

#include "tests/park/Unlockers/PadFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds one helper to the pad scene of PadFixture. Each test sets prices and wallet in Options,
// calls Build, shows a pad, pays by standing the character on it, then compares wallet, record and
// ride.
class PadPayment : public PadFixture {
protected:
    // Shows the car ride's pad at the record's paid amount.
    void ShowRide(int32_t spent) {
        // The amount has to be in the record before BeVisible, since the pad then shows what is
        // left from it. With the two swapped, the pad would come up without this payment.
        CarZone(&RideZone::rideLevelUpData).spentAmountOnLevelUp = spent;
        ridePad->BeVisible();
    }
};

// The text is price minus paid, with one decimal and a K from 1000 up: 40000 with 100 paid reads
// 39.9K, while 999 stays plain. The fill is paid over price, 300 / 1200 = 0.25, but a started
// payment never shows less than 0.03: 10 of 1000 would be 0.01 and 100 of 40000 only 0.0025.
// Nothing paid stays at exactly 0.
TEST_F(PadPayment, PriceTextAndFillShowWhatIsLeft) {
    struct Case {
        int32_t price;
        int32_t spent;
        const char* text;
        float fill;
    };
    for (Case c : {Case{1200, 0, "1.2K", 0.0f}, Case{1200, 300, "900", 0.25f}, Case{1000, 10, "990", 0.03f},
                   Case{1000, 0, "1.0K", 0.0f}, Case{999, 0, "999", 0.0f}, Case{1500, 0, "1.5K", 0.0f},
                   Case{100, 99, "1", 0.99f}, Case{40000, 100, "39.9K", 0.03f}}) {
        SCOPED_TRACE(testing::Message() << c.price << " with " << c.spent << " paid");
        ResetEngine();
        Options o;
        o.ridePrices = {c.price, 2 * c.price};
        Build(o);
        ShowRide(c.spent);
        EXPECT_EQ(ridePad->priceText->text(), c.text);
        EXPECT_NEAR(ridePad->unlockFillImg->fillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(ridePad->captionText->text(), "UNLOCK");
    }
}

// The amount starts at 1 and grows with its fraction kept; only what a bill carries is truncated.
// 1.05^14 is 1.98, so the 15th bill still carries 1, and 1.05^15 is 2.08, so the 16th carries 2.
// Truncating the running amount itself would hold it at 1 for ever.
TEST_F(PadPayment, EachBillCarriesFivePercentMoreThanTheLastTruncated) {
    Options o;
    o.ridePrices = {1000, 2000};
    o.wallet = 5000;
    Build(o);
    ShowRide(0);
    ridePad->TriggerEnter(character);
    std::vector<int32_t> amounts;
    // Price and wallet are far above what 30 bills take, so neither cuts a bill short. The step
    // limit ends the loop if the pad stops paying.
    for (int step = 0; step < 400 && amounts.size() < 30; ++step) {
        const int32_t before = ridePad->spent();
        ridePad->TriggerStay(character);
        // A stay does not have to drop a bill, so only a change in the paid amount counts as one.
        if (ridePad->spent() != before) amounts.push_back(ridePad->spent() - before);
        StepFrames(1);
    }
    ASSERT_EQ(amounts.size(), 30u);
    // The 16th bill is the first to carry 2, the 24th the first to carry 3, the 30th 4.
    for (size_t i = 0; i < amounts.size(); ++i) {
        const int32_t expected = i < 15 ? 1 : (i < 23 ? 2 : (i < 29 ? 3 : 4));
        EXPECT_EQ(amounts[i], expected) << "bill " << i + 1;
    }
    // The 30 bills add up to 15 x 1 + 8 x 2 + 6 x 3 + 4 = 53, which leaves 4947 in the wallet.
    int32_t paid = 0;
    for (int32_t a : amounts)
        paid += a;
    EXPECT_EQ(DataManager::UserCash, 5000 - paid) << "what the pad took came out of the wallet";
    EXPECT_EQ(hud->cashCountText->text(), std::to_string(5000 - paid));
    EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).spentAmountOnLevelUp, paid) << "a partial payment is recorded";
}

// Four outcomes: a wallet that runs out part way, an empty one, one that adds to an earlier
// payment (40 + 10 = 50 of 93), and one that covers the rest and buys the level.
TEST_F(PadPayment, AShortWalletPaysWhatItHasAndThenNothing) {
    struct Case {
        int wallet;
        int32_t spent;  // already paid; 53 remain
        int32_t paid;
    };
    for (Case c : {Case{3, 3, 3}, Case{0, 0, 0}, Case{10, 40, 10}, Case{500, 0, 53}}) {
        SCOPED_TRACE(testing::Message() << "wallet " << c.wallet);
        ResetEngine();
        Options o;
        // Adding the paid part to the price keeps 53 to pay in every case, whatever was paid
        // before.
        o.ridePrices = {53 + c.spent, 100};
        o.wallet = c.wallet;
        Build(o);
        ShowRide(c.spent);
        Stand(ridePad, 8.0f);
        const bool bought = c.paid == 53;
        EXPECT_EQ(DataManager::UserCash, c.wallet - c.paid);
        EXPECT_EQ(ride->level, bought ? 1 : 0);
        // A purchase starts the count for the next level at 0; a payment that falls short stays on
        // the pad, and the record has to agree with it either way.
        EXPECT_EQ(ridePad->spent(), bought ? 0 : c.spent + c.paid);
        EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).spentAmountOnLevelUp, ridePad->spent());
    }
}

TEST_F(PadPayment, APaidPadRaisesItsItemWritesTheRecordPopsDownAndUnlocksItsNode) {
    Options o;
    o.wallet = 1000;
    Build(o);
    ridePad->MakeUnlockable(1);
    // Time for the pad to come up; it has to be active, and recorded as visible, before the
    // character steps on it.
    StepSeconds(0.6f);
    ASSERT_TRUE(ridePad->gameObject()->activeSelf());
    ASSERT_TRUE(CarZone(&RideZone::rideLevelUpData).isUnlockerVisible);
    Stand(ridePad, 4.0f);
    EXPECT_EQ(ride->level, 1);
    EXPECT_EQ(ridePad->NodeLevel(), 1);
    EXPECT_FALSE(ridePad->IsUnlockable());
    const LevelUpData& r = CarZone(&RideZone::rideLevelUpData);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.spentAmountOnLevelUp, 0);
    EXPECT_EQ(r.totalAmountToLevelUp, 251) << "the next level's price";
    // One price of 101 is taken although the character is on the pad for the full 4 seconds: the
    // next level, at 251, is not paid into during the same stand.
    EXPECT_EQ(DataManager::UserCash, 1000 - 101);
    // Popping down, then hidden.
    StepSeconds(1.6f);
    EXPECT_FALSE(ridePad->gameObject()->activeSelf());
    EXPECT_FALSE(CarZone(&RideZone::rideLevelUpData).isUnlockerVisible);
    // Standing on it again buys nothing more.
    EXPECT_EQ(ride->level, 1);
}

TEST_F(PadPayment, OnlyTheFirstRideBoughtWhileTheCashIsCollectedMovesTheTutorialOn) {
    struct Case {
        const char* pad;
        TutorialState state;
        TutorialState after;
    };
    for (Case c : {Case{"ride", TutorialState::CashCollected, TutorialState::FirstRideUnlocked},
                   Case{"ride", TutorialState::PlayerMoved, TutorialState::PlayerMoved},
                   Case{"decor", TutorialState::CashCollected, TutorialState::CashCollected},
                   Case{"shop", TutorialState::CashCollected, TutorialState::CashCollected}}) {
        SCOPED_TRACE(testing::Message() << c.pad << " at step " << static_cast<int>(c.state));
        ResetEngine();
        // The saved step is written after the reset and before Build, so that the scene starts its
        // tutorial at that step.
        AddOns::Prefs::SetTutorialNode(static_cast<int>(c.state));
        Options o;
        o.wallet = 1000;
        Build(o);
        // The names are compared as strings because == on two char pointers compares addresses.
        // The casts give the branches the common type the conditional needs, and a name other than
        // ride or shop means the decor pad.
        Unlocker* pad = std::string(c.pad) == "ride"   ? static_cast<Unlocker*>(ridePad)
                        : std::string(c.pad) == "shop" ? static_cast<Unlocker*>(shopPad)
                                                       : static_cast<Unlocker*>(decorPad);
        pad->BeVisible();
        Stand(pad, 5.0f);
        EXPECT_EQ(pad->level(), 1);
        EXPECT_EQ(TutorialManager::TutState, c.after);
    }
}

// The scene without the park HUD or without the tutorial: the pad is still paid from the
// wallet and its level bought; the tutorial step that cannot be moved on is logged.
TEST_F(PadPayment, APadIsPaidAndBoughtWithoutTheHudOrTheTutorial) {
    struct Case {
        const char* missing;
        const char* logged;  // null: nothing logged
    };
    for (Case c : {Case{"HUD", nullptr}, Case{"Tutorial", "No park tutorial to move on after the first ride"}}) {
        SCOPED_TRACE(testing::Message() << "no " << c.missing);
        ResetEngine();
        AddOns::Prefs::SetTutorialNode(static_cast<int>(TutorialState::CashCollected));
        Options o;
        o.wallet = 1000;
        Build(o);
        Object::Destroy(GameObject::Find(c.missing));
        // A destroyed object goes at the end of the frame, so one frame has to pass before Find
        // can be expected to miss it.
        StepFrames(1);
        ASSERT_EQ(GameObject::Find(c.missing), nullptr);
        ShowRide(0);
        ridePad->TriggerEnter(character);
        // Half a second is too short to pay the full 101, so the wallet is checked against a
        // partial payment first. Enter and exit are sent by hand to keep both stays within one
        // visit.
        Stay(ridePad, 0.5f);
        EXPECT_GT(ridePad->spent(), 0);
        EXPECT_EQ(DataManager::UserCash, 1000 - ridePad->spent()) << "what the pad took came out of the wallet";
        Stay(ridePad, 4.5f);
        ridePad->TriggerExit(character);
        EXPECT_EQ(ride->level, 1);
        EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).level, 1);
        EXPECT_EQ(DataManager::UserCash, 1000 - 101);
        if (c.logged)
            EXPECT_TRUE(log.ContainsExactly(LogType::Error, c.logged));
        else
            EXPECT_EQ(TutorialManager::TutState, TutorialState::FirstRideUnlocked);
    }
}

// The pad destroyed (its zone unloaded, say) while its bills are still flying to it: they
// land back in the pool and what they carried stays paid.
TEST_F(PadPayment, BillsStillFlyingToADestroyedPadLandBackInThePool) {
    Options o;
    o.ridePrices = {1000, 2000};
    o.wallet = 5000;
    Build(o);
    ShowRide(0);
    // The pool starts empty, so its count later is exactly the number of bills that came back.
    ASSERT_EQ(cash->pooledCount(), 0);
    // Less than a bill's flight: every bill dropped is still in the air.
    int bills = 0;
    ridePad->TriggerEnter(character);
    for (int step = 0; step < 15; ++step) {
        const int32_t before = ridePad->spent();
        ridePad->TriggerStay(character);
        if (ridePad->spent() != before) ++bills;
        StepFrames(1);
    }
    // Read while the pad still exists; the checks after the destruction have only this copy to
    // compare with.
    const int32_t paid = ridePad->spent();
    ASSERT_GT(bills, 1);
    ASSERT_EQ(cash->pooledCount(), 0);
    Object::Destroy(ridePad->gameObject());
    // Clears the fixture's pointer, which would otherwise be left pointing at a destroyed
    // component.
    ridePad = nullptr;
    StepSeconds(1.0f);
    EXPECT_EQ(cash->pooledCount(), bills) << "every bill came back";
    EXPECT_EQ(DataManager::UserCash, 5000 - paid);
    EXPECT_EQ(CarZone(&RideZone::rideLevelUpData).spentAmountOnLevelUp, paid);
    EXPECT_EQ(ride->level, 0);
}

TEST_F(PadPayment, AFirstUnlockPushesTheCharacterAndAnUpgradeDoesNot) {
    Options o;
    o.wallet = 1000;
    Build(o);
    ridePad->moveOnUnlockDir = Vector3Type::Back;
    ridePad->moveOnUnlockDuration = 0.7f;
    ridePad->BeVisible();
    ridePad->TriggerEnter(character);
    // The loop ends on the frame of the purchase, so the push is looked at while its 0.7 seconds
    // are still running. Standing on for a fixed time could let it run out first.
    for (int i = 0; i < 400 && ridePad->level() == 0; ++i) {
        ridePad->TriggerStay(character);
        StepFrames(1);
    }
    ASSERT_EQ(ridePad->level(), 1);
    EXPECT_GT(PlayerController::ForceMoveTime, 0.0f);
    EXPECT_EQ(PlayerController::ForceMoveDir, (Vector3{0, 0, -1}));
    ridePad->TriggerExit(character);
    // Cleared by hand so that nothing of the first push is left when the upgrade is bought.
    PlayerController::ForceMoveTime = 0.0f;
    // Lets the pad finish popping down before it is shown again for the second level.
    StepSeconds(2.0f);
    ridePad->BeVisible();
    Stand(ridePad, 10.0f);
    EXPECT_EQ(ridePad->level(), 2);
    EXPECT_EQ(PlayerController::ForceMoveTime, 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "STUB: sending Upgrade events : Type: Ride"));
}

}  // namespace
