/*
 * Hands pooled products to a carried stack and checks what it accepts, where the items come to
 * rest, when they may leave again, and how the MAX sign, the sway and the character's hands follow
 * the stack. An item counts towards the stack as soon as it is handed over, then flies, and has
 * landed after the half second the tests allow. Checks made before time is stepped therefore see
 * items in flight and later ones see them landed, so moving a step call changes what a test
 * proves. Stacks of type AI and Player are built by the same helper and differ in the sign, the
 * sway and the hands.
 */
#include "park/ProductionSystem/StackHandler.h"

#include <gtest/gtest.h>

#include "foundation/AddOns/Extensions.h"
#include "park/Animation/AnimationController.h"
#include "park/Animation/SetIk.h"
#include "park/UI/HI_UIManager.h"
#include "tests/park/ProductionSystem/ProductionFixture.h"

namespace {
class Stacks : public ProductionFixture {
protected:
    // The HUD's "MAX" sign and a camera to place it by.
    RectTransform* MaxSign() {
        // The camera has to exist as well as the HUD, because the sign is placed by projecting a
        // world position.
        MainCamera();
        BuildScope scope;
        GameObject* canvas = GameObject::CreateUI("HUD");
        canvas->AddComponent<Canvas>();
        hud = canvas->AddComponent<HI_UIManager>();
        GameObject* sign = GameObject::CreateUI("Max", canvas->transform());
        sign->SetActive(false);
        hud->maxIndicatorRT = static_cast<RectTransform*>(sign->transform());
        return hud->maxIndicatorRT.Get();
    }

    // Where the sign stands over a world position.
    Vector3 SignOver(Vector3 world) {
        // The probe goes through the same world-to-canvas conversion under the same HUD, 3 units
        // above the given point, so the test compares two converted positions and needs no screen
        // numbers of its own. MaxSign() must have run first, as hud is null until then.
        GameObject* probe = GameObject::CreateUI("Probe", hud->transform());
        auto* rect = static_cast<RectTransform*>(probe->transform());
        AddOns::Extensions::SetWorldToCanvas(rect, world + Vector3{0, 3, 0});
        return rect->position();
    }

    HI_UIManager* hud = nullptr;
};

float Y(const ProductionItem& item) {
    return item.itemObject->position().y;
}
}  // namespace

// Room is judged on the count including items still flying: with capacity 3, two items leave room
// and three do not. The dropping flag refuses even an empty stack.
TEST_F(Stacks, ItemsAreTakenByTypeUpToTheCapacityAndNotWhileTheDumpEmptiesTheStack) {
    StackHandler* stack = Stack("Stack", 3);
    StepFrames(1);
    struct Case {
        int items;
        bool dropping;
        bool canPick;
    };
    for (const Case& c : {Case{0, false, true}, Case{2, false, true}, Case{3, false, false}, Case{0, true, false},
                          Case{1, true, false}}) {
        // One stack serves all the cases, so it is emptied first to make the count exactly
        // c.items.
        stack->RemoveAllItems();
        StepFrames(1);
        Give(stack, c.items);
        // The flag is raised just around the question, after the items are handed over, and
        // lowered before time runs on.
        stack->_isDroping = c.dropping;
        EXPECT_EQ(stack->CanPickItem(ProductionItemType::Package), c.canPick) << c.items << " " << c.dropping;
        stack->_isDroping = false;
        // Lets the flights finish, so the next case does not begin with items in the air.
        StepSeconds(0.5f);
    }
}

TEST_F(Stacks, EachItemLandsAboveTheOnesBelowItAtTheHolder) {
    StackHandler* stack = Stack("Stack", 5, PlayerType::AI, nullptr, {2, 0, 3});
    StepFrames(1);
    Give(stack, 3);
    // Counted from the start of the flight.
    EXPECT_EQ(stack->StackedItemsCount(), 3);
    EXPECT_EQ(stack->pickingCount, 3);
    StepSeconds(0.5f);
    EXPECT_EQ(stack->pickingCount, 0);
    // The fourth item comes after the others have landed, so its height has to follow from items
    // at rest as well as from a batch in flight.
    Give(stack, 1);
    StepSeconds(0.5f);
    const Vector3 holder = stack->stackHolder->position();
    // 0.4 * 0.5 + 0.05 = 0.25, and the holder is at height 1, so the four items rest at 1, 1.25,
    // 1.5 and 1.75.
    const float step = kHeightGap * 0.5f + stack->stackGap;
    // Stops the test here on a wrong count, since the loop indexes up to 3.
    ASSERT_EQ(stack->stackItems().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ProductionItem& item = stack->stackItems()[i];
        EXPECT_NEAR(Y(item), holder.y + static_cast<float>(i) * step, 1e-4f) << i;
        EXPECT_NEAR(item.itemObject->position().x, holder.x, 1e-4f) << i;
        EXPECT_NEAR(item.itemObject->position().z, holder.z, 1e-4f) << i;
    }
}

