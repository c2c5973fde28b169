/*
 * Checks how a storage fills its slots and hands items to the stacks registered with it, under
 * each movement category. Handing over is driven by TriggerStay: physics calls it for a character
 * standing in the trigger, while for customers the tests call it themselves after TriggerEnter has
 * registered the stack. The timing tests record the frames at which a stack grew and compare the
 * gaps between them.
 */
#include "park/ProductionSystem/ProductStorage.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/park/ProductionSystem/ProductionFixture.h"

namespace {
class Storages : public ProductionFixture {
protected:
    // The character standing in the storage's trigger, its stack on it.
    StackHandler* CharacterIn(ProductStorage* storage, int capacity = 20) {
        Floor();
        PlayerController* player = Character(storage->transform()->position());
        return Stack("", capacity, PlayerType::Player, player->gameObject());
    }

    // Frames (from now) at which the stack's count grew, over n frames.
    std::vector<int> ArrivalFrames(StackHandler* stack, int frames) {
        std::vector<int> at;
        int count = stack->StackedItemsCount();
        // Frames are numbered from 1. Two items in one frame give the same number twice, and a
        // falling count is not recorded.
        for (int f = 1; f <= frames; ++f) {
            StepFrames(1);
            for (; count < stack->StackedItemsCount(); ++count)
                at.push_back(f);
        }
        return at;
    }

    // A customer's shop visit calls the shelf itself, every 0.2 seconds.
    int CallsUntilItems(ProductStorage* storage, StackHandler* customer, int items, int maxCalls) {
        for (int call = 1; call <= maxCalls; ++call) {
            // The count is read only after the 0.2 seconds that follow the call. The result is the
            // number of calls made, starting at 1, or -1 if maxCalls were not enough.
            storage->TriggerStay(customer->gameObject());
            StepSeconds(0.2f);
            if (customer->StackedItemsCount() >= items) return call;
        }
        return -1;
    }
};

// One gap fewer than there are frames; none or one frame gives an empty list, so callers check the
// number of arrivals first.
std::vector<int> Gaps(const std::vector<int>& frames) {
    std::vector<int> out;
    for (size_t i = 1; i < frames.size(); ++i)
        out.push_back(frames[i] - frames[i - 1]);
    return out;
}
}  // namespace

TEST_F(Storages, ItemsTakeTheSlotsInTurnAndShareTheLastUpToTheCapacity) {
    ProductStorage* storage = Storage("Shelf", 6, MovementCategory::Whole, {}, 4);
    StepFrames(1);
    std::vector<float> heights;
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(storage->HasCapacity()) << i;
        // Read before the item goes in, so it is the place that this item will take.
        heights.push_back(storage->GetLatestPositionInfo().localPosition.y);
        Fill(storage, 1);
    }
    EXPECT_FALSE(storage->HasCapacity());
    // Six items on four slots: the fifth and sixth reuse slot 3, at a height of 0.9, instead of
    // reading past the list.
    const std::vector<int> slots{0, 1, 2, 3, 3, 3};
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(heights[i], 0.3f * static_cast<float>(slots[i])) << i;

    // A shelf that may not use its capacity holds nothing.
    ProductStorage* closed = Storage("Closed", 6, MovementCategory::Whole);
    closed->maxAllowedCapacity = false;
    // The changed flag is applied by this call.
    closed->CheckMaxAllowed();
    EXPECT_FALSE(closed->HasCapacity());
    closed->SetAllowedCapacity(100);
    // A request above the storage's own capacity is cut down to it: 100 becomes 6.
    EXPECT_EQ(closed->AllowedCapacity(), 6);
}

TEST_F(Storages, OnATimerTheCharacterGetsAnItemAtOnceThenOnePerIntervalOfPhysicsSteps) {
    ProductStorage* storage = Storage("Warehouse", 10, MovementCategory::TimerBased);
    Fill(storage, 10);
    StackHandler* stack = CharacterIn(storage);
    // With the first item by frame 3 and one every 20 frames, the fourth arrives by frame 63, so
    // 65 frames are just enough for three gaps.
    const std::vector<int> at = ArrivalFrames(stack, 65);
    ASSERT_GE(at.size(), 4u);
    EXPECT_LE(at[0], 3);
    // 0.375 seconds is 18.75 steps of 0.02: a pass comes on the step after the timer runs out.
    for (int gap : Gaps(at))
        EXPECT_EQ(gap, 20);
    EXPECT_TRUE(storage->isPlayer);
}

TEST_F(Storages, OnATimerACustomerCallingEveryFifthOfASecondWaitsOneStepOfTheTimerPerCall) {
    ProductStorage* storage = Storage("Shop", 10, MovementCategory::TimerBased);
    Fill(storage, 10);
    StackHandler* customer = Stack("Customer", 5);
    StepFrames(1);
    storage->TriggerEnter(customer->gameObject());
    EXPECT_EQ(CallsUntilItems(storage, customer, 1, 5), 1);
    // The timer loses one step of 0.02 per call, however much time passes between calls. After 19
    // calls 0.38 has gone, more than 0.375, and the 20th call hands over the item.
    EXPECT_EQ(CallsUntilItems(storage, customer, 2, 40), 20);
    EXPECT_FALSE(storage->isPlayer);
}

