/*
 * Checks the places that make, move or throw away items, each working beside a storage or on the
 * stack a character carries. A scene is a parent object with a storage and a place under it, since
 * makers and movers look for their storage through the parent. The character is then put inside or
 * outside the place's trigger, and time is stepped to just before or after a moment worked out
 * from the timers. Results are read from the storage, the carried stack and the pool of returned
 * items.
 */
#include <gtest/gtest.h>

#include <vector>

#include "park/ProductionSystem/AutoProductMaker.h"
#include "park/ProductionSystem/DumpHandler.h"
#include "park/ProductionSystem/InteractionProductMaker.h"
#include "park/ProductionSystem/StackToStorageMover.h"
#include "tests/park/ProductionSystem/ProductionFixture.h"

namespace {
class Makers : public ProductionFixture {
protected:
    // A place (maker, mover or dump) with a trigger, beside a storage under one parent.
    template <class T>
    T* Place(const std::string& name, ProductStorage* storage, Vector3 at = {}) {
        // With a storage given, the place becomes its sibling, so the storage must already have
        // its parent; without one the place stands at the root. The trigger box reaches 1 unit to
        // each side and from the ground to 2 units up.
        BuildScope scope;
        GameObject* go = GameObject::Create(name, storage ? storage->transform()->parent() : nullptr);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        box->SetCenter({0, 1, 0});
        return go->AddComponent<T>();
    }

    ProductStorage* StorageUnder(const std::string& parent, int capacity, Vector3 at = {40, 0, 40}) {
        GameObject* p = GameObject::Create(parent);
        ProductStorage* s = Storage(parent + "Shelf", capacity, MovementCategory::Whole, at);
        // The world position is kept, so the shelf stays at its distant default place, away from
        // the character at the origin.
        s->transform()->SetParent(p->transform(), true);
        return s;
    }

    // Fills stick and stack, which are null until then, so a test has to call this before it uses
    // either.
    PlayerController* CharacterAt(Vector3 at) {
        Floor();
        stick = Stick();
        PlayerController* p = Character(at);
        stack = Stack("", 10, PlayerType::Player, p->gameObject());
        return p;
    }

    Joystick* stick = nullptr;
    StackHandler* stack = nullptr;
};
}  // namespace

TEST_F(Makers, TheAutomaticMakerAddsAnItemEveryProductionPlusGrowthTimeWhileTheShelfHasRoom) {
    ProductStorage* storage = StorageUnder("Warehouse", 3);
    AutoProductMaker* maker = nullptr;
    {
        BuildScope scope;
        maker = GameObject::Create("Maker", storage->transform()->parent())->AddComponent<AutoProductMaker>();
        maker->productionTimer = 1.0f;
        maker->scaleUpTime = 0.5f;
        // Production has to wait for canProduce, which gives the test a known start time. These
        // fields are written inside the scope so that they are in place when the maker starts.
        maker->startProductionOnAwake = false;
    }
    std::vector<float> added;
    storage->onItemAdded = [&] { added.push_back(Time::time()); };
    StepSeconds(2.0f);
    EXPECT_TRUE(added.empty());                       // not allowed to produce yet
    EXPECT_EQ(maker->productStorage.Get(), storage);  // found on its parent
    maker->canProduce = true;
    const float start = Time::time();
    // Items are due at 1.0, 2.5 and 4.0 seconds: the first waits only for production, and each
    // later one also for the 0.5 seconds its predecessor grows. A fourth would be due at 5.5, but
    // the shelf is full.
    StepSeconds(6.0f);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_NEAR(added[0] - start, 1.0f, 0.05f);
    EXPECT_NEAR(added[1] - added[0], 1.5f, 0.05f);
    EXPECT_NEAR(added[2] - added[1], 1.5f, 0.05f);
    // Each item grows to its slot's size.
    EXPECT_NEAR(storage->items()[0].itemObject->localScale().x, 0.8f, 1e-4f);
    // Full: it stops; an item taken lets it go on.
    StepSeconds(3.0f);
    EXPECT_EQ(added.size(), 3u);
    storage->GetTopProductionItem();
    // Long enough for one cycle of 1.5 seconds; the single free place is then filled again.
    StepSeconds(2.0f);
    EXPECT_EQ(added.size(), 4u);
}