// With a zero flight time the whole landing happens inside AddItemInStack: no frame is stepped
// before the checks, and the callback has already run.
TEST_F(Stacks, WithNoFlightTimeAnItemLandsAtOnceOnItsReferenceKeepingItsHeight) {
    StackHandler* stack = Stack("Stack", 5, PlayerType::AI, nullptr, {1, 0, 1});
    StepFrames(1);
    stack->moveTime = 0.0f;
    ProductionItem item = ProductionManager::GetPoolObject(ProductionItemType::Package);
    // The start differs from the holder in place and in rotation, which shows what landing
    // changes. The holder is at (1, 1, 1.5): x and z go there, while the height stays 4 and the
    // rotation is cleared.
    item.itemObject->SetPosition({9, 4, -2});
    item.itemObject->SetRotation(Quaternion::Euler({0, 45, 10}));
    bool landed = false;
    stack->AddItemInStack(item, true, [&] { landed = true; });
    EXPECT_TRUE(landed);
    EXPECT_EQ(stack->pickingCount, 0);
    const Vector3 holder = stack->stackHolder->position();
    EXPECT_NEAR(item.itemObject->position().x, holder.x, 1e-4f);
    EXPECT_NEAR(item.itemObject->position().z, holder.z, 1e-4f);
    EXPECT_NEAR(item.itemObject->position().y, 4.0f, 1e-4f);
    EXPECT_EQ(item.itemObject->localRotation(), Quaternion::identity());
}

TEST_F(Stacks, NothingComesOffWhileAnItemIsFlyingOn) {
    StackHandler* stack = Stack("Stack", 5);
    StepFrames(1);
    Give(stack, 2);
    StepSeconds(0.5f);
    // Two items are at rest and one is in the air. That single flight blocks both ways of taking
    // an item, and the refused calls leave the count at 3.
    Give(stack, 1);
    EXPECT_TRUE(stack->GetItemFromStack(ProductionItemType::Package).IsEmpty());
    EXPECT_TRUE(stack->DumpItem().IsEmpty());
    EXPECT_EQ(stack->StackedItemsCount(), 3);
    StepSeconds(0.5f);
    EXPECT_FALSE(stack->GetItemFromStack(ProductionItemType::Package).IsEmpty());
    ProductionItem dumped = stack->DumpItem();
    // The item's object is used on the next line, so an empty result must end the test here.
    ASSERT_FALSE(dumped.IsEmpty());
    EXPECT_EQ(dumped.itemObject->parent(), nullptr);
    // Three items, less one taken and one dumped.
    EXPECT_EQ(stack->StackedItemsCount(), 1);
}

TEST_F(Stacks, EmptyingACustomersStackReturnsEveryItemAndThePoolReusesThem) {
    StackHandler* stack = Stack("Stack", 5);
    StepFrames(1);
    Give(stack, 1);
    EXPECT_EQ(itemsMade, 1);  // an empty pool makes exactly one
    Give(stack, 2);
    StepSeconds(0.5f);
    stack->RemoveAllItems();
    EXPECT_EQ(stack->StackedItemsCount(), 0);
    EXPECT_EQ(Pooled(), 3);
    ProductionItem again = ProductionManager::GetPoolObject(ProductionItemType::Package);
    // Still 3: the item came out of the pool, so the prefab's builder did not run a fourth time.
    // It comes back active and without a parent, ready for a new owner.
    EXPECT_EQ(itemsMade, 3);
    EXPECT_TRUE(again.itemObject->gameObject()->activeSelf());
    EXPECT_EQ(again.itemObject->parent(), nullptr);
}

