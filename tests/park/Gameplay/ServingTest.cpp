/*
 * Runs gates, rides, shops and decorations through service, payment and level changes in a small
 * scene. A test builds a place, steps a frame, sets its level and calls the update method by hand,
 * since writing the level field alone changes nothing else. It then offers a waiting customer and
 * steps time: once the process time is over, the customer is released and the money lands in the
 * pile and in the park record. Service runs through a worker or, without one, through the
 * character standing on the spot.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "foundation/AddOns/PopUpEffect.h"
#include "foundation/AddOns/Prefs.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/park/ParkFixture.h"

namespace {
// Gates and rides over the small park tables: gate 0 takes 1.5 s and 5 per customer; a
// first-level ride pays 10 and rides 6 s, a shop pays 8, a decoration is watched 3 s.
class Places : public ParkFixture {
protected:
    // The data manager comes before any place and gets a frame to start, because the places read
    // their stats and saved cash from it. The splash flag is static, so it is cleared here for
    // every test.
    void SetUp() override {
        ParkFixture::SetUp();
        Floor();
        {
            BuildScope scope;
            auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
            data->themeParkDataSo = SmallParkAsset();
        }
        StepFrames(1);
        HI_UIManager::DisplayingSplashScreen = false;
    }

    // Keeps the pieces of a place at hand, so that a test can look at them without searching the
    // scene.
    struct Parts {
        GameObject* go = nullptr;
        GameObject* mark = nullptr;
        Image* fill = nullptr;
        GameObject* spot = nullptr;
        Transform* worker = nullptr;
        Transform* art = nullptr;
        CashContainerHandler* pile = nullptr;
    };

    // A place at x with its spot trigger, queue, pile, progress sign, worker and model.
    Parts Common(const std::string& name, float x) {
        Parts p;
        p.go = GameObject::Create(name);
        p.go->transform()->SetPosition({x, 0, 0});
        auto* box = p.go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 2, 1.5f});
        box->SetCenter({0, 1, 0});
        GameObject* queue = GameObject::Create("Queue", p.go->transform());
        // The queue points lie at z -3, -5.5 and -8, outside the trigger box, which reaches 0.75
        // to each side of the centre.
        for (int i = 0; i < 3; ++i)
            GameObject::Create("P", queue->transform())->transform()->SetPosition({x, 0, -3.0f - 2.5f * i});
        queue->AddComponent<QueueSystem>();
        GameObject* pileGo = GameObject::Create("Pile", p.go->transform());
        // The pile is 30 units from the spot and away from where the character steps off to, so no
        // money is picked up while a test counts it.
        pileGo->transform()->SetPosition({x, 0, 30});
        for (int i = 0; i < 2; ++i)
            GameObject::Create("Column", pileGo->transform());
        p.pile = pileGo->AddComponent<CashContainerHandler>();
        p.mark = GameObject::Create("Mark", p.go->transform());
        p.fill = GameObject::CreateUI("Fill", p.mark->transform())->AddComponent<Image>();
        p.spot = GameObject::Create("Spot", p.go->transform());
        p.worker = GameObject::Create("Worker", p.go->transform())->transform();
        p.art = GameObject::Create("Art", p.go->transform())->transform();
        // The pop-up test looks for its effect on this first child of the art object.
        GameObject::Create("Model", p.art);
        return p;
    }

    // The pile is not assigned here, unlike for a ride: the gate has to find it among its
    // children. The parts come back through p.
    EntryGateHandler* Gate(Parts& p, float x = 0) {
        BuildScope scope;
        p = Common("Gate", x);
        auto* gate = p.go->AddComponent<EntryGateHandler>();
        gate->processingMark = p.mark;
        gate->processingFill = p.fill;
        gate->playerProcessingSpot = p.spot;
        gate->aiTrans = p.worker;
        gate->artTransform = p.art;
        return gate;
    }

    RideHandler* Ride(Parts& p, VehicleType v, float x = 0) {
        BuildScope scope;
        p = Common("Ride", x);
        auto* ride = p.go->AddComponent<RideHandler>();
        ride->rideVehicleType = v;
        // Set by hand, as a ride's process time is not among the stats the tests expect from the
        // tables; ride time and payment are.
        ride->processTime = 1.5f;
        ride->processingMark = p.mark;
        ride->processingFill = p.fill;
        ride->playerProcessingSpot = p.spot;
        ride->aiTrans = p.worker;
        ride->artTransform = p.art;
        ride->cashContainerHandler = p.pile;
        ride->secondRide = GameObject::Create("SecondRide", p.go->transform());
        // One dummy customer makes one seat, which the seating test at the end depends on.
        ride->dummyCustomers.emplace_back(GameObject::Create("Rider", p.go->transform()));
        return ride;
    }

    CustomerHandler* Waiting() {
        BuildScope scope;
        return GameObject::Create("Customer")->AddComponent<CustomerHandler>();
    }

    PlayerController* player = nullptr;
    // The character is created far away and then moved in, so it enters the trigger by moving. Two
    // frames let the contact be noticed.
    void StandOn(float x) {
        if (!player) player = Character({50, 0, 50});
        player->transform()->SetPosition({x, 0, 0});
        StepFrames(2);
    }
    void StepOff() {
        player->transform()->SetPosition({50, 0, 50});
        StepFrames(2);
    }
};
}  // namespace

TEST_F(Places, AnOpenGateLetsCustomersInOnItsOwnAndTheyPayIntoItsPile) {
    Parts p;
    EntryGateHandler* gate = Gate(p);
    StepFrames(1);
    gate->level = 1;
    gate->UpdateAccordingToLevel();
    EXPECT_EQ(gate->aiLevel, 1);  // its keeper is at work from the first level
    EXPECT_TRUE(p.worker->gameObject()->activeSelf());
    EXPECT_FALSE(p.spot->activeSelf());
    EXPECT_FLOAT_EQ(gate->processTime(), 1.5f);
    EXPECT_EQ(gate->cashPerCustomer(), 5);
    CustomerHandler* c = Waiting();
    gate->CustomerWaitingToEnter(c);
    // Half of the 1.5 s has passed, so the sign shows and the fill is near 0.5. The next step
    // brings the total to 1.75 s, past the end.
    StepSeconds(0.75f);
    EXPECT_TRUE(p.mark->activeSelf());
    EXPECT_NEAR(p.fill->fillAmount(), 0.5f, 0.05f);
    EXPECT_FALSE(c->waitingForNextPoint());
    StepSeconds(1.0f);
    EXPECT_TRUE(c->waitingForNextPoint());
    // The gate lets go of the customer after the service and is free for the next one.
    EXPECT_EQ(gate->waitingCustomer(), nullptr);
    EXPECT_FALSE(p.mark->activeSelf());
    EXPECT_EQ(p.pile->CashValue(), 5);
    // The pile's total goes into the park record for the next save.
    EXPECT_EQ((*DataManager::ThemePark().entryGates)[0].savedCashValue, 5);
}

TEST_F(Places, WithoutAKeeperTheCharacterServesAndWalkingAwayStartsTheServiceOver) {
    Parts p;
    EntryGateHandler* gate = Gate(p);
    StepFrames(1);
    gate->level = 1;
    gate->UpdateAccordingToLevel();
    // UpdateAccordingToLevel has just raised the keeper to level 1, so the 0 must be written after
    // it, and the second update applies it to the spot and the worker.
    gate->aiLevel = 0;
    gate->UpdateAIAccordingToLevel();
    EXPECT_TRUE(p.spot->activeSelf());
    EXPECT_FALSE(p.worker->gameObject()->activeSelf());
    CustomerHandler* c = Waiting();
    gate->CustomerWaitingToEnter(c);
    // Twice the process time, so the customer would be through if time alone were enough.
    StepSeconds(3.0f);
    EXPECT_FALSE(c->waitingForNextPoint());  // nobody serves
    EXPECT_FALSE(p.mark->activeSelf());
    StandOn(0);
    EXPECT_TRUE(gate->playerInteracted());
    StepSeconds(1.0f);
    EXPECT_TRUE(p.mark->activeSelf());
    EXPECT_GT(p.fill->fillAmount(), 0.5f);
    StepOff();
    EXPECT_FALSE(p.mark->activeSelf());
    StandOn(0);
    // If the first second still counted, the total would be 2 s and the customer would be through
    // by now. The 0.6 s that follow complete a fresh 1.5 s.
    StepSeconds(1.0f);
    EXPECT_FALSE(c->waitingForNextPoint());  // the full 1.5 s again
    StepSeconds(0.6f);
    EXPECT_TRUE(c->waitingForNextPoint());
    EXPECT_EQ(p.pile->CashValue(), 5);
}

TEST_F(Places, ARideWithAnAttendantServesWithoutTheCharacterAndHidesItsSpot) {
    Parts p;
    RideHandler* ride = Ride(p, VehicleType::Boat);
    StepFrames(1);
    ride->level = 1;
    ride->aiLevel = 1;
    ride->UpdateAccordingToLevel();
    ride->UpdateAIAccordingToLevel();
    EXPECT_FALSE(p.spot->activeSelf());
    EXPECT_FLOAT_EQ(ride->rideTime, 6.0f);
    EXPECT_EQ(ride->cashPerCustomer, 10);
    StandOn(0);
    // With an attendant the spot is switched off, and standing on it does not count as serving.
    EXPECT_FALSE(ride->playerInteracted());
    CustomerHandler* c = Waiting();
    ride->CustomerWaitingToEnter(c);
    StepSeconds(1.7f);
    EXPECT_TRUE(c->waitingForNextPoint());
    EXPECT_EQ(p.pile->CashValue(), 10);
    // The payment is written to the Boat entry of the record, index 3, as ride cash and not as
    // shop cash.
    EXPECT_EQ((*DataManager::ThemePark().rideZones)[3].rideCashValue, 10);
}

TEST_F(Places, ServingGoesOnWithoutATutorialAndAdvancesOneWhenThereIs) {
    Parts g, r;
    EntryGateHandler* gate = Gate(g);
    RideHandler* ride = Ride(r, VehicleType::Car, 10);
    StepFrames(1);
    gate->level = 1;
    gate->UpdateAccordingToLevel();
    ride->level = 1;
    ride->aiLevel = 1;
    ride->UpdateAccordingToLevel();
    ride->UpdateAIAccordingToLevel();
    log.Clear();
    // The state is set while no TutorialManager exists. Serving must still finish and log no error
    // at the two points where a tutorial would step in.
    TutorialManager::TutState = TutorialState::FirstRideUnlocked;
    CustomerHandler* a = Waiting();
    gate->CustomerWaitingToEnter(a);
    StepSeconds(1.7f);
    EXPECT_TRUE(a->waitingForNextPoint());
    TutorialManager::TutState = TutorialState::FirstCustomerProcessed;
    CustomerHandler* b = Waiting();
    ride->CustomerWaitingToEnter(b);
    StepSeconds(1.7f);
    EXPECT_TRUE(b->waitingForNextPoint());
    EXPECT_EQ(r.pile->CashValue(), 10);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // The saved node is set before the TutorialManager is created, so the manager finds it when it
    // starts.
    AddOns::Prefs::SetTutorialNode(3);
    {
        BuildScope scope;
        GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    }
    CustomerHandler* c = Waiting();
    gate->CustomerWaitingToEnter(c);
    StepSeconds(1.7f);
    EXPECT_EQ(TutorialManager::TutState, TutorialState::FirstCustomerProcessed);
    CustomerHandler* d = Waiting();
    ride->CustomerWaitingToEnter(d);
    StepSeconds(1.7f);
    EXPECT_EQ(TutorialManager::TutState, TutorialState::FirstRideCustomerProcessed);
    // The two services together have moved the saved node from 3 to 5.
    EXPECT_EQ(AddOns::Prefs::TutorialNode(), 5);
}

TEST_F(Places, APlaceBoughtInPlayPopsUpAndTheCarZonesSecondRideFollows) {
    // pops tells whether the model gets the effect at the moment of the update, secondRideLater
    // whether the second ride is visible 2.2 s after it.
    struct Case {
        VehicleType zone;
        bool splash;
        uint8_t level;
        bool pops;
        bool secondRideLater;
    };
    float x = 0;
    // Only a first level bought with no splash screen showing pops up: the third case fails on the
    // splash and the fourth on the level. The second ride depends on the zone alone, so only the
    // Boat case lacks it.
    for (const Case& c :
         {Case{VehicleType::Car, false, 1, true, true}, Case{VehicleType::Boat, false, 1, true, false},
          Case{VehicleType::Car, true, 1, false, true}, Case{VehicleType::Car, false, 2, false, true}}) {
        Parts p;
        // Places from earlier cases stay in the scene, so each new one stands 10 further along.
        RideHandler* ride = Ride(p, c.zone, x += 10);
        StepFrames(1);
        HI_UIManager::DisplayingSplashScreen = c.splash;
        // A second level is reached through the first. The 3 s let the first level's pop-up run
        // out, or its effect would be taken for a new one below.
        if (c.level == 2) {
            ride->level = 1;
            ride->UpdateAccordingToLevel();
            StepSeconds(3.0f);
        }
        ride->level = c.level;
        ride->UpdateAccordingToLevel();
        // The flag matters during the update call alone, so it is cleared before the case goes on.
        HI_UIManager::DisplayingSplashScreen = false;
        const std::string what = std::string(ToString(c.zone)) + " level " + std::to_string(c.level);
        EXPECT_TRUE(p.art->gameObject()->activeSelf()) << what;
        EXPECT_EQ(p.art->GetChild(0)->GetComponent<PopUpEffect>() != nullptr, c.pops) << what;
        if (c.level == 1) {
            // Checked for first levels only, since on the way to level 2 the second ride has
            // already had time to appear.
            EXPECT_FALSE(ride->secondRide->activeSelf()) << what;
        }
        StepSeconds(2.2f);
        EXPECT_EQ(ride->secondRide->activeSelf(), c.secondRideLater) << what;
        EXPECT_EQ(ride->cashPerCustomer, c.level == 1 ? 10 : 15) << what;
    }
}

TEST_F(Places, ShopsAndDecorationsTakeTheirLevelsStatsAndSavedCash) {
    ShopHandler* shop;
    DecorHandler* decor;
    GameObject* stock;
    {
        BuildScope scope;
        Parts s = Common("Shop", 0);
        shop = s.go->AddComponent<ShopHandler>();
        shop->rideVehicleType = VehicleType::Car;
        shop->artTransform = s.art;
        shop->cashContainerHandler = s.pile;
        stock = GameObject::Create("Stock", s.go->transform());
        shop->stockParent = stock;
        Parts d = Common("Decor", 10);
        decor = d.go->AddComponent<DecorHandler>();
        decor->rideVehicleType = VehicleType::Car;
        decor->artTransform = d.art;
    }
    (*DataManager::ThemePark().rideZones)[1].shopCashValue = 21;
    // The 21 is in the record before the shop runs its first frame, so it is there to be read at
    // the start.
    StepFrames(1);
    for (uint8_t level : {0, 1, 2}) {
        shop->level = level;
        shop->UpdateAccordingToLevel();
        decor->level = level;
        decor->UpdateAccordingToLevel();
        EXPECT_EQ(stock->activeSelf(), level != 0);
        EXPECT_EQ(shop->artTransform->gameObject()->activeSelf(), level != 0);
        EXPECT_EQ(shop->queueSystem->vehicleType, VehicleType::Car);
        EXPECT_EQ(shop->queueSystem->visitingType, VisitingType::Shop);
        EXPECT_EQ(decor->queueSystem->visitingType, VisitingType::Decor);
        // Level 0 already shows the first level's payment of 8; the numbers change at level 2. The
        // decoration's watch time goes the same way.
        EXPECT_EQ(shop->cashPerCustomer, level == 2 ? 12 : 8);
        EXPECT_FLOAT_EQ(decor->decorWatchTime, level == 2 ? 3.5f : 3.0f);
    }
    // The saved cash comes back once.
    EXPECT_EQ(shop->cashContainerHandler->CashValue(), 21);
}

TEST_F(Places, TakingTheSpotAwayFromUnderTheCharacterEndsItsService) {
    Parts p;
    EntryGateHandler* gate = Gate(p);
    StepFrames(1);
    gate->level = 1;
    gate->UpdateAccordingToLevel();
    // Without a keeper the character is the one who serves; otherwise standing on the spot would
    // not register.
    gate->aiLevel = 0;
    StandOn(0);
    ASSERT_TRUE(gate->playerInteracted());
    // The character does not move, so it never walks out of the trigger. The place has to drop its
    // service because it was switched off itself.
    p.go->SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(gate->playerInteracted());
    p.go->SetActive(true);
    StepFrames(2);
    // Switching the place back on finds the character still on the spot, without a step out and in
    // again.
    EXPECT_TRUE(gate->playerInteracted());
}

TEST_F(Places, ARideSeatsOneCustomerPerFreeSeat) {
    Parts p;
    RideHandler* ride = Ride(p, VehicleType::Car);
    StepFrames(1);
    EXPECT_TRUE(ride->SeatAvailable());
    CustomerHandler* a = Waiting();
    ride->GetSeat(a);
    EXPECT_FALSE(ride->SeatAvailable());
    // The seated customer is shown by the ride's own dummy, which is switched on along with the
    // seat.
    EXPECT_TRUE(ride->dummyCustomers[0]->activeSelf());
    // Callers should ask SeatAvailable first: a customer too many is logged as an error, gets no
    // seat and leaves the count at 1.
    ride->GetSeat(Waiting());
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Ride was not able to get seat"));
    EXPECT_EQ(ride->occupiedSeats(), 1);
}