TEST_F(Makers, AMakerOrMoverWithoutAStorageSaysSoAndStaysIdle) {
    {
        BuildScope scope;
        GameObject* lonely = GameObject::Create("Lonely");
        lonely->AddComponent<AutoProductMaker>()->startProductionOnAwake = true;
        GameObject* bare = GameObject::Create("Bare");
        GameObject::Create("Mover", bare->transform())->AddComponent<StackToStorageMover>();
        GameObject* two = GameObject::Create("Two");
        // Each storage gets one slot, so that neither counts as a shelf without slots and only the
        // doubled storage is at issue.
        GameObject::Create("S1", two->transform())->AddComponent<ProductStorage>()->itemPositionInfos.push_back({});
        GameObject::Create("S2", two->transform())->AddComponent<ProductStorage>()->itemPositionInfos.push_back({});
        GameObject::Create("Maker", two->transform())->AddComponent<AutoProductMaker>();
    }
    StepSeconds(2.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "CRITICAL: Lonely has no parent"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "CRITICAL: Mover Stack Mover has No storage"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "WARNING: Two has more than one storage"));
    EXPECT_EQ(itemsMade, 0);
}

TEST_F(Makers, TheInteractionMakerWorksWhileTheCharacterStandsStillAndStopsWhenItMoves) {
    ProductStorage* storage = StorageUnder("Bench", 5);
    InteractionProductMaker* maker = Place<InteractionProductMaker>("Table", storage, {0, 0, 0});
    // A share of the progress, not seconds: with an interaction of 2 seconds the item appears
    // after about 1 second.
    maker->propAnimation.realPropTimer = 0.5f;
    CharacterAt({0, 0, 0});
    stack->interactionTimer = 2.0f;
    StepFrames(3);
    Give(stack, 2);
    StepSeconds(0.5f);
    EXPECT_TRUE(maker->isOccupied);
    EXPECT_FALSE(stack->stackContainer->gameObject()->activeSelf());  // the stack is put away
    EXPECT_FALSE(maker->hasItem());
    StepSeconds(0.7f);  // past half of the 2 seconds
    ASSERT_TRUE(maker->hasItem());
    // The item grows along with the progress, so between the halfway point and the end its size
    // lies between 0 and the slot's 0.8.
    const float grown = maker->itemInTheMaking().itemObject->localScale().x;
    EXPECT_GT(grown, 0.0f);
    EXPECT_LT(grown, 0.8f);
    EXPECT_EQ(storage->StackedItemCount(), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(storage->StackedItemCount(), 1);
    EXPECT_FALSE(storage->items()[0].IsEmpty());
    // Moving midway: the unfinished item goes back and the stack comes back out.
    StepSeconds(1.5f);
    ASSERT_TRUE(maker->hasItem());
    const int pooled = Pooled();
    stick->Hold({1, 0});
    StepFrames(2);
    EXPECT_FALSE(maker->isOccupied);
    EXPECT_EQ(Pooled(), pooled + 1);
    EXPECT_TRUE(stack->stackContainer->gameObject()->activeSelf());
    EXPECT_EQ(storage->StackedItemCount(), 1);
}

TEST_F(Makers, TheInteractionMakerNeverShelvesAnEmptyItem) {
    ProductStorage* storage = StorageUnder("Bench", 5);
    InteractionProductMaker* maker = nullptr;
    {
        BuildScope scope;
        maker = Place<InteractionProductMaker>("Table", storage, {0, 0, 0});
        // A set-up point the progress can never pass before it completes.
        maker->propAnimation.realPropTimer = 1.5f;
    }
    // Expected as soon as the scope closes, without a frame stepped.
    EXPECT_TRUE(log.Contains(LogType::Warning, "set-up point must be below 1"));
    CharacterAt({0, 0, 0});
    stack->interactionTimer = 0.5f;
    // Room for about four interactions of 0.5 seconds. Two are enough to show that finishing
    // without passing the set-up point works repeatedly, with a real item each time.
    StepSeconds(2.0f);
    ASSERT_GE(storage->StackedItemCount(), 2);
    for (const ProductionItem& item : storage->items())
        EXPECT_FALSE(item.IsEmpty());
}

TEST_F(Makers, TheMoverFliesTheCharactersItemsIntoTheShelfAndSnapsItOncePerVisit) {
    ProductStorage* storage = StorageUnder("Shop", 3, {40, 0, 40});
    StackToStorageMover* mover = nullptr;
    {
        BuildScope scope;
        mover = Place<StackToStorageMover>("Mover", storage, {0, 0, 0});
        mover->movementCategory = MovementCategory::Whole;
        mover->playerSnap.isSnapping = true;
        mover->playerSnap.snapPoint = mover->transform();
    }
    CharacterAt({0, 0, 0});
    // With nothing to give, it moves nothing and snaps the character once.
    int snaps = 0;
    bool snapping = false;
    for (int i = 0; i < 40; ++i) {
        StepFrames(1);
        // Counts only the change from not snapping to snapping, so a snap that lasts several
        // frames counts once.
        if (PlayerController::isSnapping() && !snapping) ++snaps;
        snapping = PlayerController::isSnapping();
    }
    EXPECT_EQ(snaps, 1);
    EXPECT_TRUE(mover->playerSnap.snapped);
    EXPECT_EQ(storage->StackedItemCount(), 0);
    // Carrying four, it shelves three (the capacity) and the fourth stays carried.
    stack->transform()->SetPosition({20, 0, 20});
    StepFrames(3);
    Give(stack, 4);
    StepSeconds(0.5f);
    stack->transform()->SetPosition({0, 0, 0});
    StepSeconds(1.0f);
    EXPECT_EQ(storage->StackedItemCount(), 3);
    EXPECT_EQ(stack->StackedItemsCount(), 1);
    // The slots are 0.3 apart, so the items must rest at heights 0, 0.3 and 0.6, which also shows
    // that their flights have ended.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(storage->items()[i].itemObject->localPosition().y, 0.3f * static_cast<float>(i), 1e-3f) << i;
}

TEST_F(Makers, TheDumpEmptiesAStackOneItemAFrameOnceNothingFliesOntoIt) {
    DumpHandler* dump = nullptr;
    {
        BuildScope scope;
        dump = Place<DumpHandler>("Dump", nullptr, {0, 0, 0});
        GameObject* point = GameObject::Create("DumpPoint", dump->transform());
        point->transform()->SetLocalPosition({0, 0, 3});
        dump->dumpPoint = point->transform();
    }
    CharacterAt({20, 0, 20});
    StepFrames(3);
    Give(stack, 10);
    StepSeconds(0.5f);
    Give(stack, 1);  // still flying as the character arrives
    stack->transform()->SetPosition({0, 0, 0});
    StepFrames(4);
    // The ten items that landed earlier must wait as well: one item in flight holds back the whole
    // dump.
    EXPECT_EQ(stack->StackedItemsCount(), 11);
    // Lets the last item land; dumping may already begin within this time, so the loop below
    // counts only what is left.
    StepSeconds(0.3f);
    int frames = 0;
    while (stack->StackedItemsCount() > 0 && frames < 40) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(stack->StackedItemsCount(), 0);
    // At most eleven items at one a frame, with a few frames to spare.
    EXPECT_LE(frames, 14);
    StepSeconds(1.0f);
    EXPECT_FALSE(stack->_isDroping);
    // Every item given has come back to the pool, so none is lost on the way to the dump point.
    EXPECT_EQ(Pooled(), 11);
}
