/*
 * Follows money through a cash pile: an amount is added, dealt over the columns, grown on screen,
 * picked up by the player and booked in DataManager::UserCash, while a few bills fly for show.
 * Amounts change inside the calls, whereas heights, the adding flag and the end of a pick need
 * time, so the tests alternate calls with stepped seconds. Piles made by the fixture's helper send
 * their totals to one shared list, which plays the part of an owner that saves them.
 */
#include "park/CashSystem/CashContainerHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/AddOns/MovementHandler.h"
#include "foundation/AddOns/Prefs.h"
#include "park/CashSystem/CashManager.h"
#include "park/Data/DataManager.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"
#include "tests/park/ParkFixture.h"

namespace {
class CashPiles : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        // Bill flights are counted on this component's Instance, so it has to exist before a pile
        // is picked.
        GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
        {
            BuildScope scope;
            cash = GameObject::Create("CashManager")->AddComponent<CashManager>();
            cash->animationCashQueueDelay = 0.05f;
            cash->animationCashUnitMoveTime = 0.3f;
            cash->animationCashUnitMoveHeight = {2, 4};
            // The count goes up only when a bill is really created. A bill reused from the pool
            // leaves it alone, which is how the tests tell the two apart.
            cash->cashUnit = Prefab("Bill", [this] {
                ++billsMade;
                return GameObject::Create("Bill");
            });
            GameObject* hud = GameObject::CreateUI("HUD");
            ui = hud->AddComponent<HI_UIManager>();
            ui->cashCountText = GameObject::CreateUI("Cash", hud->transform())->AddComponent<Text>();
        }
        // During the splash a pile shows restored cash at once and does not count it as income, so
        // the flag must be down for the ordinary tests.
        HI_UIManager::DisplayingSplashScreen = false;
        player = GameObject::Create("Player");
        player->AddComponent<PlayerController>();
        player->transform()->SetPosition({0, 0, 5});
        pile = Pile("Pile", 4);
    }

    CashContainerHandler* Pile(const std::string& name, int columns) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        // The columns are made before the handler is added, so that it finds them as children.
        // Their number is the number of cash holders.
        for (int i = 0; i < columns; ++i)
            GameObject::Create("Column", go->transform())->transform()->SetLocalPosition({0.3f * i, 0, 0});
        auto* p = go->AddComponent<CashContainerHandler>();
        // The helper's piles share one list, so its last entry belongs to whichever of them
        // reported last. The starting value of 0 means nothing is restored.
        p->InitializeCashSaving([this](int total) { reports.push_back(total); }, 0);
        return p;
    }

    std::vector<int> Shares() const {
        std::vector<int> out;
        for (const CashHolder& c : pile->cashHolders)
            out.push_back(c.currentValue);
        return out;
    }
    float Height(int column) const { return pile->cashHolders[static_cast<size_t>(column)].height(); }

    CashManager* cash = nullptr;
    HI_UIManager* ui = nullptr;
    GameObject* player = nullptr;
    CashContainerHandler* pile = nullptr;
    std::vector<int> reports;
    int billsMade = 0;
};

// The rule the pile deals by: a unit per column in turn, from the next column on.
std::vector<int> DealtOneByOne(int columns, int start, int amount, int& next) {
    std::vector<int> shares(static_cast<size_t>(columns), 0);
    // start comes by value, so a caller may pass one variable as both start and next. Dealing 10
    // on 4 columns from 0 gives 3, 3, 2, 2 and leaves next at 2.
    next = start;
    for (int u = 0; u < amount; ++u) {
        ++shares[static_cast<size_t>(next)];
        next = (next + 1) % columns;
    }
    return shares;
}
}  // namespace

TEST_F(CashPiles, TenUnitsOnFourColumnsDealThreeThreeTwoTwo) {
    pile->AddCash(10);
    EXPECT_EQ(Shares(), (std::vector<int>{3, 3, 2, 2}));
    // The value is complete at once; only the drawing of it takes time.
    EXPECT_EQ(pile->CashValue(), 10);
    EXPECT_TRUE(pile->isAdding());
    StepSeconds(0.3f);
    // Each unit of cash adds 1 to the height in 0.1 s, so the highest column, with 3 units, is
    // finished after 0.3 s.
    EXPECT_NEAR(Height(0), 3.0f, 1e-4f);
    EXPECT_NEAR(Height(3), 2.0f, 1e-4f);
    // Pickable (3 + 0.5) x 0.1 s after the addition.
    StepSeconds(0.02f);
    // 0.32 s have passed, just short of the 0.35 s; the next step brings it to 0.36 s.
    EXPECT_TRUE(pile->isAdding());
    StepSeconds(0.04f);
    EXPECT_FALSE(pile->isAdding());
    pile->AddCash(1);
    // The pile remembers where dealing stopped. Ten units ended before the third column, so the
    // eleventh lands there and not on the first.
    EXPECT_EQ(Shares(), (std::vector<int>{3, 3, 3, 2}));
    EXPECT_EQ(reports.back(), 11);
    EXPECT_EQ(HI_UIManager::TotalIncome, 11);
}

