// The park tutorial's steps, their saving, the gift in its cash pile, the arrow over the
// place to go and the way-back prompt; the places that advance the steps are driven here
// through the calls they make.

#include "park/TutorialManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/park/ParkCameraRig.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Camera/CameraCallsExtensions.h"
#include "park/Camera/CameraManager.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/ScreenArrowHandler.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/park/ParkFixture.h"

using AddOns::Prefs;

namespace {
// The car zone's ride is the first one bought: level 0 of its price record.
constexpr int kCarRidePrice = 101;  // SmallParkAsset: 100 + the vehicle's number

const std::array<Vector3, 5> kPoints{Vector3{0, 0, 0}, Vector3{3, 0, 2}, Vector3{-20, 0, 10}, Vector3{4, 0, -6},
                                     Vector3{-17, 0, 7}};

class Tutorial : public ParkFixture {
protected:
    // The park's pieces the tutorial works with, as the scene lays them out.
    void Open(std::shared_ptr<ThemeParkDataSO> asset = SmallParkAsset()) {
        Floor();
        player = Character({0, 0, 0});
        cameras = ParkCameraRig::Build(player->transform());
        player->mainCamera = CameraManager::MainCamera();
        BuildScope scope;
        stick = Stick();

        GameObject* canvas = GameObject::CreateUI("Canvas");
        GameObject* pointerGo = GameObject::CreateUI("ScreenArrow", canvas->transform());
        GameObject::CreateUI("Arrow", pointerGo->transform());
        pointer = pointerGo->AddComponent<ScreenArrowHandler>();
        hand = GameObject::CreateUI("InfinityHand", canvas->transform());
        GameObject* promptGo = GameObject::CreateUI("SwitchToRacePrompt", canvas->transform());
        promptGo->SetActive(false);
        prompt = promptGo;

        GameObject* go = GameObject::Create("TutorialManager");
        GameObject* pileGo = GameObject::Create("TutorialCash", go->transform());
        for (int i = 0; i < 4; ++i)
            GameObject::Create("Column" + std::to_string(i), pileGo->transform());
        pile = pileGo->AddComponent<CashContainerHandler>();
        GameObject* points = GameObject::Create("IndicationPoints", go->transform());
        for (const Vector3& p : kPoints)
            GameObject::Create("Point", points->transform())->transform()->SetPosition(p);
        arrow = GameObject::Create("ArrowIndicator")->transform();
        tutorial = go->AddComponent<TutorialManager>();
        tutorial->movementDetectionTime = 1.0f;
        tutorial->infinityHand = hand;
        tutorial->hyperCasualSwitchingTutorial = prompt;
        tutorial->screenArrowHandler = pointer;
        tutorial->indicationPointsContainer = points->transform();
        tutorial->arrowIndicator = arrow;
        // After the tutorial, as in the park: its first frame clears the points before the
        // data arrives and shows the step.
        auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->themeParkDataSo = std::move(asset);
    }

    bool ArrowShown() const { return arrow->gameObject()->activeSelf(); }
    bool ArrowAt(TutorialPoints p) const {
        return (arrow->position() - kPoints[static_cast<size_t>(p)]).magnitude() < 1e-4f;
    }

    PlayerController* player = nullptr;
    CameraManager* cameras = nullptr;
    Joystick* stick = nullptr;
    ScreenArrowHandler* pointer = nullptr;
    // Handles: the tutorial destroys these.
    Ref<GameObject> hand;
    Ref<GameObject> prompt;
    Ref<CashContainerHandler> pile;
    Transform* arrow = nullptr;
    TutorialManager* tutorial = nullptr;
};
}  // namespace

