// The vehicle-upgrade panel: which vehicles it offers and at what price, the stars in half
// steps, a purchase by cash and by ad, the replacement of a bought entry, an entry whose
// vehicle reaches the top level, and the panel hiding itself when nothing is left.

#include <algorithm>
#include <map>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "race/SO/Vehicle.h"
#include "tests/race/UI/LevelEndFixture.h"

using AddOns::Prefs;

namespace {

class VehicleUpgrades : public LevelEndFixture {
protected:
    // Saved levels before the scene loads; every vehicle not named stays locked, except the
    // five the game always unlocks (at level 1) and those the level itself offers.
    void BuildWith(const std::map<VehicleType, int>& levels, int cash, bool adsFill = true) {
        for (int v = 0; v < kVehicleTypeCount; ++v)
            PlayerPrefs::SetInt(std::string(ToString(static_cast<VehicleType>(v))), 0);
        for (const auto& [type, level] : levels)
            PlayerPrefs::SetInt(std::string(ToString(type)), level);
        Prefs::SetUserCash(cash);
        // The menu opens the panel from the end of level 2 on.
        Prefs::SetUserLev(3);
        Build(adsFill);
        ui->SetupUpgradesPanel();
    }
    static int Level(VehicleType v) { return Vehicle::SavedLevel(v); }
    const UpgradeButton& Entry(int i) const { return ui->UpgradeButtons[static_cast<size_t>(i)]; }
    bool Shown(int i) const { return Entry(i).mainButton->activeSelf(); }
    bool BuyShown(int i) const { return Entry(i).buyButton->activeSelf(); }
    bool AdShown(int i) const { return Entry(i).adWatchButton->activeSelf(); }
    int EntryOf(VehicleType v) const {
        auto it = std::find(ui->upgradableVehicles.begin(), ui->upgradableVehicles.end(), v);
        return it == ui->upgradableVehicles.end() ? -1 : static_cast<int>(it - ui->upgradableVehicles.begin());
    }
    // What the stars of an entry show: the fill of each star whose fill image is on.
    std::vector<float> Stars(int i) const {
        std::vector<float> out;
        for (const Ref<Transform>& star : Entry(i).startImages) {
            GameObject* fill = star->GetChild(1)->gameObject();
            out.push_back(fill->activeSelf() ? fill->GetComponent<Image>()->fillAmount() : 0.0f);
        }
        return out;
    }
    bool PanelShown() const { return ui->upgradeVehicles->activeSelf(); }
    // The three levels the race starts with: Human 3, Car 1, Boat 4 (one of the shipped
    // first levels offers the car and the human, which are unlocked already).
    static std::map<VehicleType, int> ThreeCandidates() {
        return {{VehicleType::Car, 1},   {VehicleType::Boat, 4},  {VehicleType::Bicycle, 11},
                {VehicleType::Drill, 0}, {VehicleType::Human, 3}, {VehicleType::Sleigh, 2}};
    }
};

TEST_F(VehicleUpgrades, CandidatesArePlayableVehiclesBelowTheTopLevelInListOrder) {
    BuildWith(ThreeCandidates(), 1000);
    EXPECT_EQ(UIManager::UpgradeCandidates(),
              (std::vector<VehicleType>{VehicleType::Human, VehicleType::Car, VehicleType::Boat}));
    // All three shown, each once, in a random order, each with the price of its level.
    std::vector<VehicleType> shown = ui->upgradableVehicles;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<VehicleType>{VehicleType::Human, VehicleType::Car, VehicleType::Boat}));
    const std::map<VehicleType, std::string> prices = {
        {VehicleType::Human, "240"}, {VehicleType::Car, "200"}, {VehicleType::Boat, "260"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(i));
        EXPECT_EQ(Entry(i).priceText->text(), prices.at(ui->upgradableVehicles[static_cast<size_t>(i)]));
        EXPECT_EQ(Entry(i).buttonIcon->sprite,
                  ui->vehicleUiIcons[static_cast<size_t>(ui->upgradableVehicles[static_cast<size_t>(i)])]);
    }
}

