// Scene settings left empty are said in the log and worked round, never read past.

#include <gtest/gtest.h>

#include "park/Customer/CustomerManager.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/RideHandler.h"
#include "tests/park/ProductionSystem/ProductionFixture.h"

namespace {
// Each test leaves one part of the scene unset and then checks two things: the message in the
// captured log, and the harmless value or unchanged count that callers get instead.
class EmptySettings : public ProductionFixture {};
}  // namespace

TEST_F(EmptySettings, ProductsWithoutSettingsGiveEmptyItemsAndNoHeight) {
    // Cleared before the first lookup, so all three queries below have to find their own fallback:
    // an empty item, a gap of 0 and no IK.
    products->productionItemInfos.clear();
    EXPECT_TRUE(ProductionManager::GetPoolObject(ProductionItemType::Package).IsEmpty());
    EXPECT_EQ(ProductionManager::HalfHeightGap(ProductionItemType::Package), 0.0f);
    EXPECT_FALSE(ProductionManager::NeedIk(ProductionItemType::Package));
    EXPECT_TRUE(log.Contains(LogType::Error, "Item Height Gap was not found for Package"));
    EXPECT_TRUE(log.Contains(LogType::Error, "The ProductionManager has no product settings"));
    StackHandler* stack = Stack("Stack", 3);
    StepFrames(1);
    // A storage handing it nothing leaves it as it was.
    stack->AddItemInStack({}, false, nullptr);
    EXPECT_EQ(stack->StackedItemsCount(), 0);
    EXPECT_EQ(stack->pickingCount, 0);
}

TEST_F(EmptySettings, AShelfWithoutSlotsPutsItsItemsAtItsContainer) {
    ProductStorage* shelf = Storage("Shelf", 3, MovementCategory::Whole, {}, 0);
    StepFrames(1);
    EXPECT_TRUE(
        log.ContainsExactly(LogType::Error, "Shelf has no item slots; its items sit at the container's origin"));
    // The fallback slot has unit scale and not zero, so items put there stay visible.
    const PositionInfo slot = shelf->GetLatestPositionInfo();
    EXPECT_EQ(slot.localPosition, Vector3::zero());
    EXPECT_EQ(slot.localScale, Vector3::one());
    // Capacity, not the number of slots, limits the shelf: with room for 3 and no slots at all,
    // both items are accepted.
    Fill(shelf, 2);
    EXPECT_EQ(shelf->StackedItemCount(), 2);
}

TEST_F(EmptySettings, ASpawnerWithoutSpawnOrExitPointsSaysSo) {
    CustomerManager* spawner = nullptr;
    {
        BuildScope scope;
        GameObject::Create("ParkManager")->AddComponent<ParkManager>();
        GameObject* go = GameObject::Create("Customers");
        spawner = go->AddComponent<CustomerManager>();
        // The container is set but has no children, so this is the case of an empty list of points
        // and not of a missing container.
        spawner->startingPointsContainer = GameObject::Create("Spawns", go->transform())->transform();
        spawner->customerGapTime = 0.1f;
        spawner->spawnCount = 2;
    }
    // Time for about ten gaps of 0.1 seconds, so a spawner that still tried to work would have had
    // its chance for both customers.
    StepSeconds(1.0f);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "The customers have no spawn points: nobody comes"));
    EXPECT_TRUE(
        log.ContainsExactly(LogType::Error, "The customers have no exit points: each visit ends where it stands"));
    EXPECT_EQ(spawner->ExitPoint(), nullptr);
    // Still 2: customers who could not come are not counted off.
    EXPECT_EQ(spawner->spawnCount, 2);
    EXPECT_EQ(CustomerManager::CustomerCount, 0);
}

TEST_F(EmptySettings, ARideWithoutSeatsSaysNobodyCanRideIt) {
    RideHandler* ride = nullptr;
    {
        BuildScope scope;
        ride = GameObject::Create("Lonely")->AddComponent<RideHandler>();
    }
    // Both messages are expected after a single frame, before anybody tries to ride. The missing
    // seats and the missing queue are reported separately, so one does not hide the other.
    StepFrames(1);
    EXPECT_FALSE(ride->SeatAvailable());
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Lonely has no seats; nobody can ride it"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Lonely has no queue"));
}