TEST_F(CashPiles, DealingByDivisionGivesWhatOneByOneWould) {
    struct Case {
        int columns, amount1, amount2;
    };
    // The cases include fewer units than columns, a single column and an amount of 0. For 4
    // columns, 10 gives 3, 3, 2, 2; the 7 start at the third column and add 2, 1, 2, 2, which
    // makes 5, 4, 4, 4.
    for (const Case& c : {Case{4, 10, 7}, Case{3, 1, 1}, Case{5, 23, 1003}, Case{1, 9, 4}, Case{7, 6, 0}}) {
        CashContainerHandler* p = Pile("P", c.columns);
        int next = 0;
        std::vector<int> expected = DealtOneByOne(c.columns, 0, c.amount1, next);
        std::vector<int> more = DealtOneByOne(c.columns, next, c.amount2, next);
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] += more[i];
        p->AddCash(c.amount1);
        p->AddCash(c.amount2);
        std::vector<int> got;
        for (const CashHolder& h : p->cashHolders)
            got.push_back(h.currentValue);
        EXPECT_EQ(got, expected) << c.columns << " columns";
    }
    // A huge payment is dealt at once, not unit by unit.
    CashContainerHandler* big = Pile("Big", 3);
    big->AddCash(2000000000);
    // 2000000000 = 3 x 666666666 + 2, so the first two columns get one unit more than the last.
    EXPECT_EQ(big->cashHolders[0].currentValue, 666666667);
    EXPECT_EQ(big->cashHolders[2].currentValue, 666666666);
    EXPECT_EQ(big->CashValue(), 2000000000);
}

TEST_F(CashPiles, AColumnIsDrawnNoHigherThanTheLimit) {
    pile->AddCash(400);
    // 100 units in each column take (100 + 0.5) x 0.1 = 10.05 s to grow.
    StepSeconds(11.0f);
    EXPECT_EQ(pile->cashHolders[0].currentValue, 100);
    // Only the drawing stops at 80; the column still holds its 100 units.
    EXPECT_EQ(Height(0), 80.0f);
    // An empty column is not drawn at all.
    CashContainerHandler* empty = Pile("Empty", 2);
    EXPECT_EQ(empty->cashHolders[1].cashObject->localScale(), (Vector3{0, 0, 0}));
}

TEST_F(CashPiles, PickingPaysTheWholePileAndFliesOneBillPerColumn) {
    DataManager::UserCash = 5;
    TutorialManager::TutState = TutorialState::PlayerMoved;
    GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Set again once the component exists, so that the test starts from this state whatever the
    // tutorial's own setup does.
    TutorialManager::TutState = TutorialState::PlayerMoved;
    AddOns::Prefs::SetTutorialNode(1);
    pile->AddCash(37);
    // 37 units make columns of 10, 9, 9 and 9, which can be picked after 1.05 s.
    StepSeconds(1.1f);
    pile->TriggerStay(player);
    // The whole 37 are booked inside the call, before any bill has landed. The bills carry no
    // value: four columns send four bills, however much the pile holds.
    EXPECT_EQ(DataManager::UserCash, 42);
    EXPECT_EQ(ui->cashCountText->text(), "42");
    EXPECT_EQ(pile->CashValue(), 0);
    EXPECT_EQ(reports.back(), 0);
    EXPECT_EQ(billsMade, 4);
    EXPECT_EQ(MovementHandler::Instance->flightCount(), 4);
    EXPECT_EQ(TutorialManager::TutState, TutorialState::CashCollected);
    EXPECT_EQ(AddOns::Prefs::TutorialNode(), 2);
    // The bills land on the character and go back to the pool, to be used again.
    StepSeconds(0.6f);
    EXPECT_EQ(cash->pooledCount(), 4);
    EXPECT_EQ(Height(0), 0.0f);
    pile->AddCash(8);
    StepSeconds(1.0f);
    pile->TriggerStay(player);
    // The second pick needs four bills again and takes them from the pool, so none is created.
    EXPECT_EQ(billsMade, 4);
    EXPECT_EQ(DataManager::UserCash, 50);
    // An empty pile, or one still growing, is not picked.
    pile->TriggerStay(player);
    pile->AddCash(3);
    pile->TriggerStay(player);
    EXPECT_EQ(DataManager::UserCash, 50);
}

