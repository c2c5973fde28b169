// The helicopter, glider, hover board and sleigh movements over distance to what lies
// ahead and height above the ground, against scripted sensing.

#include <cmath>

#include "tests/race/Player/RacerFixture.h"

namespace {

class FlyingAndHovering : public RacerFixture {
protected:
    struct Motion {
        float dy = 0.0f, dz = 0.0f;
    };
    Motion OneStep(VehicleController* r) {
        Vector3 a = r->transform()->position();
        StepFrames(1);
        Vector3 b = r->transform()->position();
        return {b.y - a.y, b.z - a.z};
    }
    // Something ahead at a distance (no stopping point: the racer's own front sensing
    // leaves it alone), and the ground at a height on a layer; none for a missing value.
    void Scene(std::optional<float> ahead, std::optional<float> ground, int groundLayer = RaceLayers::Ground,
               std::optional<float> tall = std::nullopt) {
        if (ahead) {
            Marker m = MakeMarker(ObstacleType::StoneWall, false);
            sensing.front = ScriptedSensing::Answer{m.collider, *ahead};
        } else {
            sensing.front.reset();
        }
        if (ground) {
            Marker g = MakeMarker(groundKind, false, false, groundLayer);
            sensing.down = ScriptedSensing::Answer{g.collider, *ground};
        } else {
            sensing.down.reset();
        }
        if (tall) {
            Marker w = MakeMarker(ObstacleType::VerticalWall, false, false, RaceLayers::Wall);
            sensing.tall = ScriptedSensing::Answer{w.collider, *tall};
        } else {
            sensing.tall.reset();
        }
    }
    // The kind of section the ground belongs to (the one the racer is on).
    ObstacleType groundKind = ObstacleType::Road;

    static std::string Describe(std::optional<float> ahead, std::optional<float> ground) {
        return "ahead " + (ahead ? std::to_string(*ahead) : std::string("-")) + ", ground " +
               (ground ? std::to_string(*ground) : std::string("-"));
    }
};

TEST_F(FlyingAndHovering, TheHelicopterSlowsBeforeObstaclesAndClimbsOverThem) {
    struct Case {
        std::optional<float> ahead, ground, tall;
        float forward, climb;
    };
    const std::vector<Case> cases = {
        {13.0f, std::nullopt, std::nullopt, 0.5f, 1.0f},  // half speed 13 before a wall, climbing
        {13.0f, 10.0f, std::nullopt, 0.5f, 1.5f},         // and half again with the ground below
        {3.0f, std::nullopt, std::nullopt, 0.0f, 1.0f},   // only climbs at 3
        {1.0f, std::nullopt, std::nullopt, 0.0f, 1.0f},
        {15.0f, std::nullopt, std::nullopt, 0.6f, 1.0f},         // the cast's far end
        {16.0f, std::nullopt, std::nullopt, 1.0f, 0.0f},         // beyond it: open air
        {std::nullopt, std::nullopt, std::nullopt, 1.0f, 0.0f},  // keeps its height
        {std::nullopt, 10.0f, std::nullopt, 1.0f, 0.5f},         // floats up over near ground
        {std::nullopt, 15.0f, std::nullopt, 1.0f, 0.5f},
        {std::nullopt, 16.0f, std::nullopt, 1.0f, 0.0f},
        {5.0f, 10.0f, 14.0f, 1.0f, 1.0f},  // a tall obstacle: full speed, climbing
        {std::nullopt, 10.0f, 14.0f, 1.0f, 1.0f},
        {std::nullopt, std::nullopt, 16.0f, 1.0f, 0.0f},
    };
    VehicleController* r = Racer(false, {VehicleType::Helicopter});
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ahead, c.ground) + ", tall " + (c.tall ? std::to_string(*c.tall) : "-"));
        Settle(r, VehicleType::Helicopter, ObstacleType::Road);
        const float speed = r->_currentSpeed, up = r->currentVehicleStats.upwardSpeed;
        ASSERT_GT(speed, 0.0f);
        ASSERT_GT(up, 0.0f);
        StepFrames(1);  // the body wakes up
        Scene(c.ahead, c.ground, RaceLayers::Ground, c.tall);
        Motion m = OneStep(r);
        EXPECT_NEAR(m.dz, c.forward * speed * dt, 1e-4f);
        EXPECT_NEAR(m.dy, c.climb * up * dt, 1e-4f);
        EXPECT_EQ(r->_forwardcheck, c.ahead && *c.ahead <= 15.0f);
        EXPECT_EQ(r->_downCheck, c.ground && *c.ground <= 15.0f);
    }
}