TEST_F(Tutorial, AFirstVisitGivesTheFirstRidesPriceAndWalkingPassesTheFirstStep) {
    Open();
    StepFrames(1);
    EXPECT_EQ(TutorialManager::Instance.Get(), tutorial);
    EXPECT_EQ(tutorial->cashValue(), kCarRidePrice);
    EXPECT_EQ(pile->CashValue(), kCarRidePrice);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(ArrowAt(TutorialPoints::Cash));
    EXPECT_TRUE(pointer->showArrow());
    // The markers gave their places and are gone.
    EXPECT_EQ(tutorial->indicationPositions().size(), 5u);
    EXPECT_EQ(tutorial->indicationPointsContainer->childCount(), 0);

    // Standing does not count; walking does, for movementDetectionTime seconds.
    StepSeconds(3.0f);
    EXPECT_EQ(TutorialManager::TutState, TutorialState::None);
    stick->Hold({0, 1});
    StepSeconds(0.8f);
    EXPECT_EQ(TutorialManager::TutState, TutorialState::None);
    StepSeconds(0.4f);
    stick->Release();
    EXPECT_EQ(TutorialManager::TutState, TutorialState::PlayerMoved);
    EXPECT_EQ(Prefs::TutorialNode(), 1);
    EXPECT_FALSE(hand->activeSelf());
    // The gift is not given twice, and the arrow still leads to it.
    EXPECT_EQ(pile->CashValue(), kCarRidePrice);
    EXPECT_TRUE(ArrowAt(TutorialPoints::Cash));
    EXPECT_TRUE(log.Contains(LogType::Log, "Switching TO Node: 1 : PlayerMoved"));
}

// Each later step, as its place advances it: the next place after the step's pause, with
// the camera flown there; the last step shows nothing more.
TEST_F(Tutorial, EachStepShowsTheNextPlaceAfterItsPauseAndTheLastShowsNothing) {
    Prefs::SetTutorialNode(1);
    Open();
    StepFrames(1);
    TutorialManager::TutState = TutorialState::PlayerMoved;
    struct Case {
        TutorialState reached;
        TutorialPoints next;
        float pause;
    };
    for (const Case c : {Case{TutorialState::CashCollected, TutorialPoints::FirstRideUnlocker, 1.5f},
                         Case{TutorialState::FirstRideUnlocked, TutorialPoints::CustomerProcessing, 1.5f},
                         Case{TutorialState::FirstCustomerProcessed, TutorialPoints::RideCustomerProcessing, 4.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.reached));
        // Let any focus of the step before finish.
        for (int i = 0; i < 1000 && (cameras->focusRunning() || cameras->queuedFocusCount() > 0); ++i)
            StepFrames(1);
        ASSERT_EQ(cameras->queuedFocusCount(), 0);
        ASSERT_FALSE(cameras->focusRunning());
        tutorial->SwitchToNextNode();
        EXPECT_EQ(TutorialManager::TutState, c.reached);
        EXPECT_EQ(Prefs::TutorialNode(), static_cast<int>(c.reached));
        EXPECT_FALSE(ArrowShown());
        StepSeconds(c.pause - 0.1f);
        EXPECT_FALSE(ArrowShown());
        EXPECT_FALSE(cameras->focusRunning());
        StepSeconds(0.15f);
        EXPECT_TRUE(ArrowShown());
        EXPECT_TRUE(ArrowAt(c.next));
        EXPECT_TRUE(cameras->focusRunning());
        // The pile and the hand go with the first step past the cash.
        EXPECT_FALSE(pile);
        EXPECT_FALSE(hand);
    }
    StepSeconds(6.0f);
    tutorial->SwitchToNextNode();
    EXPECT_EQ(TutorialManager::TutState, TutorialState::FirstRideCustomerProcessed);
    EXPECT_EQ(Prefs::TutorialNode(), 5);
    EXPECT_FALSE(ArrowShown());
    // The pointer ends its use once its target is hidden.
    StepFrames(1);
    EXPECT_FALSE(pointer->showArrow());
    StepSeconds(6.0f);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(cameras->focusRunning());
}