TEST_F(Stacks, AnItemTakenOutOfPlayWhileFlyingNeverLandsAndLeavesTheCountsRight) {
    StackHandler* stack = Stack("Stack", 5);
    StepFrames(1);
    int handedOver = 0;
    ProductionItem item = ProductionManager::GetPoolObject(ProductionItemType::Package);
    // Starts well away from the holder, so the item still has a way to go when it is pulled out.
    item.itemObject->SetPosition({5, 0, 5});
    stack->AddItemInStack(item, false, [&] { ++handedOver; });
    StepFrames(2);
    stack->RemoveAllItems();
    // The giver hears once that the hand-over is over; the flight is gone.
    EXPECT_EQ(handedOver, 1);
    // The picking count has to drop here although the item never landed; a count left above zero
    // would go on blocking removals, as it does during a flight.
    EXPECT_EQ(stack->pickingCount, 0);
    EXPECT_FALSE(stack->isPicking());
    EXPECT_EQ(flights->flightCount(), 0);
    EXPECT_EQ(Pooled(), 1);
    // Half a second is longer than the flight would have taken. A flight still running would move
    // the pooled item or call the giver a second time.
    const Vector3 parked = item.itemObject->position();
    StepSeconds(0.5f);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(item.itemObject->position(), parked);
    EXPECT_EQ(stack->pickingCount, 0);
    // The stack takes and hands on items as before.
    Give(stack, 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(stack->DumpItem().IsEmpty());
}

TEST_F(Stacks, TheMaxSignStandsOverAFullStack) {
    RectTransform* sign = MaxSign();
    // The expected index equals half the capacity rounded down: 5 gives 2, the third item, and 2
    // gives 1, the upper one.
    struct Case {
        int capacity;
        size_t over;  // the item the sign stands over
    };
    for (const Case& c : {Case{5, 2}, Case{2, 1}}) {
        PlayerController* player = Character({0, 0, 0});
        StackHandler* stack = Stack("", c.capacity, PlayerType::Player, player->gameObject());
        stack->showMax = true;
        StepFrames(1);
        // One short of full, so the sign must still be hidden.
        Give(stack, c.capacity - 1);
        StepSeconds(0.5f);
        EXPECT_FALSE(sign->gameObject()->activeSelf()) << c.capacity;
        // Full with the last item still flying: the stack refuses more and shows the sign.
        Give(stack, 1);
        EXPECT_FALSE(stack->CanPickItem(ProductionItemType::Package));
        StepSeconds(0.5f);
        ASSERT_TRUE(sign->gameObject()->activeSelf()) << c.capacity;
        const Vector3 expected = SignOver(stack->stackItems()[c.over].itemObject->position());
        EXPECT_NEAR(Vector3::Distance(sign->position(), expected), 0.0f, 1e-3f) << c.capacity;
        // One item fewer than the capacity is enough to hide the sign on the next frame.
        EXPECT_FALSE(stack->GetItemFromStack(ProductionItemType::Package).IsEmpty());
        StepFrames(1);
        EXPECT_FALSE(sign->gameObject()->activeSelf()) << c.capacity;
        // The cases share one sign, so the old character and its stack must be gone before the
        // next stack starts to drive it.
        Object::Destroy(player->gameObject());
        StepFrames(1);
    }
}

TEST_F(Stacks, ACustomersStackHasNoSwayNoSignAndNoHandsOnIt) {
    RectTransform* sign = MaxSign();
    StackHandler* stack = nullptr;
    {
        BuildScope scope;
        // Package is marked as needing hands, and this gives the scene a pair that could take
        // hold; the check below also reads through PlayerIk.
        GameObject::Create("Hands")->AddComponent<SetIk>();
        stack = Stack("Customer", 1, PlayerType::AI);
        // Sign and sway are both switched on and one item fills the stack, so their absence comes
        // from the stack's type and not from its settings.
        stack->showMax = true;
        stack->doWobbling = true;
    }
    StepFrames(1);
    Give(stack, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(stack->wobbleEntryCount(), 0);
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    EXPECT_FALSE(SetIk::PlayerIk->isHolding);
    // Its item stands on the holder.
    const Vector3 holder = stack->stackHolder->position();
    EXPECT_NEAR(stack->stackItems()[0].itemObject->position().x, holder.x, 1e-4f);
    EXPECT_NEAR(stack->stackItems()[0].itemObject->position().z, holder.z, 1e-4f);
}

TEST_F(Stacks, TheCharactersStackLeansBackWhileWalkingAndSettlesWhenItStops) {
    // Falls from 1 at time 0 to 0 at time 1, so a swing scaled by it dies out and the stack ends
    // upright.
    flights->itemsSwingStopCurve = AnimationCurve{{0, 1, 0, 0}, {1, 0, 0, 0}};
    Floor();
    Joystick* stick = Stick();
    PlayerController* player = Character({0, 0, 0}, MainCamera());
    StackHandler* stack = Stack("", 6, PlayerType::Player, player->gameObject());
    stack->doWobbling = true;
    StepFrames(2);
    Give(stack, 4);
    StepSeconds(0.5f);
    ASSERT_EQ(stack->wobbleEntryCount(), 4);
    // The items ease up to their places in the stack.
    const float step = kHeightGap * 0.5f + stack->stackGap;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(stack->stackItems()[static_cast<size_t>(i)].itemObject->localPosition().y,
                    stack->stackHolder->localPosition().y + static_cast<float>(i) * step, 1e-3f)
            << i;
    // Local z measures the lean: 0 is upright, and a more negative value is farther back.
    auto lean = [&](size_t i) { return stack->stackItems()[i].itemObject->localPosition().z; };
    stick->Hold({0, 1});
    StepSeconds(1.0f);
    // Walking, the higher an item the farther back it leans.
    EXPECT_FALSE(stack->isStoping);
    // Starts at the second item, as each is compared with the one below it.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_LT(lean(i), lean(i - 1) - 1e-3f) << i;
    stick->Release();
    StepSeconds(1.5f);
    // Standing, the stack swings out along the stop curve to upright.
    EXPECT_TRUE(stack->isStoping);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(lean(i), 0.0f, 1e-4f) << i;
}

TEST_F(Stacks, TheCharactersHandsHoldAProductThatNeedsThemAndLetGoOfAnEmptyStack) {
    PlayerController* player = Character({0, 0, 0});
    SetIk* hands = nullptr;
    StackHandler* stack = nullptr;
    {
        BuildScope scope;
        GameObject* body = GameObject::Create("Body", player->transform());
        body->AddComponent<Animator>();
        body->AddComponent<AnimationController>();
        hands = body->AddComponent<SetIk>();
        stack = Stack("", 3, PlayerType::Player, player->gameObject());
    }
    StepFrames(1);
    Give(stack, 1);
    // A single frame is enough: the hands take hold without waiting for the landing time the other
    // tests step through.
    StepFrames(1);
    EXPECT_TRUE(hands->isHolding);
    stack->RemoveAllItems();
    // The pose ends first, the hands let go on the frame after.
    StepFrames(1);
    EXPECT_FALSE(stack->isHolding());
    StepFrames(1);
    EXPECT_FALSE(hands->isHolding);
    EXPECT_FALSE(stack->isHolding());
}

TEST_F(Stacks, TheStackCarriesOnWhenTheHandsItHoldsGoAway) {
    PlayerController* player = Character({0, 0, 0});
    StackHandler* stack = nullptr;
    SetIk* older = nullptr;
    SetIk* hands = nullptr;
    {
        BuildScope scope;
        // The order of creation matters: the second SetIk takes PlayerIk over from this one.
        older = GameObject::Create("Older")->AddComponent<SetIk>();
        hands = GameObject::Create("Body", player->transform())->AddComponent<SetIk>();
        stack = Stack("", 3, PlayerType::Player, player->gameObject());
    }
    StepFrames(1);
    // Only the last one made holds the role, and an older one going leaves it there.
    Object::Destroy(older->gameObject());
    StepFrames(1);
    EXPECT_EQ(SetIk::PlayerIk.Get(), hands);
    Object::Destroy(hands->gameObject());
    StepFrames(1);
    EXPECT_FALSE(SetIk::PlayerIk);
    // Cleared so that the count below covers just the hand-over and removal done without hands.
    // Package asks for hands, so this is where a stale reference to them would be used.
    log.Clear();
    Give(stack, 1);
    StepSeconds(0.5f);
    stack->RemoveAllItems();
    StepFrames(2);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}
