/*
 * Plays whole customer visits in a small park, from the spawn point through the gate to an
 * attraction, then to the exit and back into the pool, checking payments, queue places and reuse
 * on the way. Build chooses the open attractions and the number of customers. Walking times are
 * not fixed, so the tests step until a state is reached, within a time limit, and use plain waits
 * mainly to show that nothing more happens. Queue places taken with InitialPoint stand for other
 * guests, and MoveQueue frees one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ai/BehaviourTree.h"
#include "tests/park/Customer/MiniPark.h"

namespace {
class Visits : public MiniPark {
protected:
    // The one customer's whole visit, until it is back in the pool.
    CustomerHandler* FirstCustomer() {
        // A fatal assertion cannot be used in a function that returns a value. This one only
        // records the failure and gives back null, so callers must assert on the result before
        // using it.
        EXPECT_TRUE(StepUntil([&] { return !InPark().empty(); }, 3.0f));
        return InPark().empty() ? nullptr : InPark().front();
    }

    // Fits only a park that spawned one customer, since the pool and the visits are compared with
    // 1. The stack must be empty and the tree switched off, or the next visit with this object
    // would begin with leftovers of this one.
    void ExpectBackInThePool(CustomerHandler* c) {
        EXPECT_FALSE(c->gameObject()->activeSelf());
        EXPECT_EQ(c->transform()->parent(), customers->customersPool.Get());
        EXPECT_FALSE(c->behaviourTree()->enabled());
        EXPECT_EQ(c->stackHandler()->StackedItemsCount(), 0);
        EXPECT_EQ(customers->pooledCount(), 1);
        EXPECT_EQ(customers->visitsCompleted(), 1);
    }
};
}  // namespace

TEST_F(Visits, ADecorationVisitorIsLetInWatchesForItsTimeAndLeavesWithoutPaying) {
    Build({.decor = true}, 1);
    CustomerHandler* c = FirstCustomer();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->entryGate(), gate);
    ASSERT_TRUE(StepUntil([&] { return c->customerActivityType == CustomerActivityType::AtVisitingPoint; }, 30.0f));
    // The 5 are paid at the gate when the customer is let in, so they are there before it reaches
    // the decoration.
    EXPECT_EQ(GateCash(), 5);
    EXPECT_EQ(c->currentVisitingType(), VisitingType::Decor);
    const float began = Time::time();
    // The follow task stops it short of the point; the snap glides it on.
    EXPECT_GT(Flat(c->transform()->position(), {-6, 0, -4}), 0.1f);
    StepSeconds(0.5f);
    EXPECT_LT(Flat(c->transform()->position(), {-6, 0, -4}), 0.01f);
    ASSERT_TRUE(StepUntil([&] { return c->customerActivityType == CustomerActivityType::GoingToExit; }, 10.0f));
    // Watching is timed from the arrival state, not from the end of the glide. The tolerance
    // leaves room for the steps between checks.
    EXPECT_NEAR(Time::time() - began, decor->decorWatchTime, 0.25f);
    // Its head point is free for the next one.
    EXPECT_EQ(decor->queueSystem->AvailablePoints(), 3);
    ASSERT_TRUE(StepUntil([&] { return !c->gameObject()->activeSelf(); }, 30.0f));
    ExpectBackInThePool(c);
    // Looking at a decoration is free, so the gate is the only place that earned anything.
    EXPECT_EQ(Cash(decor), 0);
    EXPECT_EQ(Cash(ride) + Cash(shop), 0);
}

TEST_F(Visits, AShopCustomerWaitsForTheShelfTakesOneProductPaysAndLeaves) {
    Build({.shop = true}, 1);
    CustomerHandler* c = FirstCustomer();
    ASSERT_TRUE(c);
    ASSERT_TRUE(StepUntil([&] { return Flat(c->transform()->position(), {-6, 0, 0}) < 0.1f; }, 30.0f));
    // Time enough to take a product if there were one; the unchanged state afterwards shows real
    // waiting rather than a late arrival.
    StepSeconds(3.0f);
    // At the head of an empty shop it waits.
    EXPECT_EQ(c->customerActivityType, CustomerActivityType::GoingToVisitingPoint);
    EXPECT_EQ(Cash(shop), 0);
    // Two packages, so that taking exactly one can be told from emptying the shelf.
    for (int i = 0; i < 2; ++i) {
        ProductionItem item = ProductionManager::GetPoolObject(ProductionItemType::Package);
        item.itemObject->SetParent(Shelf()->storageContainer.Get(), false);
        Shelf()->AddItem(item);
    }
    ASSERT_TRUE(StepUntil([&] { return c->customerActivityType == CustomerActivityType::GoingToExit; }, 5.0f));
    EXPECT_EQ(c->stackHandler()->StackedItemsCount(), 1);
    EXPECT_EQ(Shelf()->StackedItemCount(), 1);
    // The customer's stack is no longer registered at the shelf, so the second package is not
    // handed to someone who is leaving.
    EXPECT_EQ(Shelf()->registeredStacks(), 0);
    ASSERT_TRUE(StepUntil([&] { return !c->gameObject()->activeSelf(); }, 30.0f));
    ExpectBackInThePool(c);
    EXPECT_EQ(Cash(shop), 8);
    // The product went back to the pool with the visit.
    EXPECT_EQ(ProductionManager::inst->pooledCount(ProductionItemType::Package), 1);
}

TEST_F(Visits, ARideCustomerPaysWhenServedRidesHiddenAndReappearsAtTheExit) {
    Build({.ride = true}, 1);
    CustomerHandler* c = FirstCustomer();
    ASSERT_TRUE(c);
    ASSERT_TRUE(StepUntil([&] { return c->customerActivityType == CustomerActivityType::AtVisitingPoint; }, 30.0f));
    // The fare is taken on boarding, not at the end of the ride.
    EXPECT_EQ(Cash(ride), 10);
    EXPECT_EQ(ride->occupiedSeats(), 1);
    // A dummy is shown in the seat in place of the real customer.
    EXPECT_TRUE(ride->dummyCustomers[0]->activeSelf());
    StepSeconds(1.0f);
    // The rider is shrunk to nothing and parked away from the ride, but stays active: an inactive
    // customer is one whose visit is over.
    EXPECT_NEAR(c->transform()->localScale().x, 0.0f, 1e-4f);
    EXPECT_EQ(c->transform()->position(), (Vector3{20, 5, 20}));
    ASSERT_TRUE(StepUntil([&] { return c->customerActivityType == CustomerActivityType::GoingToExit; }, 10.0f));
    EXPECT_FALSE(ride->dummyCustomers[0]->activeSelf());
    // It is put down at the ride's exit while still small, and grows back over the next half
    // second.
    EXPECT_LT(Flat(c->transform()->position(), ride->exitPoint->position()), 0.5f);
    StepSeconds(0.5f);
    EXPECT_NEAR(c->transform()->localScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !c->gameObject()->activeSelf(); }, 40.0f));
    ExpectBackInThePool(c);
}

TEST_F(Visits, AShortRideDoesNotParkTheCustomerAgainAfterItHasReappeared) {
    Build({.ride = true}, 1);
    // So short a ride can end while the customer is still being hidden. A late step of the hiding
    // would then send it back to the parking place.
    ride->rideTime = 0.1f;
    CustomerHandler* c = FirstCustomer();
    ASSERT_TRUE(c);
    ASSERT_TRUE(StepUntil([&] { return c->customerActivityType == CustomerActivityType::GoingToExit; }, 40.0f));
    // Leaves time for any such late step to show itself.
    StepSeconds(1.0f);
    // The parking place is at a height of 5, so a low position proves the customer is on the
    // ground. It is already walking, hence the loose 5 units to the exit point below.
    EXPECT_LT(c->transform()->position().y, 1.0f);
    EXPECT_LT(Flat(c->transform()->position(), ride->exitPoint->position()), 5.0f);
    EXPECT_NEAR(c->transform()->localScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !c->gameObject()->activeSelf(); }, 40.0f));
}

TEST_F(Visits, WithBothSeatsTakenTheNextRiderWaitsAtTheHeadUntilOneIsFree) {
    Build({.ride = true}, 3);
    // Long enough to keep both seats taken through the checks that follow.
    ride->rideTime = 30.0f;
    ASSERT_TRUE(StepUntil([&] { return ride->occupiedSeats() == 2; }, 60.0f));
    // 3 fares of 10: the third customer has paid although it has no seat yet.
    ASSERT_TRUE(StepUntil([&] { return Cash(ride) == 30; }, 30.0f));
    // Served and paid, the third waits on the head point.
    std::vector<CustomerHandler*> in = InPark();
    CustomerHandler* third = nullptr;
    // The two riders are already at their visiting point, so this state singles out the one still
    // waiting.
    for (CustomerHandler* c : in)
        if (c->customerActivityType == CustomerActivityType::GoingToVisitingPoint) third = c;
    ASSERT_TRUE(third);
    StepSeconds(2.0f);
    EXPECT_EQ(third->customerActivityType, CustomerActivityType::GoingToVisitingPoint);
    EXPECT_TRUE(third->waitingForNextPoint());
    EXPECT_TRUE(ride->queueSystem->CheckFirstInQueue(
        third->behaviourTree()->GetVariable<Ref<GameObject>>("targetPoint").value()->transform()));
    ride->rideTime = 0.5f;
    // The seats are handed out as const, hence the cast. With the ride time cut to 0.5 s and the
    // running timers set back to 0, a seat comes free within the 2 s allowed below.
    for (const RideSeat& seat : ride->rideSeats())
        const_cast<RideSeat&>(seat).rideTimer = 0.0f;
    ASSERT_TRUE(StepUntil([&] { return third->customerActivityType == CustomerActivityType::AtVisitingPoint; }, 2.0f));
}

TEST_F(Visits, OneVisitOfTheParkBringsExactlyItsSpawnCount) {
    Build({.ride = true, .shop = true, .decor = true}, 3);
    // One package more than there are customers, so the shop cannot run out even if all three
    // choose it.
    for (int i = 0; i < 4; ++i) {
        ProductionItem item = ProductionManager::GetPoolObject(ProductionItemType::Package);
        item.itemObject->SetParent(Shelf()->storageContainer.Get(), false);
        Shelf()->AddItem(item);
    }
    ASSERT_TRUE(StepUntil([&] { return customers->visitsCompleted() == 3; }, 120.0f));
    // Extra time in which a fourth customer would appear if spawning did not stop.
    StepSeconds(10.0f);
    EXPECT_EQ(CustomerManager::CustomerCount, 3);
    EXPECT_EQ(customers->spawnCount, 0);
    EXPECT_TRUE(InPark().empty());
    // Every customer paid the gate.
    EXPECT_EQ(GateCash(), 15);
}

TEST_F(Visits, NobodyComesWhileTheGateIsFullAndTheNextTryIsAGapLater) {
    Build({.decor = true}, 5);
    // Takes all three places of the gate's queue.
    for (int i = 0; i < 3; ++i)
        gate->queueSystem->InitialPoint();
    StepSeconds(3.0f);
    EXPECT_TRUE(InPark().empty());
    // A try that finds no room uses up nothing: all 5 are still to come.
    EXPECT_EQ(customers->spawnCount, 5);
    gate->queueSystem->MoveQueue();
    const float freed = Time::time();
    ASSERT_TRUE(StepUntil([&] { return !InPark().empty(); }, 3.0f));
    // Room at the gate does not itself call a customer. The next regular try does, at most one gap
    // later.
    EXPECT_LE(Time::time() - freed, customers->customerGapTime + 0.05f);
    EXPECT_EQ(customers->spawnCount, 4);
}

TEST_F(Visits, SpawnPointsTakeTurnsAndSoDoTheExitPoints) {
    Build({.decor = true}, 3);
    std::vector<float> spawnedAt;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition also records. When the park gains a customer, the x of the newest is
            // noted before it has walked far, hence the 0.5 tolerance below. This relies on nobody
            // leaving until all three have come.
            const std::vector<CustomerHandler*> in = InPark();
            if (in.size() > spawnedAt.size()) spawnedAt.push_back(in.back()->transform()->position().x);
            return spawnedAt.size() == 3;
        },
        10.0f));
    EXPECT_NEAR(spawnedAt[0], 4.0f, 0.5f);
    EXPECT_NEAR(spawnedAt[1], -4.0f, 0.5f);
    EXPECT_NEAR(spawnedAt[2], 4.0f, 0.5f);
    // Asking for an exit point moves the turn on, so a further call anywhere in between would swap
    // the results. With two points the third call is back at the first.
    Transform* a = customers->ExitPoint();
    Transform* b = customers->ExitPoint();
    EXPECT_NE(a, b);
    EXPECT_EQ(customers->ExitPoint(), a);
}

TEST_F(Visits, ALetInCustomerWithNowhereToGoHoldsTheGateUntilAPlaceHasRoom) {
    Build({.decor = true}, 2);
    // Fills the only open attraction, so the customer passing the gate has no place to go.
    for (int i = 0; i < 3; ++i)
        decor->queueSystem->InitialPoint();
    ASSERT_TRUE(StepUntil([&] { return GateCash() == 5; }, 30.0f));
    StepSeconds(6.0f);
    std::vector<CustomerHandler*> in = InPark();
    ASSERT_EQ(in.size(), 2u);
    // The first stays on the gate's head point, served; the second is not served.
    EXPECT_EQ(in[0]->customerActivityType, CustomerActivityType::WaitingForEntry);
    EXPECT_TRUE(in[0]->waitingForNextPoint());
    // One payment of 5, not two: the first customer still stands on the head point and keeps the
    // second from being served.
    EXPECT_EQ(GateCash(), 5);
    // Null although someone stands there, because that customer has already been served.
    EXPECT_EQ(gate->waitingCustomer(), nullptr);
    decor->queueSystem->MoveQueue();
    // The held customer notices the free place by itself within a quarter of a second; nothing in
    // the test tells it.
    StepSeconds(0.25f);
    EXPECT_EQ(in[0]->customerActivityType, CustomerActivityType::GoingToVisitingPoint);
}

TEST_F(Visits, SendingACustomerToAFullQueueIsRefusedAndSaid) {
    Build({.decor = true}, 1);
    CustomerHandler* c = FirstCustomer();
    ASSERT_TRUE(c);
    for (int i = 0; i < 3; ++i)
        decor->queueSystem->InitialPoint();
    QueueSystem* before = c->currentQueueSystem.Get();
    c->DivertToQueue(decor->queueSystem.Get());
    // The refusal comes before any change, so the customer keeps the queue it was in and is not
    // left without one.
    EXPECT_EQ(c->currentQueueSystem.Get(), before);
    EXPECT_TRUE(
        log.ContainsExactly(LogType::Error, "Can't assign Queue as " + c->gameObject()->name +
                                                "'s Current Queue System as no point is available to be queued"));
}
