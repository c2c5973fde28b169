// Four racers (the player and the three computer racers) on a short track of real
// sections in the physics world: the computer racers choose their shapes by their own
// rules, a scripted player follows the game's recommendation, and the seed alone
// decides the race.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "content/race/RaceSandbox.h"
#include "content/race/TrackSections.h"
#include "engine/Engine.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "tests/support/SceneFixture.h"

namespace {

using O = ObstacleType;
using V = VehicleType;

constexpr int kSteps = 900;  // 18 s of fixed steps

struct Outcome {
    std::vector<float> positions;        // x, y, z of each racer after the last step
    std::vector<int> finishStep;         // the step at which each racer finished, -1 if not
    std::vector<std::vector<V>> shapes;  // the shapes each racer took, in order
    std::vector<V> onStairs, onWater;    // each racer's shape halfway up the stairs and across the pond
};

class FourRacers : public SceneFixture {
protected:
    Outcome Run(uint64_t seed) {
        ResetEngine();
        Random::InitState(seed);
        RaceSandbox::Options o;
        o.sections = {O::Road, O::Stairs, O::Road, O::WaterPond, O::Road, O::FinishPoint};
        o.offered = {V::Human, V::Car, V::Boat};
        RaceSandbox::Scene s = RaceSandbox::Build(o);
        finishZ = s.trackEnd.z - 20.0f + TrackSections::kFinishLineZ;  // the finish section is 20 long
        groundY = s.trackEnd.y;
        StepFrames(1);
        RaceSandbox::StartRace(s);

        // The middle of the stairs and of the pond (the second and fourth pieces of track).
        auto middle = [&](int section) {
            Transform* next = section + 1 < s.track->childCount() ? s.track->GetChild(section + 1) : nullptr;
            float end = next ? next->position().z : s.trackEnd.z;
            return (s.track->GetChild(section)->position().z + end) * 0.5f;
        };
        const float stairsZ = middle(1), waterZ = middle(3);

        std::vector<VehicleController*> racers = s.all();
        Outcome out;
        out.finishStep.assign(racers.size(), -1);
        out.shapes.resize(racers.size());
        out.onStairs.assign(racers.size(), V::Helicopter);
        out.onWater.assign(racers.size(), V::Helicopter);
        std::vector<float> lastZ(racers.size(), 0.0f);
        const auto& offered = s.generator->availableVehicles;
        for (int step = 0; step < kSteps; ++step) {
            // The player presses the button of the recommended shape.
            VehicleController* player = s.racers.player;
            auto it = std::find(offered.begin(), offered.end(), player->_recommendedVehicle);
            if (player->isInitialized && it != offered.end() && player->currentVehicleType != *it)
                s.hud->UpdateVehicle(static_cast<int>(it - offered.begin()));
            StepFrames(1);
            for (size_t i = 0; i < racers.size(); ++i) {
                VehicleController* r = racers[i];
                if (out.finishStep[i] < 0 && !r->isInitialized) out.finishStep[i] = step;
                if (out.finishStep[i] < 0 && (out.shapes[i].empty() || out.shapes[i].back() != r->currentVehicleType))
                    out.shapes[i].push_back(r->currentVehicleType);
                float z = r->transform()->position().z;
                if (lastZ[i] < stairsZ && z >= stairsZ) out.onStairs[i] = r->currentVehicleType;
                if (lastZ[i] < waterZ && z >= waterZ) out.onWater[i] = r->currentVehicleType;
                lastZ[i] = z;
            }
        }
        for (VehicleController* r : racers) {
            Vector3 p = r->transform()->position();
            out.positions.insert(out.positions.end(), {p.x, p.y, p.z});
        }
        return out;
    }
    float finishZ = 0.0f;
    float groundY = 0.0f;
};

TEST_F(FourRacers, CrossTheTrackInTheirRightShapesAndTheSeedDecidesTheRaceBitForBit) {
    Outcome a = Run(7);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(a.finishStep[i], 0) << "racer " << i << " did not finish";
        // Past the finish line, in its lane, on the ground.
        EXPECT_GE(a.positions[i * 3 + 2], finishZ);
        EXPECT_FLOAT_EQ(a.positions[i * 3], RaceSandbox::kLanes[i]);
        EXPECT_NEAR(a.positions[i * 3 + 1], groundY, 1.0f);
        // Stairs are climbed on foot, the pond is crossed by boat, the roads are driven.
        EXPECT_EQ(a.onStairs[i], V::Human);
        EXPECT_EQ(a.onWater[i], V::Boat);
        EXPECT_NE(std::find(a.shapes[i].begin(), a.shapes[i].end(), V::Car), a.shapes[i].end());
    }
    // A plausible race: nobody finishes in the first seconds, the player who switches at
    // once is not last.
    int first = *std::min_element(a.finishStep.begin(), a.finishStep.end());
    int last = *std::max_element(a.finishStep.begin(), a.finishStep.end());
    EXPECT_GT(first, 150);
    EXPECT_LT(a.finishStep[0], last);

    Outcome b = Run(7);
    EXPECT_EQ(a.finishStep, b.finishStep);
    EXPECT_EQ(a.shapes, b.shapes);
    EXPECT_EQ(a.onWater, b.onWater);
    ASSERT_EQ(a.positions.size(), b.positions.size());
    EXPECT_EQ(std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(float)), 0);

    // Another seed deals other difficulties and intervals; the race still ends in order.
    Outcome c = Run(12345);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GE(c.finishStep[i], 0);
        EXPECT_EQ(c.onStairs[i], V::Human);
        EXPECT_EQ(c.onWater[i], V::Boat);
    }
}

}  // namespace