TEST_F(FlyingAndHovering, TheHelicopterNosesDownToCruiseAndLevelsBeforeObstacles) {
    VehicleController* r = Racer(false, {VehicleType::Helicopter});
    Settle(r, VehicleType::Helicopter, ObstacleType::Road);
    Transform* rig = r->_heliTransform.Get();
    ASSERT_NE(rig, nullptr);
    Scene(std::nullopt, 10.0f);
    StepFrames(2);
    EXPECT_TRUE(r->isRotationChanging);
    StepSeconds(0.25f);
    float midway = rig->localEulerAngles().x;
    EXPECT_GT(midway, 3.0f);
    EXPECT_LT(midway, 12.0f);
    StepSeconds(0.35f);
    EXPECT_FALSE(r->isRotationChanging);
    EXPECT_NEAR(rig->localEulerAngles().x, 15.0f, 1e-3f);
    StepSeconds(0.5f);  // it stays nosed down: no new tilt
    EXPECT_FALSE(r->isRotationChanging);

    Scene(8.0f, 10.0f);
    StepFrames(1);
    EXPECT_TRUE(r->isRotationChanging);
    StepSeconds(0.6f);
    EXPECT_FALSE(r->isRotationChanging);
    EXPECT_NEAR(rig->localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(FlyingAndHovering, TheGliderGlidesDownWhereTheGroundFallsAway) {
    struct Case {
        std::optional<float> ahead, ground;
        float forward, vertical;  // vertical in units per second
        bool boosted;
    };
    const std::vector<Case> cases = {
        {7.0f, 3.0f, 0.5f, 0.0f, false},  // slows before an obstacle over the ground
        {3.0f, 3.0f, 0.0f, 0.0f, false},
        {10.0f, 3.0f, 0.875f, 0.0f, false},
        {11.0f, 3.0f, 1.0f, 1.0f, false},  // nothing within 10: lifts off low ground
        {std::nullopt, 3.0f, 1.0f, 1.0f, false},
        {std::nullopt, 5.0f, 1.0f, 1.0f, false},
        {std::nullopt, 5.5f, 1.0f, 0.0f, false},  // above 5 it holds
        {std::nullopt, 6.0f, 1.0f, 0.0f, false},
        {std::nullopt, 6.5f, 1.0f, -1.0f, true},  // more than 6 of air: sinks and is boosted
        {std::nullopt, std::nullopt, 1.0f, -1.0f, true},
        {7.0f, std::nullopt, 0.5f, -1.0f, true},
    };
    VehicleController* r = Racer(false, {VehicleType::Glider});
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.ahead, c.ground));
        Settle(r, VehicleType::Glider, ObstacleType::Road);
        const float speed = r->_currentSpeed, up = r->currentVehicleStats.upwardSpeed,
                    boost = r->currentVehicleStats.gliderSpeedBoost;
        ASSERT_LT(speed, boost);  // the road is slow for it: the boost applies
        StepFrames(1);
        Settle(r, VehicleType::Glider, ObstacleType::Road);
        Scene(c.ahead, c.ground);
        Motion m = OneStep(r);
        float applied = c.boosted ? speed + boost : speed;
        EXPECT_FLOAT_EQ(r->_currentSpeed, applied);
        EXPECT_NEAR(m.dz, c.forward * applied * dt, 1e-4f);
        EXPECT_NEAR(m.dy, (c.vertical < 0 ? -up : c.vertical) * dt, 1e-4f);
    }
}

TEST_F(FlyingAndHovering, TheGliderLooksForTheGroundAheadOfItsRayOrigin) {
    VehicleController* r = Racer(false, {VehicleType::Glider});
    Settle(r, VehicleType::Glider, ObstacleType::Road);
    StepFrames(1);
    Scene(std::nullopt, 3.0f);
    // The ground ends one unit past the ray origin: the glider, looking 2.7 ahead, glides.
    float edge = r->downRayCast->position().z + 1.0f;
    sensing.groundUnder = [&edge](Vector3 o) { return o.z < edge; };
    StepFrames(1);
    EXPECT_FALSE(r->_downCheck);
    edge = r->downRayCast->position().z + 3.0f;
    StepFrames(1);
    EXPECT_TRUE(r->_downCheck);
}