TEST_F(CashPiles, APaymentDuringAPickWaitsButIsSavedAtOnce) {
    pile->AddCash(12);
    StepSeconds(1.0f);
    pile->TriggerStay(player);
    pile->AddCash(5);
    // The columns are being emptied, so the 5 are kept apart and the pile's own value stays 0.
    EXPECT_EQ(pile->CashValue(), 0);
    EXPECT_EQ(pile->pendingCashValue(), 5);
    // What the owner saves already holds the waiting payment.
    EXPECT_EQ(reports.back(), 5);
    StepSeconds(0.2f);
    EXPECT_EQ(pile->CashValue(), 0);
    StepSeconds(0.06f);  // the pick ends 0.24 s after it began
    // The waiting amount now enters as an ordinary addition and grows like one.
    EXPECT_EQ(pile->CashValue(), 5);
    EXPECT_EQ(pile->pendingCashValue(), 0);
    EXPECT_TRUE(pile->isAdding());
    // It was reported when it came in, so moving it into the pile must leave the saved total at 5,
    // not raise it to 10.
    EXPECT_EQ(reports.back(), 5);
}

TEST_F(CashPiles, CashRestoredDuringTheSplashShowsAtOnceUncountedAndUnreported) {
    HI_UIManager::DisplayingSplashScreen = true;
    std::vector<int> saved;
    CashContainerHandler* p = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("Restored");
        for (int i = 0; i < 3; ++i)
            GameObject::Create("Column", go->transform());
        p = go->AddComponent<CashContainerHandler>();
    }
    // Built by hand because the helper would initialise the pile with 0 and its own callback.
    p->InitializeCashSaving([&](int v) { saved.push_back(v); }, 7);
    EXPECT_TRUE(p->cashSavingInitialized);
    EXPECT_EQ(p->CashValue(), 7);
    EXPECT_FALSE(p->isAdding());
    // 7 on three columns is 3, 2, 2, and the first stands at its full height without a single
    // frame.
    EXPECT_EQ(p->cashHolders[0].height(), 3.0f);
    // The amount came from the save, so reporting it would be pointless and counting it as income
    // would count it twice.
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(HI_UIManager::TotalIncome, 0);
}

TEST_F(CashPiles, ASecondAdditionReschedulesTheEndOfGrowth) {
    pile->AddCash(4);  // one each: pickable after 0.15 s
    StepSeconds(0.1f);
    pile->AddCash(8);  // two more each: 0.25 s from now
    StepSeconds(0.2f);
    // 0.3 s after the first addition its own end at 0.15 s is long past and must not stop the
    // growth. The second has run 0.2 of its 0.25 s.
    EXPECT_TRUE(pile->isAdding());
    StepSeconds(0.08f);
    EXPECT_FALSE(pile->isAdding());
}

TEST_F(CashPiles, APileWithoutColumnsIsReportedAndSkipped) {
    CashContainerHandler* bare = Pile("Bare", 0);
    // With no columns there is nothing to divide by, so the amount never enters the pile and the
    // error names the object.
    bare->AddCash(10);
    EXPECT_EQ(bare->CashValue(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "Bare is a cash pile without columns"));
}

TEST_F(CashPiles, TheWalletCounterFollowsTheParkWallet) {
    DataManager::UserCash = 30;
    ui->AddUpdate_CashCount(-45);
    // The wallet may go below zero: 30 - 45 is kept as -15 and shown that way.
    EXPECT_EQ(DataManager::UserCash, -15);
    EXPECT_EQ(ui->cashCountText->text(), "-15");
    ui->ZeroCash();
    EXPECT_EQ(DataManager::UserCash, 0);
    EXPECT_EQ(ui->cashCountText->text(), "0");
    // One below the largest value, so adding 10 would overflow. The sum stops at the maximum
    // instead of wrapping round to a negative wallet.
    DataManager::UserCash = INT32_MAX - 1;
    ui->AddUpdate_CashCount(10);
    EXPECT_EQ(DataManager::UserCash, INT32_MAX);
}
