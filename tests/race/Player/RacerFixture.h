#pragma once
// A race sandbox whose racers sense through a script instead of the physics world, so a
// test decides what lies ahead and below. Bodies still move in the real simulation.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/race/RaceLayers.h"
#include "content/race/RaceSandbox.h"
#include "engine/Engine.h"
#include "foundation/GameManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/SO/EventObstacleDetection.h"
#include "race/SO/ObstacleDetection.h"
#include "race/SO/VehicleData.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

// Answers queries by their layer mask: the front sphere casts, the helicopter's tall
// cast, the ground rays and the event ray each have a scripted answer (a collider at a
// distance), which they report when it lies within the query's length.
class ScriptedSensing : public IPhysicsQueries {
public:
    struct Answer {
        Collider* collider = nullptr;
        float distance = 0.0f;
    };
    std::optional<Answer> front, tall, down, event;
    // When set, the ground answers only rays cast from origins it accepts (the ground
    // ends somewhere).
    std::function<bool(Vector3 origin)> groundUnder;
    int queries = 0;

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction) override {
        ++queries;
        if (layerMask == RaceLayers::kEventsMask) return Report(event, origin, direction, hit, maxDistance);
        if (layerMask & RaceLayers::kGroundMask) {
            if (groundUnder && !groundUnder(origin)) return false;
            return Report(down, origin, direction, hit, maxDistance);
        }
        return false;
    }
    bool SphereCast(Vector3 origin, float, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                    QueryTriggerInteraction) override {
        ++queries;
        if (layerMask == RaceLayers::kHelicopterMask) return Report(tall, origin, direction, hit, maxDistance);
        if (layerMask & RaceLayers::kFrontMask) return Report(front, origin, direction, hit, maxDistance);
        return false;
    }

private:
    static bool Report(const std::optional<Answer>& a, Vector3 origin, Vector3 dir, RaycastHit& hit,
                       float maxDistance) {
        if (!a || !a->collider || a->distance > maxDistance) return false;
        hit.collider = a->collider;
        hit.distance = a->distance;
        hit.point = origin + dir.normalized() * a->distance;
        hit.normal = -dir.normalized();
        return true;
    }
};

class RacerFixture : public SceneFixture {
protected:
    static constexpr float dt = 0.02f;

    void SetUp() override {
        SceneFixture::SetUp();
        Physics::SetQueries(&sensing);
    }
    void TearDown() override {
        Physics::SetQueries(nullptr);
        SceneFixture::TearDown();
    }

    // The sandbox without a track; after its first frame every racer but the one under
    // test is put away.
    VehicleController* Racer(bool player, std::vector<VehicleType> offered = {VehicleType::Human, VehicleType::Car,
                                                                              VehicleType::Boat}) {
        RaceSandbox::Options o;
        o.sections = {};
        o.offered = std::move(offered);
        scene = RaceSandbox::Build(o);
        // Every shape a test takes is unlocked, as the level build does for offered ones.
        for (int v = 0; v < kVehicleTypeCount; ++v)
            if (!VehicleData::Live().IsVehicleUnlocked(static_cast<VehicleType>(v)))
                VehicleData::Live().UpgradeVehicle(static_cast<VehicleType>(v));
        StepFrames(1);
        VehicleController* keep = player ? scene.racers.player : scene.racers.computers[0];
        for (VehicleController* r : scene.all())
            if (r != keep) r->gameObject()->SetActive(false);
        return keep;
    }

    // Gives a vehicle of the asset its own copy of the speed table with one row changed.
    void SetTableSpeed(VehicleType v, ObstacleType kind, float s) {
        VehicleStats& stats = VehicleData::Live().Find(v)->vehicleStats.front();
        auto copy = std::make_shared<std::vector<ObstacleBasedSpeed>>(*stats.obstacleBasedSpeeds);
        (*copy)[static_cast<size_t>(kind)].speed = s;
        stats.obstacleBasedSpeeds = copy;
    }

    // A marker collider of a section kind (far from everything), with a stopping point.
    struct Marker {
        Collider* collider = nullptr;
        Transform* stop = nullptr;
    };
    Marker MakeMarker(ObstacleType kind, bool withStop = true, bool trigger = false, int layer = RaceLayers::Obstacle) {
        BuildScope scope;
        GameObject* go = GameObject::Create("Marker_" + std::string(ToString(kind)));
        go->transform()->SetPosition({0, -5000, 0});
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(trigger);
        auto* d = go->AddComponent<ObstacleDetection>();
        d->obstacleType = kind;
        Marker m{box, nullptr};
        if (withStop) {
            m.stop = GameObject::Create("Stop", go->transform())->transform();
            d->stoppingPoint = m.stop;
        }
        return m;
    }

    // Puts the racer in a shape on a section, racing at the shape's table speed there.
    void Settle(VehicleController* r, VehicleType shape, ObstacleType section) {
        Marker ground = MakeMarker(section, false, false, RaceLayers::Ground);
        sensing.down = ScriptedSensing::Answer{ground.collider, 1.0f};
        sensing.front.reset();
        r->InitializeVehicle(shape);
        r->currentObstacle = ObstacleData(section, nullptr);
        r->CurrentDownObstacle = r->currentObstacle;
        float s = r->currentVehicleStats.SpeedOn(section);
        r->_currentSpeed = r->_targetSpeed = r->_previousSpeed = s;
        r->speedTimerT = 0.0f;
        r->aiChangeCallTimer = 0.0f;
        r->aiChangeCallDelay = 1e6f;  // no re-choice unless a test asks for one
    }
    void Down(ObstacleType section) {
        Marker ground = MakeMarker(section, false, false, RaceLayers::Ground);
        sensing.down = ScriptedSensing::Answer{ground.collider, 1.0f};
    }
    // A blocking section ahead whose stopping point lies `gap` beyond the racer's nose.
    Marker Ahead(VehicleController* r, ObstacleType kind, float gap, float distance = 1.0f) {
        Marker m = MakeMarker(kind);
        PlaceStop(r, m, gap);
        sensing.front = ScriptedSensing::Answer{m.collider, distance};
        return m;
    }
    void PlaceStop(VehicleController* r, const Marker& m, float gap) { m.stop->SetPosition({0, 0, NoseZ(r) + gap}); }
    static float NoseZ(VehicleController* r) {
        SphereCastPoint* p = r->CurrentSphereCastPoint();
        return p->playerPoint->position().z;
    }
    static float Z(VehicleController* r) { return r->transform()->position().z; }

    ScriptedSensing sensing;
    RaceSandbox::Scene scene;
};