// The boost is added to the speed in the step, but the next step's speed ramp, which runs
// from 6 while gliding, takes it back: in free fall the glider's speed runs in a saw
// tooth from 6 + boost up to target + boost and starts again, rather than keeping the boost.
TEST_F(FlyingAndHovering, TheGlidersBoostIsTakenBackByTheRampOfTheNextStep) {
    VehicleController* r = Racer(false, {VehicleType::Glider});
    Settle(r, VehicleType::Glider, ObstacleType::Road);
    r->speedTime = 0.3f;
    StepFrames(1);
    Scene(std::nullopt, std::nullopt);
    const float target = r->_targetSpeed, boost = r->currentVehicleStats.gliderSpeedBoost;
    ASSERT_FLOAT_EQ(target, 8.0f);
    ASSERT_FLOAT_EQ(boost, 10.0f);
    // 18 on the first step; then 6 + 2 t + 10 as the ramp's t climbs in steps of
    // dt / 0.3; on the step t reaches 1, the target 8 plus the boost, and round again.
    std::vector<float> expected = {18.0f};
    float t = 0.0f;
    for (int i = 0; i < 36; ++i) {
        t += dt / 0.3f;
        if (t >= 1.0f) {
            t = 0.0f;
            expected.push_back(18.0f);
        } else {
            expected.push_back(6.0f + 2.0f * t + 10.0f);
        }
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        Motion m = OneStep(r);
        EXPECT_NEAR(r->_currentSpeed, expected[i], 1e-4f);
        EXPECT_NEAR(m.dz, expected[i] * dt, 1e-4f);
    }
    EXPECT_NEAR(*std::min_element(expected.begin() + 1, expected.end()), 16.0f + 2.0f * dt / 0.3f, 1e-4f);

    // Where its speed is at or above the boost (the glider road), no boost at all.
    Settle(r, VehicleType::Glider, ObstacleType::GliderRoad);
    Scene(std::nullopt, std::nullopt);
    for (int i = 0; i < 5; ++i) {
        Motion m = OneStep(r);
        EXPECT_FLOAT_EQ(r->_currentSpeed, 18.0f);
        EXPECT_NEAR(m.dz, 18.0f * dt, 1e-4f);
    }
}

TEST_F(FlyingAndHovering, TakingTheGliderRampsFromSixAfterTheFirstStep) {
    VehicleController* r = Racer(false, {VehicleType::Human, VehicleType::Glider});
    Settle(r, VehicleType::Human, ObstacleType::GliderRoad);  // 5 for the human
    StepFrames(1);
    r->UpdateVehicle(VehicleType::Glider);  // 18 on the glider road, over 2 s
    groundKind = ObstacleType::GliderRoad;
    Scene(std::nullopt, 3.0f);
    StepFrames(1);
    float t = dt / 2.0f;
    EXPECT_NEAR(r->_currentSpeed, 5.0f + 13.0f * t, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        StepFrames(1);
        t += dt / 2.0f;
        EXPECT_NEAR(r->_currentSpeed, 6.0f + 12.0f * t, 1e-4f);
    }
}