// A reopened park shows the saved step when its data arrives; a damaged step reads as the
// nearest one.
TEST_F(Tutorial, AReopenedParkShowsTheSavedStep) {
    struct Case {
        int saved;
        TutorialState step;
        bool pileKept;
        bool arrowLater;  // shown after the step's pause
        TutorialPoints point;
    };
    for (const Case c :
         {Case{0, TutorialState::None, true, false, TutorialPoints::Cash},
          Case{2, TutorialState::CashCollected, false, true, TutorialPoints::FirstRideUnlocker},
          Case{4, TutorialState::FirstCustomerProcessed, false, true, TutorialPoints::RideCustomerProcessing},
          Case{-3, TutorialState::None, true, false, TutorialPoints::Cash},
          Case{5, TutorialState::FirstRideCustomerProcessed, false, false, TutorialPoints::Player},
          Case{41, TutorialState::FirstRideCustomerProcessed, false, false, TutorialPoints::Player}}) {
        SCOPED_TRACE(c.saved);
        ResetEngine();
        Prefs::SetTutorialNode(c.saved);
        Open();
        EXPECT_EQ(TutorialManager::TutState, c.step);
        StepFrames(1);
        EXPECT_EQ(static_cast<bool>(pile), c.pileKept);
        if (c.step == TutorialState::FirstRideCustomerProcessed) {
            StepSeconds(5.0f);
            EXPECT_FALSE(ArrowShown());
            continue;
        }
        if (c.arrowLater) {
            EXPECT_FALSE(ArrowShown());
            StepSeconds(4.1f);
        }
        EXPECT_TRUE(ArrowShown());
        EXPECT_TRUE(ArrowAt(c.point));
    }
}

// The gift only fills an empty pile for an empty wallet, in the first two steps; a table
// without a car zone gives nothing and says why.
TEST_F(Tutorial, TheGiftFillsAnEmptyPileForAnEmptyWalletOnly) {
    struct Case {
        const char* name;
        int step;
        int wallet;
        int inPile;
        bool carZone;
        int pileAfter;
    };
    for (const Case c :
         {Case{"first visit", 0, 0, 0, true, kCarRidePrice}, Case{"walked, not picked", 1, 0, 0, true, kCarRidePrice},
          Case{"cash in the wallet", 0, 30, 0, true, 0}, Case{"cash in the wallet, walked", 1, 30, 0, true, 0},
          Case{"a pile already holding cash", 0, 0, 12, true, 12},
          Case{"no car zone in the tables", 0, 0, 0, false, 0}}) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Prefs::SetTutorialNode(c.step);
        Prefs::SetHI_UserCash(c.wallet);
        auto asset = SmallParkAsset();
        if (!c.carZone)
            std::erase_if(*asset->themeParkData.pricings.rideZonePricings,
                          [](const RideZonePricing& z) { return z.vehicleType == VehicleType::Car; });
        Open(asset);
        if (c.inPile) pile->AddCash(c.inPile);
        log.Clear();
        StepFrames(1);
        ASSERT_TRUE(pile);
        EXPECT_EQ(pile->CashValue(), c.pileAfter);
        EXPECT_EQ(tutorial->cashValue(), c.carZone ? kCarRidePrice : 0);
        EXPECT_EQ(log.Contains(LogType::Error, "No RideZonePricingRecord was found against type : Car"), !c.carZone);
        // The tutorial goes on either way.
        EXPECT_TRUE(ArrowAt(TutorialPoints::Cash));
    }
}

// The way-back prompt holds the character while it shows; closing it lets the character
// walk again, unless a camera focus still holds it (the focus lets it go when it ends).
TEST_F(Tutorial, ClosingTheWayBackPromptLetsTheCharacterWalkAgain) {
    Prefs::SetTutorialNode(5);
    Open();
    StepFrames(2);
    tutorial->ShowSwitchHyperCasualTutorial();
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_FALSE(PlayerController::CanMove);
    tutorial->DestroyHyperCasualSwitchingTutorial();
    StepFrames(1);
    EXPECT_FALSE(prompt);
    EXPECT_TRUE(PlayerController::CanMove);
    const Vector3 before = player->transform()->position();
    stick->Hold({1, 0});
    StepSeconds(0.5f);
    stick->Release();
    EXPECT_GT((player->transform()->position() - before).magnitude(), 1.0f);

    // Opened and closed during a camera focus: the focus's own end lets the character go.
    ResetEngine();
    Prefs::SetTutorialNode(5);
    Open();
    StepFrames(2);
    Transform* far = GameObject::Create("Far")->transform();
    far->SetPosition({30, 0, 30});
    CameraCallsExtensions::DoFocus(far);
    tutorial->ShowSwitchHyperCasualTutorial();
    tutorial->DestroyHyperCasualSwitchingTutorial();
    EXPECT_FALSE(PlayerController::CanMove);
    StepSeconds(8.0f);
    EXPECT_FALSE(cameras->focusRunning());
    EXPECT_TRUE(PlayerController::CanMove);
}
