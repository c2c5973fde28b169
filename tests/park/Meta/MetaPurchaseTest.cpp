// The meta view's purchases: the three ways to pay, what is saved, what the scene shows
// afterwards, and the guards against buying a finished building, buying twice and
// arguments from the scene that are out of range.

#include <gtest/gtest.h>

#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/android/AndroidBridge.h"
#include "tests/park/Meta/MetaFixture.h"

namespace {

using AddOns::Prefs;
using sdk::admob::MobileAdsTesting;

// Adds the steps a player takes to the fixture: opening the view with given cash and progress, and
// tapping a building.
class MetaPurchase : public MetaFixture {
protected:
    // Cash and progress are written before the view is built, because the view takes them up when
    // it starts. Without a stored text the preferences stay as they are, which gives either a
    // fresh install or the value a test wrote itself. The one frame lets the view start.
    void Open(bool structure, int cash, const std::string& stored = {}) {
        Prefs::SetUserCash(cash);
        if (!stored.empty()) Store(stored);
        OpenView(structure);
        StepFrames(1);
    }
    // A tap on building b's button, as the scene binds it.
    void Tap(int b) {
        // The two calls count differently: the building id starts at 0 and the panel's argument at
        // 1, so a tap on building 0 passes 0 and then 1.
        meta->SetCurrentBuildingId(b);
        meta->SetupUpgradePanel(b + 1);
    }
    // True when each part of the model is active, at full size and back at local x 0, which means
    // its build animation has ended.
    bool PartsAtRest(int b, int s, int v) {
        for (const Ref<Transform>& part : V(b, s, v).variantChildren)
            if (!part->gameObject()->activeSelf() || part->localScale() != Vector3::one() ||
                part->localPosition().x != 0.0f)
                return false;
        return true;
    }
};

TEST_F(MetaPurchase, AFreshInstallBuysVariantTwoOfBuildingZeroForCash) {
    struct Case {
        bool structure;
        const char* stored;
        int offeredNext;
    };
    // With the unlocking structure the fourth number moves on to building 1 after the purchase;
    // without it that number stays 0 and building 0 remains the current one.
    for (Case c : {Case{true, "2,0,0,1,1", 1}, Case{false, "2,0,0,0,1", 0}}) {
        SCOPED_TRACE(c.structure);
        // Both cases run in one test body, so the engine, the preferences and the counters are put
        // back by hand before each.
        ResetEngine();
        PlayerPrefs::DeleteAll();
        cameras.clear();
        raceBuilds = metaBuilds = 0;
        Open(c.structure, 1000);
        EXPECT_EQ(Stored(), "0,0,0,0,0");
        Tap(0);
        EXPECT_EQ(LiveCamera(), 1);
        // The preview shows the first variant of the next stage, whichever variant is bought
        // afterwards.
        EXPECT_TRUE(Shown(0, 0, 0));
        EXPECT_TRUE(Hologram(0, 0, 0));
        // Variants are passed from 1, so 2 means index 1: entry 1 at 200, leaving 1000 - 200 =
        // 800, and code 2.
        meta->PurchaseBuilding(2);
        // No frame has run since the purchase: progress and cash are saved at once, before the
        // building has gone up.
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Prefs::UserCash(), 800);
        EXPECT_EQ(meta->cashText->text(), "800");
        EXPECT_TRUE(meta->purchaseInProgress());
        StepSeconds(1.2f);
        EXPECT_TRUE(Shown(0, 0, 1));
        EXPECT_FALSE(Hologram(0, 0, 1));
        EXPECT_TRUE(PartsAtRest(0, 0, 1));
        EXPECT_FALSE(Shown(0, 0, 0));
        EXPECT_EQ(LiveCamera(), 0);
        EXPECT_TRUE(meta->rollerCoasters[0]->activeSelf());
        EXPECT_TRUE(meta->visitors[0]->activeSelf());
        EXPECT_FLOAT_EQ(meta->progressBarImages[0]->fillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(meta->progressBarImages[1]->fillAmount(), 0.0f);
        EXPECT_FALSE(meta->purchaseInProgress());
        EXPECT_EQ(meta->currentBuildingId, c.offeredNext);
        // With the structure only the building whose turn it is keeps its button; without it all
        // three stay on offer.
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(ButtonShown(b), !c.structure || b == c.offeredNext) << b;
        EXPECT_EQ((std::array<int, 3>{2, 0, 0}), meta->levelsArray());
    }
}

TEST_F(MetaPurchase, CodeFiveBuysItsLastStageFromEntryEightAndTheButtonGoes) {
    // Code 5 is stage 1, variant 1, since 4 / 3 = 1 and 4 % 3 = 1.
    Open(false, 5000, "5,0,0,0,2");
    // The second stage's second variant stands on its foundation, with the coaster of that stage.
    EXPECT_TRUE(Shown(0, 1, 1));
    EXPECT_FALSE(Shown(0, 0, 1));
    EXPECT_TRUE(BaseShown(0, 0, 1) && BaseShown(0, 1, 1) && BaseShown(0, 2, 1));
    EXPECT_FALSE(BaseShown(0, 1, 0));
    EXPECT_TRUE(meta->rollerCoasters[1]->activeSelf());
    EXPECT_FALSE(meta->rollerCoasters[0]->activeSelf());
    Tap(0);
    EXPECT_FALSE(Shown(0, 1, 1)) << "the built stage makes room for the hologram";
    EXPECT_TRUE(Shown(0, 2, 0) && Hologram(0, 2, 0));
    for (GameObject* coaster : {meta->rollerCoasters[0].Get(), meta->rollerCoasters[1].Get()})
        EXPECT_FALSE(coaster->activeSelf());
    // Variant 3 of the last stage is entry 2 * 3 + 2 = 8, priced 900, and leads to code 9. It is
    // an ad entry, yet this call takes its price in cash.
    meta->PurchaseBuilding(3);
    EXPECT_EQ(Prefs::UserCash(), 5000 - 900);
    EXPECT_EQ(Stored(), "9,0,0,0,3");
    StepSeconds(2.5f);
    EXPECT_TRUE(Shown(0, 2, 2));
    EXPECT_TRUE(PartsAtRest(0, 2, 2));
    EXPECT_FALSE(Shown(0, 1, 1)) << "the stage before collapses";
    EXPECT_TRUE(meta->rollerCoasters[2]->activeSelf());
    EXPECT_FALSE(ButtonShown(0));
    EXPECT_TRUE(ButtonShown(1) && ButtonShown(2));
}

TEST_F(MetaPurchase, ThePanelOffersTheNextStageAndShowsFreeForAnAdEntryYetAsksItsPrice) {
    // Code 2 lies in the first stage, so the panel offers the second: entries 3, 4 and 5.
    Open(false, 250, "2,0,0,0,1");
    Tap(0);
    const char* icons[] = {"B0_3", "B0_4", "B0_5"};
    const char* prices[] = {"400", "500", "FREE"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(meta->metaUpgradeButtons[i].variantIcon->sprite, icons[i]);
        EXPECT_EQ(meta->metaUpgradeButtons[i].priceText->text(), prices[i]);
        EXPECT_FALSE(meta->metaUpgradeButtons[i].variantButton->interactable) << "250 covers none of 400, 500, 600";
    }
    // 650 covers even the third entry's 600. The second tap sets the panel up again, which is when
    // the buttons take the new cash into account.
    Prefs::SetUserCash(650);
    Tap(0);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(meta->metaUpgradeButtons[i].variantButton->interactable);
    // The panel pops in, then its parts one after another, then the close button.
    EXPECT_EQ(meta->upgradePanel->localScale(), Vector3::zero());
    // At 0.45 seconds the panel has reached full size while the close button has not started,
    // which shows the order of the animations.
    StepSeconds(0.45f);
    EXPECT_NEAR(meta->upgradePanel->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(meta->upgradePanelCloseButton->localScale(), Vector3::zero());
    StepSeconds(1.3f);
    EXPECT_NEAR(meta->upgradePanelCloseButton->localScale().x, 1.0f, 1e-3f);
    meta->CloseUpgradePanel();
    StepSeconds(0.5f);
    EXPECT_EQ(meta->upgradePanel->localScale(), Vector3::zero());
    EXPECT_TRUE(meta->upgradePanel->gameObject()->activeSelf()) << "the panel is only scaled away";
}

TEST_F(MetaPurchase, TheStructureIndexRunsOverTheBuildingsInTurn) {
    Open(true, 0);
    for (int expected : {1, 2, 0, 1}) {
        const int b = meta->currentBuildingId;
        Tap(b);
        // This way of buying takes no cash, so the turns can run with none.
        meta->PurchaseBuildingWithoutAd(1);
        // The wait lets the building settle; a purchase still in progress would block the next
        // one.
        StepSeconds(1.5f);
        EXPECT_EQ(meta->currentBuildingId, expected);
        // Each of the five numbers has one digit here, so the structure index is the character at
        // position 6 of the text.
        EXPECT_EQ(Stored()[6] - '0', expected);
    }
    // Building 0 was bought twice, going from code 1 to 1 * 3 + 1 = 4, the other two once, which
    // makes four purchases.
    EXPECT_EQ(Stored(), "4,1,1,1,4");
    EXPECT_EQ(Prefs::UserCash(), 0);
}

TEST_F(MetaPurchase, ACollapseTurnsTheStoredOrderOfItsPartsRound) {
    Open(false, 1000, "1,0,0,0,1");
    // This has to be a copy: the collapse reorders the variant's own list, and a reference would
    // show the new order on both sides of the comparison.
    const std::vector<Ref<Transform>> before = V(0, 0, 0).variantChildren;
    Tap(0);
    meta->PurchaseBuilding(1);
    StepSeconds(2.0f);
    EXPECT_EQ(Stored(), "4,0,0,0,2");
    const std::vector<Ref<Transform>>& after = V(0, 0, 0).variantChildren;
    ASSERT_EQ(after.size(), before.size());
    // With three parts, the first and the last change places and the middle one stays.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].Get(), before[before.size() - 1 - i].Get()) << i;
    EXPECT_FALSE(Shown(0, 0, 0));
    for (const Ref<Transform>& part : after) {
        EXPECT_EQ(part->localScale(), Vector3::zero());
        EXPECT_FALSE(part->gameObject()->activeSelf());
    }
    EXPECT_TRUE(Shown(0, 1, 0));
    EXPECT_TRUE(PartsAtRest(0, 1, 0));
}

TEST_F(MetaPurchase, AFreePurchaseCollapsesTheHologramItDidNotChoose) {
    // Building 1 has code 4, stage 1 and variant 0, so its preview is the first variant of stage
    // 2. Buying variant 2 gives 2 * 3 + 2 = 8.
    Open(false, 0, "0,4,0,0,2");
    Tap(1);
    EXPECT_EQ(LiveCamera(), 2);
    ASSERT_TRUE(Shown(1, 2, 0));
    meta->PurchaseBuildingWithoutAd(2);
    EXPECT_EQ(Stored(), "0,8,0,0,3");
    StepSeconds(3.0f);
    // Two models have to go, the preview of variant 0 and the stage built before, while the chosen
    // variant goes up.
    EXPECT_FALSE(Shown(1, 2, 0));
    EXPECT_TRUE(Shown(1, 2, 1));
    EXPECT_TRUE(PartsAtRest(1, 2, 1));
    EXPECT_FALSE(Shown(1, 1, 0));
    EXPECT_TRUE(meta->visitors[1]->activeSelf());
    EXPECT_FALSE(ButtonShown(1));
}

TEST_F(MetaPurchase, ClosingThePanelPutsTheSceneBackAsSaved) {
    Open(false, 1000, "1,0,0,0,1");
    Tap(0);
    ASSERT_TRUE(Shown(0, 1, 0));
    meta->CancelUpgradePanel();
    // The scene is back before any frame has run; only the panel and the buttons are given time.
    EXPECT_FALSE(Shown(0, 1, 0));
    EXPECT_TRUE(Shown(0, 0, 0));
    EXPECT_EQ(LiveCamera(), 0);
    StepSeconds(0.5f);
    for (int b = 0; b < 3; ++b)
        EXPECT_TRUE(ButtonShown(b)) << b;
    EXPECT_EQ(meta->upgradePanel->localScale(), Vector3::zero());
    EXPECT_EQ(Stored(), "1,0,0,0,1");
    // While a purchase goes up, closing leaves it alone.
    Tap(0);
    meta->PurchaseBuilding(1);
    meta->CancelUpgradePanel();
    StepSeconds(2.0f);
    EXPECT_TRUE(Shown(0, 1, 0));
    EXPECT_EQ(Stored(), "4,0,0,0,2");
}

// [faults]

TEST_F(MetaPurchase, AFinishedBuildingIsNeitherOfferedNorBoughtAgain) {
    Open(false, 10000, "7,0,0,0,3");
    EXPECT_FALSE(ButtonShown(0));
    Tap(0);
    EXPECT_EQ(LiveCamera(), 0) << "no panel opens";
    EXPECT_TRUE(Shown(0, 2, 0));
    // A finished building reports next stage 0, so a purchase let through would turn code 7 into 0
    // * 3 + 2 = 2 and put a first stage in place of the last. The later check on that first-stage
    // model covers this.
    meta->PurchaseBuilding(2);
    EXPECT_EQ(Stored(), "7,0,0,0,3");
    meta->PurchaseBuildingWithoutAd(2);
    EXPECT_EQ(Stored(), "7,0,0,0,3");
    EXPECT_EQ(Prefs::UserCash(), 10000);
    StepSeconds(2.0f);
    EXPECT_TRUE(Shown(0, 2, 0));
    EXPECT_FALSE(Shown(0, 0, 1));
    EXPECT_TRUE(log.Contains(LogType::Warning, "building 0 is finished"));
}

TEST_F(MetaPurchase, InTurnTheLastStageLeavesNoBuildingOnOffer) {
    Open(true, 0, "7,7,4,2,8");
    EXPECT_EQ(meta->currentBuildingId, 2);
    Tap(2);
    meta->PurchaseBuildingWithoutAd(1);
    // Code 4 leads to 2 * 3 + 1 = 7. The structure index wraps from 2 to 0 although building 0 is
    // finished too, so the index alone does not say that something is on offer.
    EXPECT_EQ(Stored(), "7,7,7,0,9");
    StepSeconds(3.0f);
    for (int b = 0; b < 3; ++b)
        EXPECT_FALSE(ButtonShown(b)) << b;
    // Whatever the scene still calls, building 0 stays as it is.
    Tap(meta->currentBuildingId);
    meta->PurchaseBuildingWithoutAd(1);
    EXPECT_EQ(Stored(), "7,7,7,0,9");
    for (int p = 0; p < 9; ++p)
        EXPECT_FLOAT_EQ(meta->progressBarImages[static_cast<size_t>(p)]->fillAmount(), 1.0f);
}

TEST_F(MetaPurchase, ADoubleTapBuysOnceAndTheNextPurchaseWaitsForTheBuildingToSettle) {
    Open(false, 1000);
    Tap(0);
    meta->PurchaseBuilding(1);
    // The second call comes within the same frame, so the purchase must count as in progress from
    // the first call on and not from the first step of the animation.
    meta->PurchaseBuilding(1);
    EXPECT_EQ(Prefs::UserCash(), 900);
    EXPECT_EQ(Stored(), "1,0,0,0,1");
    // Ten frames later the building is still going up, so purchases by cash and free ones are both
    // turned away without touching the saved text.
    StepFrames(10);
    meta->PurchaseBuilding(2);
    meta->PurchaseBuildingWithoutAd(2);
    meta->SetCurrentBuildingId(1);
    EXPECT_EQ(meta->currentBuildingId, 0) << "no other building while this one goes up";
    EXPECT_EQ(Stored(), "1,0,0,0,1");
    StepSeconds(1.5f);
    EXPECT_FALSE(meta->purchaseInProgress());
    Tap(0);
    // This is the second stage's variant 2, entry 4 at 500: 900 - 500 = 400.
    meta->PurchaseBuilding(2);
    EXPECT_EQ(Stored(), "5,0,0,0,2");
    EXPECT_EQ(Prefs::UserCash(), 400);
}

TEST_F(MetaPurchase, ARefusedCashPurchaseTakesThePreviewAwayAndChangesNothing) {
    Open(false, 450, "1,0,0,0,1");
    Tap(0);
    ASSERT_TRUE(Shown(0, 1, 0));
    ASSERT_FALSE(Shown(0, 0, 0));
    meta->PurchaseBuilding(2);  // 500
    EXPECT_EQ(Stored(), "1,0,0,0,1");
    EXPECT_EQ(Prefs::UserCash(), 450);
    EXPECT_FALSE(Shown(0, 1, 0));
    EXPECT_TRUE(Shown(0, 0, 0));
    EXPECT_EQ(LiveCamera(), 0);
    EXPECT_TRUE(meta->rollerCoasters[0]->activeSelf());
    StepSeconds(2.5f);
    EXPECT_EQ(meta->upgradePanel->localScale(), Vector3::zero());
    // A refusal must not leave the purchase marked as in progress, or the affordable one below
    // would be blocked as well.
    EXPECT_FALSE(meta->purchaseInProgress());
    Tap(0);
    meta->PurchaseBuilding(1);  // 400
    EXPECT_EQ(Stored(), "4,0,0,0,2");
}

TEST_F(MetaPurchase, ArgumentsOutOfRangeAreRefused) {
    Open(false, 10000);
    meta->SetCurrentBuildingId(3);
    meta->SetCurrentBuildingId(-1);
    EXPECT_EQ(meta->currentBuildingId, 0);
    EXPECT_TRUE(ButtonShown(0)) << "a refused choice hides nothing";
    meta->SetupUpgradePanel(4);
    meta->SetupUpgradePanel(-1);
    EXPECT_EQ(LiveCamera(), 0);
    EXPECT_FALSE(Shown(0, 0, 0));
    // Variants run from 1 to 3. The values lie on both sides of that range, and each goes through
    // all three ways to pay.
    for (int v : {0, 4, -1, 1000}) {
        meta->PurchaseBuilding(v);
        meta->PurchaseBuildingWithoutAd(v);
        meta->PurchaseBuildingByAd(v);
    }
    EXPECT_EQ(Stored(), "0,0,0,0,0");
    EXPECT_EQ(Prefs::UserCash(), 10000);
    for (const char* what : {"bId 3", "bId -1", "clickedBuildingID 4", "clickedBuildingID -1", "buildingVariant 0",
                             "buildingVariant 4", "buildingVariant 1000"})
        EXPECT_TRUE(log.Contains(LogType::Error, what)) << what;
    // A building the data does not hold.
    meta->metaGameplayData = nullptr;
    // Without data there is no entry to buy, so even a purchase that needs no cash leaves the
    // progress alone.
    meta->PurchaseBuildingWithoutAd(1);
    EXPECT_EQ(Stored(), "0,0,0,0,0");
}

TEST_F(MetaPurchase, ADamagedBuildingsValueIsLoggedAndStartsOver) {
    for (const char* damaged : {"", "1,2,3", "0,0,0,0,0,0", "a,0,0,0,0", "10,0,0,0,0", "-3,0,0,0,0", "0,0,0,7,0",
                                "99999999999999999999,1,1,1,1"}) {
        SCOPED_TRACE(damaged);
        ResetEngine();
        PlayerPrefs::DeleteAll();
        cameras.clear();
        // The damaged text is written here and Open gets none, so that Open leaves it in place for
        // the view to find.
        Store(damaged);
        Open(false, 100);
        EXPECT_TRUE(log.Contains(LogType::Error, "\"Buildings\" value"));
        // The fresh value also replaces the damaged one in the preferences, so the next start
        // reads a valid text.
        EXPECT_EQ(Stored(), "0,0,0,0,0");
        for (int b = 0; b < 3; ++b)
            EXPECT_TRUE(ButtonShown(b));
        Tap(1);
        meta->PurchaseBuilding(1);
        // The purchase count starts over with the codes: the first purchase afterwards is number
        // 1.
        EXPECT_EQ(Stored(), "0,1,0,0,1");
    }
}

// [rewarded ad]

class MetaRewarded : public MetaPurchase {
protected:
    // The bridge reports an Android device with a current activity before a test body builds the
    // ad objects.
    void SetUp() override {
        MetaPurchase::SetUp();
        sdk::android::AndroidBridge::SetIsAndroid(true);
        sdk::android::AndroidBridge::SetHasCurrentActivity(true);
    }
};

TEST_F(MetaRewarded, DecliningTheAdRestoresTheSceneAsSavedAndAGrantedOneBuildsAQuarterSecondAfter) {
    // The first ad runs for 2 seconds and grants nothing, which stands for a player who declines.
    MobileAdsTesting::Script().SetFormat("rewarded", {{"reward", "none"}, {"showSeconds", 2.0}});
    BuildAndStart();
    Open(false, 0, "1,0,0,0,1");
    // Without a loaded ad the purchase call does nothing, and the checks below would pass or fail
    // for the wrong reason.
    ASSERT_TRUE(ads().RewardedAdAvailable());
    Tap(0);
    meta->PurchaseBuildingByAd(3);
    meta->PurchaseBuildingByAd(3);
    EXPECT_EQ(MobileAdsTesting::ShowCount("rewarded"), 1) << "a double tap asks for one ad";
    EXPECT_EQ(ads().lastRewardedCallLocation, AdCallLocation::SpecialOption);
    StepSeconds(3.0f);
    EXPECT_EQ(Stored(), "1,0,0,0,1");
    EXPECT_EQ(LiveCamera(), 0);
    EXPECT_TRUE(Shown(0, 0, 0));
    EXPECT_FALSE(Shown(0, 1, 0));
    EXPECT_FALSE(meta->purchaseInProgress());

    MobileAdsTesting::Script().SetFormat("rewarded", {{"reward", "beforeClose"}, {"showSeconds", 2.0}});
    StepSeconds(2.0f);  // the next ad loads
    ASSERT_TRUE(ads().RewardedAdAvailable());
    Tap(0);
    meta->PurchaseBuildingByAd(3);
    // 2.1 seconds lie between the end of the 2-second ad and the end of the quarter second after
    // it, at about 2.25, so nothing may be saved yet.
    StepSeconds(2.1f);
    EXPECT_EQ(Stored(), "1,0,0,0,1") << "the stage follows the reward, a quarter second after it";
    StepSeconds(1.5f);
    // Variant 3 after code 1 is 1 * 3 + 3 = 6.
    EXPECT_EQ(Stored(), "6,0,0,0,2");
    EXPECT_EQ(Prefs::UserCash(), 0) << "the ad paid for it";
    StepSeconds(2.0f);
    EXPECT_TRUE(Shown(0, 1, 2));
    EXPECT_FALSE(Shown(0, 0, 0));
}

TEST_F(MetaRewarded, WithoutAnAdReadyNothingHappens) {
    // The ad objects are not built in this test, so there is no ad to show.
    Open(false, 0, "1,0,0,0,1");
    Tap(0);
    meta->PurchaseBuildingByAd(3);
    EXPECT_FALSE(meta->purchaseInProgress());
    EXPECT_EQ(Stored(), "1,0,0,0,1");
    // Unlike a refused cash purchase, which returns to the main camera, a missing ad leaves the
    // preview's camera live.
    EXPECT_EQ(LiveCamera(), 1) << "the panel stays open for another choice";
}

}  // namespace
