// The park's ambient life as the scene builds it: every walk between its waypoints
// arrives, the twenty walkers reach their benches, the vendor's props come and go with
// its clip, the train's wagons keep behind their engine, the jogger rests at the end of
// its run, and the character's hands have their placements.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/park/AmbientWalkers.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "park/Animation/FollowDollyCart.h"
#include "park/Animation/PropTrigger.h"
#include "park/Animation/SetIk.h"
#include "park/Animation/WanderAI.h"
#include "park/Animation/WanderAIHelper.h"
#include "park/Animation/WanderAIManager.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/StackHandler.h"
#include "tests/support/SceneFixture.h"
#include "unlock_graph/GTComponentGraph.h"

namespace {

class ParkAmbience : public SceneFixture {
protected:
    void Open() {
        ParkScene::Options o;
        o.monetization = false;
        ParkScene::Register(o);
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
    }
};

// Seconds a walker of these settings takes from a standing start at `from`, facing
// `heading` degrees, to within its stopping distance of `to`; infinity when it does not get
// there within the limit (it circles the target).
float WalkTime(const WanderAI& w, Vector3 from, float heading, Vector3 to, float dt, float limit) {
    Vector3 at = from;
    Quaternion facing = Quaternion::Euler(0, heading, 0);
    for (float t = 0.0f; t < limit; t += dt) {
        if ((to - at).magnitude() <= w.stoppingDistance) return t;
        WanderAI::Steer(at, facing, to, w.moveSpeed, w.rotationSpeed, dt);
    }
    return INFINITY;
}

TEST_F(ParkAmbience, EveryWalkBetweenTheWaypointsArrivesFromAnyHeading) {
    Open();
    auto* manager = FindObjectOfType<WanderAIManager>();
    ASSERT_TRUE(manager);
    // The walkers' own settings, from a copy of the template.
    WanderAI* probe = Instantiate<WanderAI>(manager->wanderAIPrefab, {0, -50, 0}, Quaternion::identity());
    ASSERT_TRUE(probe);
    struct Walk {
        Vector3 from, to;
    };
    std::vector<Walk> walks;
    for (const Vector3& bench : AmbientWalkers::kStopping)
        walks.push_back({AmbientWalkers::kSpawn, bench});
    std::vector<Vector3> starts(std::begin(AmbientWalkers::kStopping), std::end(AmbientWalkers::kStopping));
    starts.insert(starts.end(), std::begin(AmbientWalkers::kWandering), std::end(AmbientWalkers::kWandering));
    for (const Vector3& from : starts)
        for (const Vector3& to : AmbientWalkers::kWandering)
            if (from != to) walks.push_back({from, to});
    for (const Walk& w : walks) {
        const float straight = (w.to - w.from).magnitude() / probe->moveSpeed;
        for (float dt : {1.0f / 60.0f, 1.0f / 30.0f})
            for (int heading = 0; heading < 360; heading += 45) {
                const float t = WalkTime(*probe, w.from, static_cast<float>(heading), w.to, dt, straight + 10.0f);
                EXPECT_LT(t, straight + 4.0f) << "from (" << w.from.x << ", " << w.from.z << ") to (" << w.to.x << ", "
                                              << w.to.z << ") facing " << heading << " at " << 1.0f / dt << " fps";
            }
    }
    // The manager hands out the waypoints checked here.
    EXPECT_EQ(manager->wanderingWaypoints.size(), std::size(AmbientWalkers::kWandering));
    EXPECT_EQ(manager->stoppingWaypoints.size(), std::size(AmbientWalkers::kStopping));
}

TEST_F(ParkAmbience, TheTwentyWalkersReachTheirBenchesAndStrollOn) {
    Open();
    StepFrames(1);
    auto* manager = FindObjectOfType<WanderAIManager>();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->wanderAIs.size(), 20u);
    std::vector<bool> rested(20, false);
    for (int frame = 0; frame < 50 * 30; ++frame) {
        StepFrames(1);
        for (size_t i = 0; i < 20; ++i)
            if (!manager->wanderAIs[i]->isWalking) rested[i] = true;
    }
    for (size_t i = 0; i < 20; ++i)
        EXPECT_TRUE(rested[i]) << "walker " << i << " never reached its bench";
    // After the benches they walk the promenade's waypoints.
    int onTheirWay = 0;
    for (const Ref<WanderAI>& w : manager->wanderAIs)
        for (const Ref<Transform>& p : manager->wanderingWaypoints)
            if (w->currentWaypoint == p) ++onTheirWay;
    EXPECT_GT(onTheirWay, 10);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ParkAmbience, TheVendorsClipBringsOutTheTrayThenTheCoffee) {
    Open();
    GameObject* vendor = GameObject::Find("Vendor");
    ASSERT_TRUE(vendor);
    auto* props = vendor->GetComponent<PropTrigger>();
    ASSERT_TRUE(props && props->propData.size() == 2u);
    GameObject* tray = props->propData[0].prop[0].Get();
    GameObject* coffee = props->propData[1].prop[0].Get();
    EXPECT_FALSE(tray->activeSelf());
    StepSeconds(1.0f);  // the tray is asked for at 0.5 s and appears 0.3 s later
    EXPECT_TRUE(tray->activeSelf());
    EXPECT_FALSE(coffee->activeSelf());
    StepSeconds(2.0f);  // put away at 2.5 s (0.25 s), the coffee asked for at 3 s
    EXPECT_FALSE(tray->activeSelf());
    StepSeconds(0.5f);
    EXPECT_TRUE(coffee->activeSelf());
    StepSeconds(2.5f);  // put away at 5.5 s; the round starts again at 6 s
    EXPECT_FALSE(coffee->activeSelf());
    StepSeconds(1.0f);
    EXPECT_TRUE(tray->activeSelf());
}