TEST_F(VehicleUpgrades, PricesFollowTheTableAndLevelsOutsideItCostNothing) {
    BuildWith({}, 0);
    struct Case {
        int level;
        int price;
        const char* logged;  // null: nothing logged
    };
    const Case cases[] = {
        {1, 200, nullptr},
        {2, 220, nullptr},
        {5, 280, nullptr},
        {6, 320, nullptr},
        {9, 480, nullptr},
        {10, 560, nullptr},
        {11, 0, "ulUpgrade level 11 is not defined in the price table"},
        {0, 0, "ulUpgrade level cannot be less than or equal to 0"},
        {-3, 0, "ulUpgrade level -3 is not defined in the price table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        log.Clear();
        EXPECT_EQ(ui->CalculateUpgradePrice(c.level), c.price);
        if (c.logged)
            EXPECT_TRUE(log.Contains(LogType::Warning, c.logged));
        else
            EXPECT_EQ(log.Count(LogType::Warning), 0);
    }
}

TEST_F(VehicleUpgrades, StarsShowTwoLevelsEachInHalfSteps) {
    BuildWith(ThreeCandidates(), 1000);
    struct Case {
        int level;
        std::vector<float> stars;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0}},     {2, {0.5f, 0, 0, 0, 0}}, {3, {1, 0, 0, 0, 0}}, {6, {1, 1, 0.5f, 0, 0}},
        {10, {1, 1, 1, 1, 0.5f}}, {11, {1, 1, 1, 1, 1}},   {0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ui->UpdateStar(Entry(0).startImages, c.level, 0.0f);
        EXPECT_EQ(Stars(0), c.stars);
        // Child 0 of every star stays hidden.
        for (const Ref<Transform>& star : Entry(0).startImages)
            EXPECT_FALSE(star->GetChild(0)->gameObject()->activeSelf());
    }
    // The last star fills over the duration, the ones before it at once.
    ui->UpdateStar(Entry(0).startImages, 5, 0.25f);
    EXPECT_EQ(Stars(0), (std::vector<float>{1, 0, 0, 0, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(Stars(0), (std::vector<float>{1, 1, 0, 0, 0}));
    // A level beyond the stars an entry has is logged, not read past the list.
    log.Clear();
    ui->UpdateStar(Entry(0).startImages, 13, 0.0f);
    EXPECT_EQ(Stars(0), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(log.Contains(LogType::Error, "Star 5 is not among the 5 stars of the entry"));
}

// A star authored without its fill image is logged and left out; the others still fill.
TEST_F(VehicleUpgrades, AStarWithoutAFillImageIsLoggedAndTheOthersStillFill) {
    struct Case {
        int level;
        size_t bare;               // the star that lost its fill image
        std::vector<float> stars;  // -1: the bare star
        bool logged;
    };
    const Case cases[] = {
        {6, 1, {1, -1, 0.5f, 0, 0}, true},  // a full star before the last
        {6, 2, {1, 1, -1, 0, 0}, true},     // the half-filled last star
        {3, 4, {1, 0, 0, 0, -1}, false},    // a star the level does not reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", star " << c.bare << " bare");
        Fresh();
        BuildWith(ThreeCandidates(), 1000);
        const std::vector<Ref<Transform>>& stars = Entry(0).startImages;
        Object::Destroy(stars[c.bare]->GetChild(1)->gameObject());
        StepFrames(1);
        ASSERT_EQ(stars[c.bare]->childCount(), 1);
        log.Clear();
        ui->UpdateStar(stars, c.level, 0.0f);
        std::vector<float> shown;
        for (const Ref<Transform>& star : stars) {
            if (star->childCount() < 2) {
                shown.push_back(-1);
                continue;
            }
            GameObject* fill = star->GetChild(1)->gameObject();
            shown.push_back(fill->activeSelf() ? fill->GetComponent<Image>()->fillAmount() : 0.0f);
        }
        EXPECT_EQ(shown, c.stars);
        EXPECT_EQ(log.ContainsExactly(LogType::Error, "Star " + std::to_string(c.bare) + " has no fill image"),
                  c.logged);
    }
}

TEST_F(VehicleUpgrades, ABuyWithCashPaysSavesAndRefillsTheEntry) {
    struct Case {
        const char* what;
        bool fourthCandidate;
    };
    for (const Case c : {Case{"three candidates", false}, Case{"a fourth candidate", true}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        BuildWith(ThreeCandidates(), 250);
        // A fourth vehicle to upgrade, come after the panel was filled.
        if (c.fourthCandidate) PlayerPrefs::SetInt("Drill", 5);
        const int car = EntryOf(VehicleType::Car);
        ASSERT_GE(car, 0);
        // 250 covers the car's 200 and the human's 240, not the boat's 260.
        const int boat = EntryOf(VehicleType::Boat);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(BuyShown(i), i != boat) << i;
            EXPECT_EQ(AdShown(i), i == boat) << i;
        }
        ASSERT_TRUE(Entry(car).buyButton->GetComponent<Button>()->Click());
        EXPECT_EQ(Prefs::UserCash(), 50);
        EXPECT_EQ(ui->mainCash->text(), "50");
        EXPECT_EQ(Level(VehicleType::Car), 2);
        // The entry stops responding while it shrinks and is refilled.
        EXPECT_FALSE(Entry(car).buyButton->GetComponent<Button>()->interactable);
        StepSeconds(0.7f);
        EXPECT_TRUE(Entry(car).buyButton->GetComponent<Button>()->interactable);
        EXPECT_EQ(Entry(car).mainButton->transform()->localScale(), Vector3::one());
        const VehicleType now = ui->upgradableVehicles[static_cast<size_t>(car)];
        if (c.fourthCandidate) {
            EXPECT_EQ(now, VehicleType::Drill);
            EXPECT_EQ(Entry(car).priceText->text(), "280");
        } else {
            EXPECT_EQ(now, VehicleType::Car);
            EXPECT_EQ(Entry(car).priceText->text(), "220");
            EXPECT_EQ(Stars(car), (std::vector<float>{0.5f, 0, 0, 0, 0}));
        }
        // Nothing is affordable any more: every entry offers the ad.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(AdShown(i) && !BuyShown(i)) << i;
        ASSERT_EQ(TrackedEvents("transactionSink").size(), 1u);
        const auto bought = TrackedEvents("itemPurchased");
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0].value("itemID", ""), "Car");
        EXPECT_EQ(bought[0].value("itemLevel", 0), 1);
        EXPECT_EQ(bought[0].value("itemCost", 0), 200);
        EXPECT_EQ(bought[0].value("itemSystem", ""), "cash");
    }
}

TEST_F(VehicleUpgrades, ABuyWithAnAdUpgradesForNothingOnlyWhenTheAdRewards) {
    for (bool fills : {true, false}) {
        SCOPED_TRACE(fills ? "the ad rewards" : "no ad");
        Fresh();
        BuildWith(ThreeCandidates(), 0, fills);
        const int boat = EntryOf(VehicleType::Boat);
        ASSERT_TRUE(AdShown(boat));
        ASSERT_TRUE(Entry(boat).adWatchButton->GetComponent<Button>()->Click());
        FinishAd();
        EXPECT_EQ(Level(VehicleType::Boat), fills ? 5 : 4);
        EXPECT_EQ(Prefs::UserCash(), 0);
        EXPECT_EQ(Ads().lastRewardedCallLocation,
                  fills ? VantrelMonetization::EventsTracking::AdCallLocation::VehicleUpgrade
                        : VantrelMonetization::EventsTracking::AdCallLocation::None);
    }
}

// An entry index the panel does not show (from a miswired button) buys nothing.
TEST_F(VehicleUpgrades, AnEntryThePanelDoesNotShowBuysNothing) {
    struct Case {
        std::map<VehicleType, int> levels;
        int entry;
    };
    const Case cases[] = {
        {ThreeCandidates(), -1},
        {ThreeCandidates(), 3},
        // Two vehicles to upgrade: the third entry is hidden and empty.
        {{{VehicleType::Human, 0}, {VehicleType::Car, 2}, {VehicleType::Boat, 11}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Fresh();
        BuildWith(c.levels, 1000);
        const std::vector<VehicleType> shown = ui->upgradableVehicles;
        std::map<VehicleType, int> before;
        for (VehicleType v : shown)
            before[v] = Level(v);
        log.Clear();
        ui->UpdateVehicleLevel(c.entry);
        StepSeconds(0.7f);
        EXPECT_TRUE(log.ContainsExactly(LogType::Error, "No upgrade entry " + std::to_string(c.entry)));
        EXPECT_EQ(Prefs::UserCash(), 1000);
        EXPECT_EQ(ui->upgradableVehicles, shown);
        for (const auto& [v, level] : before)
            EXPECT_EQ(Level(v), level) << ToString(v);
        EXPECT_TRUE(TrackedEvents("itemPurchased").empty());
        EXPECT_TRUE(PanelShown());
    }
}

// With only two vehicles to upgrade both are shown in list order, the third entry hidden.
TEST_F(VehicleUpgrades, FewerCandidatesThanEntriesAreShownInListOrder) {
    BuildWith({{VehicleType::Human, 0}, {VehicleType::Car, 2}, {VehicleType::Boat, 11}}, 1000);
    // The human is raised to level 1 at the start, so the candidates are the human and the car.
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "Requested more unique values than available."));
    EXPECT_EQ(ui->upgradableVehicles, (std::vector<VehicleType>{VehicleType::Human, VehicleType::Car}));
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(PanelShown());
}

// A vehicle bought up to the top level leaves the panel; with no other vehicle to take its
// place its entry goes instead of staying on at a price of 0, and the entries after it move
// up so that each still buys the vehicle it shows.
TEST_F(VehicleUpgrades, AnEntryReachingTheTopLevelIsDroppedAndTheRestMoveUp) {
    BuildWith({{VehicleType::Human, 10}, {VehicleType::Car, 10}, {VehicleType::Boat, 4}}, 10000);
    ASSERT_EQ(ui->upgradableVehicles.size(), 3u);
    const int human = EntryOf(VehicleType::Human);
    ASSERT_TRUE(Entry(human).buyButton->GetComponent<Button>()->Click());
    StepSeconds(0.7f);
    EXPECT_EQ(Level(VehicleType::Human), 11);
    ASSERT_EQ(ui->upgradableVehicles.size(), 2u);
    EXPECT_EQ(EntryOf(VehicleType::Human), -1);
    EXPECT_FALSE(Shown(2));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const VehicleType v = ui->upgradableVehicles[static_cast<size_t>(i)];
        EXPECT_TRUE(Shown(i));
        EXPECT_EQ(Entry(i).buttonIcon->sprite, ui->vehicleUiIcons[static_cast<size_t>(v)]);
        EXPECT_EQ(Entry(i).priceText->text(), std::to_string(ui->CalculateUpgradePrice(Level(v))));
    }
    // Each remaining entry buys what it shows; the car's last level empties a second entry.
    const int car = EntryOf(VehicleType::Car);
    const int cash = Prefs::UserCash();
    ASSERT_TRUE(Entry(car).buyButton->GetComponent<Button>()->Click());
    StepSeconds(0.7f);
    EXPECT_EQ(Level(VehicleType::Car), 11);
    EXPECT_EQ(Prefs::UserCash(), cash - 560);
    EXPECT_EQ(ui->upgradableVehicles, std::vector<VehicleType>{VehicleType::Boat});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(Entry(0).priceText->text(), "260");
    EXPECT_TRUE(PanelShown());
}

TEST_F(VehicleUpgrades, ThePanelHidesWhenNothingIsLeftToUpgrade) {
    // Only the boat below the top level: one entry; once it reaches 11 the panel goes.
    BuildWith({{VehicleType::Human, 11}, {VehicleType::Car, 11}, {VehicleType::Boat, 10}}, 1000);
    EXPECT_EQ(ui->upgradableVehicles, std::vector<VehicleType>{VehicleType::Boat});
    ASSERT_TRUE(Entry(0).buyButton->GetComponent<Button>()->Click());
    StepSeconds(0.7f);
    EXPECT_TRUE(ui->upgradableVehicles.empty());
    EXPECT_FALSE(PanelShown());
    // Pressed from code anyway: nothing to buy, the panel stays hidden.
    ui->UpdateVehicleLevel(0);
    EXPECT_EQ(Prefs::UserCash(), 1000 - 560);
    EXPECT_FALSE(PanelShown());

    Fresh();
    BuildWith({{VehicleType::Human, 11}, {VehicleType::Car, 11}, {VehicleType::Boat, 11}}, 1000);
    EXPECT_FALSE(PanelShown());
}

// Whether an entry offers buy or the ad comes from its price, whatever its label reads.
TEST_F(VehicleUpgrades, BuyOrAdIsDecidedFromThePriceNotFromTheLabel) {
    BuildWith(ThreeCandidates(), 230);
    const int car = EntryOf(VehicleType::Car);
    const int human = EntryOf(VehicleType::Human);
    Entry(car).priceText->SetText("price 200");
    Entry(human).priceText->SetText("9");
    ui->UpdateUpgradesPanelSingleButton(EntryOf(VehicleType::Boat));
    EXPECT_TRUE(BuyShown(car));
    EXPECT_FALSE(BuyShown(human));
    EXPECT_TRUE(AdShown(human));
}

}  // namespace