TEST_F(Storages, WholeHandsEveryStandingStackAnItemOnEveryCall) {
    ProductStorage* storage = Storage("Warehouse", 20, MovementCategory::Whole);
    Fill(storage, 20);
    StackHandler* stack = CharacterIn(storage, 5);
    // Stands outside the trigger, so only the direct TriggerEnter below makes it known to the
    // storage.
    StackHandler* customer = Stack("Customer", 3, PlayerType::AI, nullptr, {30, 0, 30});
    StepFrames(1);
    storage->TriggerEnter(customer->gameObject());
    // Eight frames are more than the five that the stack has room for; the extra ones show that it
    // gets nothing beyond its capacity.
    std::vector<int> at = ArrivalFrames(stack, 8);
    ASSERT_EQ(at.size(), 5u);  // one per physics step up to its capacity
    EXPECT_EQ(Gaps(at), (std::vector<int>{1, 1, 1, 1}));
    // The customer, whom no physics step reaches, got one on each of the character's steps too.
    EXPECT_EQ(customer->StackedItemsCount(), 3);
}

TEST_F(Storages, OneByOneHandsTheNextItemOnlyOnceTheLastHasLanded) {
    ProductStorage* storage = Storage("Shelf", 10, MovementCategory::OneByOne);
    Fill(storage, 10);
    StackHandler* stack = CharacterIn(storage);
    StackHandler* full = Stack("Full", 1, PlayerType::AI, nullptr, {30, 0, 30});
    StepFrames(1);
    // Its only place is taken. If the shelf still marked itself busy for this stack, no landing
    // would ever free it and the character would get nothing.
    Give(full, 1);
    // A stack that cannot take the item does not make the shelf busy.
    storage->TriggerEnter(full->gameObject());
    const std::vector<int> at = ArrivalFrames(stack, 40);
    ASSERT_GE(at.size(), 3u);
    // The flight takes 0.2 seconds; the next pass comes on the step after the landing.
    for (int gap : Gaps(at))
        EXPECT_GE(gap, 10);
    EXPECT_EQ(full->StackedItemsCount(), 1);
}

TEST_F(Storages, OneByOneKeepsHandingOverWhenItemsLandAtOnce) {
    ProductStorage* storage = Storage("Shelf", 10, MovementCategory::OneByOne);
    Fill(storage, 5);
    StackHandler* customer = Stack("Customer", 5);
    StepFrames(1);
    // With no flight time the landing happens inside the handing over itself. The shelf must not
    // be left busy after that, or the second call would give nothing.
    customer->moveTime = 0.0f;
    storage->TriggerEnter(customer->gameObject());
    for (int call = 1; call <= 3; ++call) {
        storage->TriggerStay(customer->gameObject());
        EXPECT_EQ(customer->StackedItemsCount(), call);
        EXPECT_FALSE(storage->isOccupied()) << call;
    }
}

TEST_F(Storages, TwoWaitingCustomersAreServedFirstInTurn) {
    ProductStorage* storage = Storage("Shop", 10, MovementCategory::Whole);
    StackHandler* a = Stack("A", 5);
    StackHandler* b = Stack("B", 5);
    StepFrames(1);
    storage->TriggerEnter(a->gameObject());
    storage->TriggerEnter(b->gameObject());
    storage->TriggerEnter(a->gameObject());  // registered once
    EXPECT_EQ(storage->registeredStacks(), 2);
    std::vector<char> servedFirst;
    for (int pass = 0; pass < 4; ++pass) {
        // One item per pass, so only the stack served first gets anything and the order becomes
        // visible.
        Fill(storage, 1);
        const int before = a->StackedItemsCount();
        // The call always comes from the same customer, so the change of turn has to come from the
        // storage and not from who calls.
        storage->TriggerStay(a->gameObject());
        servedFirst.push_back(a->StackedItemsCount() > before ? 'A' : 'B');
    }
    EXPECT_EQ(servedFirst, (std::vector<char>{'A', 'B', 'A', 'B'}));
    storage->TriggerExit(a->gameObject());
    EXPECT_EQ(storage->registeredStacks(), 1);
}

TEST_F(Storages, ACategoryOutsideTheListIsRefusedByName) {
    ProductStorage* storage = Storage("Shelf", 10, static_cast<MovementCategory>(7));
    StepFrames(1);
    try {
        // The object is null because the category alone must cause the exception.
        storage->TriggerStay(nullptr);
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeException& e) {
        // The message has to name the setting, so that whoever reads it can find the wrong value.
        EXPECT_NE(std::string(e.what()).find("movementCategory"), std::string::npos);
    }
}
