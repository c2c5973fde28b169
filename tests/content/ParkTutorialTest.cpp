// The tutorial as the park scene holds it: its points over the places the steps lead to,
// the gift of the shipped first ride's price, and the way-back prompt of the first visit.

#include "content/park/ParkTutorial.h"

#include <gtest/gtest.h>

#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Player/PlayerController.h"
#include "park/ScreenArrowHandler.h"
#include "park/TutorialManager.h"
#include "tests/support/SceneFixture.h"

using AddOns::Prefs;

namespace {
// Loads the park next to a "Race" scene whose builder does nothing but count its calls. Going back
// to the race then shows as raceBuilds rising by one, with no race to build.
class ParkTutorialScene : public SceneFixture {
protected:
    ParkScene::Scene& Open() {
        ParkScene::Options o;
        o.monetization = false;
        ParkScene::Register(o);
        // The builder captures the fixture, which gtest keeps alive until the test is over. It has
        // to be registered before a tap can lead to scene 0.
        SceneManager::RegisterScene(0, "Race", [this] { ++raceBuilds; });
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
        return ParkScene::Current();
    }
    // Height is left out because the indication points float above their places on purpose; the
    // height is checked separately.
    static float Flat(Vector3 a, Vector3 b) { return Vector2{a.x - b.x, a.z - b.z}.magnitude(); }
    int raceBuilds = 0;
};
}  // namespace

TEST_F(ParkTutorialScene, TheFirstVisitShowsTheWayToTheGiftAndItsPointsLieOverTheirPlaces) {
    ParkScene::Scene& park = Open();
    StepFrames(2);
    TutorialManager* t = park.tutorial;
    ASSERT_TRUE(t);
    // The shipped car zone's ride price, and nothing else, lies in the tutorial's pile.
    const int price =
        DataManager::Pricings().GetRideZonePricing(VehicleType::Car).ridePricingRecord.GetPricingOfLevel(0);
    // A price of 0 would let an empty pile pass the comparison below.
    ASSERT_GT(price, 0);
    ASSERT_TRUE(t->tutorialPile());
    EXPECT_EQ(t->tutorialPile()->CashValue(), price);
    EXPECT_TRUE(t->infinityHand->activeSelf());
    EXPECT_TRUE(t->arrowIndicator->gameObject()->activeSelf());
    EXPECT_LT(Flat(t->arrowIndicator->position(), t->tutorialPile()->transform()->position()), 0.01f);
    EXPECT_TRUE(t->screenArrowHandler->showArrow());

    const std::vector<Vector3>& points = t->indicationPositions();
    // The size is checked before the list is indexed by enum values further down.
    ASSERT_EQ(points.size(), 5u);
    // The car zone is taken by its position in the list, and the ASSERT below makes sure that the
    // first zone really is the car's.
    const ParkLayout::Zone& car = park.layout.zones.front();
    ASSERT_EQ(car.vehicle, VehicleType::Car);
    struct Case {
        TutorialPoints point;
        Vector3 place;
    };
    for (const Case c :
         {Case{TutorialPoints::Cash, t->tutorialPile()->transform()->position()},
          Case{TutorialPoints::FirstRideUnlocker, car.ride->transform()->position()},
          Case{TutorialPoints::CustomerProcessing,
               park.layout.gates.front()->playerProcessingSpot->transform()->position()},
          Case{TutorialPoints::RideCustomerProcessing, car.ride->playerProcessingSpot->transform()->position()}}) {
        SCOPED_TRACE(static_cast<int>(c.point));
        // The enum value is the index, so the order of TutorialPoints and the order of the list
        // have to stay in step.
        const Vector3 p = points[static_cast<size_t>(c.point)];
        EXPECT_LT(Flat(p, c.place), 0.01f);
        EXPECT_GT(p.y, c.place.y) << "the arrow floats over the place";
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// On the first visit the Race button's first tap asks first: Stay closes the prompt and the
// character walks again; the next tap goes. Later visits go at once.
TEST_F(ParkTutorialScene, TheFirstVisitsRaceButtonAsksFirstAndStayLetsTheCharacterWalk) {
    // visitsBefore is the count stored before the park opens, so 0 stands for the first visit.
    // asks tells whether the first tap should bring up the prompt.
    struct Case {
        int visitsBefore;
        bool asks;
    };
    // 1 is the first count at which the prompt must stay away, and 6 stands for a later visit.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{6, false}}) {
        SCOPED_TRACE(c.visitsBefore);
        ResetEngine();
        // The counter belongs to the fixture and not to the engine, so ResetEngine leaves it alone
        // and it is cleared by hand for each case.
        raceBuilds = 0;
        // Stored after the reset and before Open, so the scene finds this count when it comes up.
        Prefs::SetArcadeIdlePlayedCount(c.visitsBefore);
        ParkScene::Scene& park = Open();
        StepSeconds(2.5f);
        GameObject* race = GameObject::Find("RaceButton");
        ASSERT_TRUE(race);
        ASSERT_TRUE(race->GetComponent<Button>()->Click());
        StepFrames(1);
        if (!c.asks) {
            EXPECT_EQ(raceBuilds, 1);
            // The tap has already led to the race, so there is no prompt to answer and no park
            // left to walk in.
            continue;
        }
        EXPECT_EQ(raceBuilds, 0);
        // Held as a Ref because Stay destroys the prompt: the Ref then tests false below, where a
        // raw pointer would dangle.
        Ref<GameObject> prompt = park.tutorial->hyperCasualSwitchingTutorial;
        ASSERT_TRUE(prompt && prompt->activeInHierarchy());
        EXPECT_FALSE(PlayerController::CanMove);
        ASSERT_TRUE(GameObject::Find("PromptStayButton")->GetComponent<Button>()->Click());
        StepFrames(1);
        EXPECT_FALSE(prompt);
        EXPECT_TRUE(PlayerController::CanMove);
        const Vector3 before = park.player->transform()->position();
        park.joystick->Hold({0, 1});
        StepSeconds(0.5f);
        park.joystick->Release();
        // Shows real movement and not just the CanMove flag: more than 1 unit on the ground after
        // half a second of holding the stick.
        EXPECT_GT(Flat(park.player->transform()->position(), before), 1.0f);
        ASSERT_TRUE(race->GetComponent<Button>()->Click());
        StepFrames(1);
        // The first tap left the count at 0, so 1 means that the second tap alone went to the
        // race, and went once.
        EXPECT_EQ(raceBuilds, 1);
    }
}

// No visit count is stored here, so the test relies on a fresh fixture counting as the first
// visit.
TEST_F(ParkTutorialScene, ThePromptsOwnRaceButtonGoesBackToTheRace) {
    ParkScene::Scene& park = Open();
    StepSeconds(2.5f);
    ASSERT_TRUE(GameObject::Find("RaceButton")->GetComponent<Button>()->Click());
    // The prompt has to be up before its own button can be looked for and tapped.
    ASSERT_TRUE(park.tutorial->hyperCasualSwitchingTutorial->activeInHierarchy());
    ASSERT_TRUE(GameObject::Find("PromptRaceButton")->GetComponent<Button>()->Click());
    StepFrames(1);
    EXPECT_EQ(raceBuilds, 1);
}