TEST_F(FlyingAndHovering, TheHoverBoardAndTheSleighFollowTheGround) {
    struct Constants {
        VehicleType shape;
        float cast, span, tooLow;
    };
    struct Case {
        std::optional<float> ahead, ground;
        int layer;
        float forward;
        // Climb before it is multiplied by the upward speed; the rise and the sink are
        // eased by the step (10 and 30 x dt).
        float climb;
    };
    const float rise = 10.0f * dt, sink = -30.0f * dt;
    const int ground = RaceLayers::Ground, low = RaceLayers::LowGround;
    for (Constants k :
         {Constants{VehicleType::HoverBoard, 15.0f, 13.0f, 4.0f}, Constants{VehicleType::Sleigh, 30.0f, 20.0f, 6.0f}}) {
        SCOPED_TRACE(std::string(ToString(k.shape)));
        const std::vector<Case> cases = {
            // Before an obstacle: slows down and rises, by the span.
            {2.0f, 3.0f, ground, 0.0f, 2.0f},
            {1.0f, 3.0f, ground, 0.0f, 2.0f},
            {2.0f + k.span * 0.5f, 3.0f, ground, 0.5f, 1.0f},
            {2.0f + k.span, 3.0f, ground, 1.0f, 0.0f},
            {k.cast, std::nullopt, ground, 1.0f, 0.0f},
            {k.cast + 1.0f, std::nullopt, ground, 1.0f, -2.0f},  // out of reach: nothing ahead
            // Over the ground: rises when too low, holds in the band, sinks above it.
            {std::nullopt, k.tooLow - 1.0f, ground, 1.0f, rise},
            {std::nullopt, k.tooLow, ground, 1.0f, sink},
            {std::nullopt, k.tooLow + 1.0f, ground, 1.0f, 0.0f},
            {std::nullopt, 14.9f, ground, 1.0f, 0.0f},
            {std::nullopt, 15.0f, ground, 1.0f, sink},
            // Over the low layer the band ends at 6.5.
            {std::nullopt, 6.2f, low, 1.0f, 0.0f},
            {std::nullopt, 6.5f, low, 1.0f, sink},
            {std::nullopt, 8.0f, low, 1.0f, sink},
            // No ground within 15.
            {std::nullopt, 15.5f, ground, 1.0f, -2.0f},
            {std::nullopt, std::nullopt, ground, 1.0f, -2.0f},
        };
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false, {k.shape});
        for (const Case& c : cases) {
            SCOPED_TRACE(Describe(c.ahead, c.ground) + (c.layer == low ? " (low layer)" : ""));
            Settle(r, k.shape, ObstacleType::Road);
            const float speed = r->_currentSpeed, up = r->currentVehicleStats.upwardSpeed;
            ASSERT_GT(up, 0.0f);
            StepFrames(1);
            Scene(c.ahead, c.ground, c.layer);
            Motion m = OneStep(r);
            EXPECT_NEAR(m.dz, c.forward * speed * dt, 1e-4f);
            EXPECT_NEAR(m.dy, c.climb * up * dt, 1e-4f);
        }
        // The sleigh over the low layer holds only between 6 and 6.5.
        if (k.shape == VehicleType::Sleigh) {
            for (auto [h, climb] :
                 {std::pair{5.9f, rise}, std::pair{6.0f, sink}, std::pair{6.3f, 0.0f}, std::pair{6.5f, sink}}) {
                SCOPED_TRACE(h);
                Settle(r, k.shape, ObstacleType::Road);
                StepFrames(1);
                Scene(std::nullopt, h, low);
                EXPECT_NEAR(OneStep(r).dy, climb * r->currentVehicleStats.upwardSpeed * dt, 1e-4f);
            }
        }
    }
}

TEST_F(FlyingAndHovering, TheHoverShapesLookBehindWhenTheGroundAheadEnds) {
    struct Case {
        VehicleType shape;
        float ahead, behind;
    };
    for (Case c : {Case{VehicleType::HoverBoard, 2.5f, 1.5f}, Case{VehicleType::Sleigh, 3.5f, 2.0f}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)));
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false, {c.shape});
        Settle(r, c.shape, ObstacleType::Road);
        StepFrames(1);
        Scene(std::nullopt, 10.0f);  // within the band: holds
        float edge = 0.0f;
        sensing.groundUnder = [&edge](Vector3 o) { return o.z < edge; };
        struct Edge {
            float offset;  // of the ground's end from the ray origin
            bool found;
        };
        for (Edge e : {Edge{c.ahead + 0.5f, true}, Edge{c.ahead - 0.5f, true}, Edge{-c.behind + 0.3f, true},
                       Edge{-c.behind - 0.3f, false}}) {
            SCOPED_TRACE(e.offset);
            edge = r->downRayCast->position().z + e.offset;
            Motion m = OneStep(r);
            EXPECT_EQ(r->_downCheck, e.found);
            EXPECT_NEAR(m.dy, (e.found ? 0.0f : -2.0f * r->currentVehicleStats.upwardSpeed) * dt, 1e-4f);
        }
        sensing.groundUnder = nullptr;
    }
}

// Front and ground masks may share layers; the combined mask must still hold each layer
// (adding them would carry the shared bits into other layers).
TEST_F(FlyingAndHovering, OverlappingLayerMasksAreCombinedLayerByLayer) {
    VehicleController* r = Racer(false, {VehicleType::HoverBoard});
    Settle(r, VehicleType::HoverBoard, ObstacleType::Road);
    StepFrames(1);
    using RaceLayers::Bit;
    r->frontLayerMask = Bit(RaceLayers::Ground) | Bit(RaceLayers::Obstacle);
    r->groundLayerMask = Bit(RaceLayers::Ground) | Bit(RaceLayers::LowGround);
    Scene(std::nullopt, 10.0f);
    Motion m = OneStep(r);
    EXPECT_TRUE(r->_downCheck);
    EXPECT_NEAR(m.dy, 0.0f, 1e-4f);
    EXPECT_TRUE(r->CheckIsGrounded(15.0f, r->downRayCast.Get()));
    EXPECT_FALSE(r->CheckIsGrounded(5.0f, r->downRayCast.Get()));
}

}  // namespace