TEST_F(ParkAmbience, TheTrainsWagonsTrailTheirEngineAndTheJoggerRestsAtTheEnd) {
    Open();
    GameObject* engine = GameObject::Find("TrainEngine");
    GameObject* wagon1 = GameObject::Find("TrainWagon1");
    GameObject* wagon2 = GameObject::Find("TrainWagon2");
    ASSERT_TRUE(engine && wagon1 && wagon2);
    EXPECT_EQ(wagon2->GetComponent<FollowDollyCart>()->dollyCart.Get(), wagon1->transform());
    const Vector3 start = engine->transform()->position();
    float farthest = 0.0f;
    for (int i = 0; i < 20 * 50; ++i) {
        StepFrames(1);
        farthest = std::max(farthest, Vector3::Distance(engine->transform()->position(), start));
        EXPECT_LT(Vector3::Distance(wagon1->transform()->position(), engine->transform()->position()), 3.0f);
        EXPECT_LT(Vector3::Distance(wagon2->transform()->position(), wagon1->transform()->position()), 3.0f);
    }
    EXPECT_GT(farthest, 4.0f) << "the engine runs its loop";

    GameObject* jogger = GameObject::Find("Jogger");
    ASSERT_TRUE(jogger);
    auto* follower = jogger->GetComponent<SplineFollower>();
    auto* animator = jogger->GetComponentInChildren<Animator>();
    // 48 units at 3.5 per second: at the end by now, resting, then running back.
    EXPECT_GT(jogger->transform()->position().x, 23.9f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    StepSeconds(10.5f);
    EXPECT_EQ(follower->wrapMode, SplineFollower::Wrap::PingPong);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    EXPECT_LT(jogger->transform()->position().x, 23.0f);
}

TEST_F(ParkAmbience, TheCharactersHandsGoToTheirPlacementsWhileItHolds) {
    Open();
    StepFrames(1);
    ParkScene::Scene& park = ParkScene::Current();
    SetIk* ik = SetIk::PlayerIk.Get();
    ASSERT_TRUE(ik);
    EXPECT_TRUE(ik->transform()->IsChildOf(*park.player->transform()));
    Animator* animator = ik->anim.Get();
    ASSERT_TRUE(animator);
    // The carried stack sets the holding flag from what it carries; here the flag is set by
    // hand, so the stack stands aside.
    auto* stack = park.player->GetComponent<StackHandler>();
    ASSERT_TRUE(stack);
    stack->SetEnabled(false);
    ik->isHolding = true;
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).positionWeight, 1.0f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), ik->leftHandIk->position());
    ik->isHolding = false;
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).positionWeight, 0.0f);
}

}  // namespace

namespace {
std::vector<Vector3> RendererPlaces(const GameObject* root) {
    std::vector<Vector3> out;
    if (!root) return out;
    for (const MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true))
        out.push_back(r->transform()->position());
    return out;
}
}  // namespace

// The ambient life keeps to its promenade: nothing of it stands among the parts of a ride
// zone, locked or open (a train through a shop, a stand in a queue).
TEST_F(ParkAmbience, TheAmbientLifeStandsClearOfEveryRideZone) {
    Open();
    std::vector<Vector3> ambient = RendererPlaces(GameObject::Find("AmbientLife"));
    const std::vector<Vector3> stand = RendererPlaces(GameObject::Find("SnackStand"));
    ambient.insert(ambient.end(), stand.begin(), stand.end());
    ASSERT_GT(ambient.size(), 10u);
    ParkScene::Scene& park = ParkScene::Current();
    ASSERT_EQ(park.layout.zones.size(), ParkLayout::kZones.size());
    for (const ParkLayout::Zone& z : park.layout.zones) {
        SCOPED_TRACE(ToString(z.vehicle));
        for (const Vector3& part : RendererPlaces(z.graph->gameObject()))
            for (const Vector3& a : ambient) {
                const float dx = part.x - a.x, dz = part.z - a.z;
                ASSERT_GT(std::sqrt(dx * dx + dz * dz), 4.0f) << "a zone's part at " << part.x << ", " << part.z;
            }
    }
}
