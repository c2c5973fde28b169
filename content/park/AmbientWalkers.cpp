/*
 * Builds the park's background figures under one "AmbientLife" root: waypoints and benches for the
 * walkers, a jogger on a straight track and a train on a closed one. Walkers are not made here;
 * the manager receives a template, two waypoint lists and a spawn point. The jogger and the engine
 * are carried along splines by followers, while the wagons have no spline and trail the object
 * ahead of them. Figure and FigureController are shared by walkers and jogger.
 */
#include "content/park/AmbientWalkers.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Shapes.h"
#include "engine/Engine.h"
#include "park/Animation/FollowDollyCart.h"
#include "park/Animation/WanderAI.h"
#include "park/Animation/WanderAIHelper.h"
#include "park/Animation/WanderAIManager.h"

namespace AmbientWalkers {

namespace {
constexpr float kPi = 3.14159265f;

using Shapes::Shape;

// Standing idles (IdleIndex 0-2), and walking from a "Speed" above a half.
AnimatorControllerRef FigureController(const char* name) {
    // "Speed" starts at 1 and the default state is Walk, so a figure walks until something lowers
    // its speed. At exactly 0.5 neither transition fires and the current state holds.
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->parameters = {{"Speed", AnimatorControllerParameterType::Float, 1.0f},
                     {"IdleIndex", AnimatorControllerParameterType::Float}};
    AnimatorLayerDef base;
    base.name = "Base";
    base.defaultState = "Walk";
    base.states = {{"Idle", 2.0f, true, 1.0f, {}}, {"Walk", 0.9f, true, 1.0f, {}}};
    base.transitions = {{"Idle", "Walk", {{AnimatorCondition::Mode::Greater, "Speed", 0.5f}}},
                        {"Walk", "Idle", {{AnimatorCondition::Mode::Less, "Speed", 0.5f}}}};
    c->layers = {base};
    return c;
}

// A figure: its root moves, its body carries the animator.
Animator* Figure(GameObject* root, Color clothes) {
    GameObject* body =
        Shape("Body", root->transform(), {0, 0.9f, 0}, {0.7f, 0.9f, 0.7f}, PrimitiveType::Capsule, clothes);
    // The head inherits the body's scale, so its height is set lower to keep it nearly round: 0.6
    // x 0.7 = 0.42 wide and 0.45 x 0.9 = 0.405 high.
    Shape("Head", body->transform(), {0, 1.25f, 0}, {0.6f, 0.45f, 0.6f}, PrimitiveType::Sphere, {0.95f, 0.82f, 0.68f});
    auto* animator = body->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(FigureController(root->name.c_str()));
    return animator;
}

Prefab WalkerTemplate() {
    // The prefab holds a recipe, not a finished object. Each run of the lambda makes a new object
    // with its own figure and controller, so walkers from separate runs share no animator state.
    return Prefab("Wanderer", [] {
        GameObject* go = GameObject::Create("Wanderer");
        auto* walker = go->AddComponent<WanderAI>();
        walker->animator = Figure(go, {0.3f, 0.55f, 0.75f});
        return go;
    });
}

std::vector<Ref<Transform>> Points(const char* name, Transform* parent, const Vector3* at, size_t count) {
    std::vector<Ref<Transform>> out;
    for (size_t i = 0; i < count; ++i) {
        GameObject* p = GameObject::Create(name + std::to_string(i + 1), parent);
        // Sets the world position after parenting, so the points land on the given coordinates
        // wherever the parent stands. Names count from 1: "Wander1" to "Wander7".
        p->transform()->SetPosition(at[i]);
        out.push_back(p->transform());
    }
    return out;
}

// Runs the promenade's back edge; rests at the far end, then runs it to and fro.
void BuildJogger(Transform* parent) {
    GameObject* track = GameObject::Create("JoggingTrack", parent);
    auto* spline = track->AddComponent<Spline>();
    spline->SetType(Spline::Type::Linear);
    spline->SetPoints({{-24, 0, kJoggingZ}, {24, 0, kJoggingZ}});
    GameObject* jogger = GameObject::Create("Jogger", parent);
    // Matches the track's first point, so the jogger already stands where his run begins.
    jogger->transform()->SetPosition({-24, 0, kJoggingZ});
    auto* follower = jogger->AddComponent<SplineFollower>();
    follower->spline = spline;
    follower->followSpeed = 3.5f;
    auto* helper = jogger->AddComponent<WanderAIHelper>();
    helper->animator = Figure(jogger, {0.85f, 0.3f, 0.35f});
    helper->splineFollower = follower;
    // The trigger may fire after the helper is gone, so the callback captures a Ref and tests it;
    // a captured raw pointer could dangle.
    Ref<WanderAIHelper> rider = helper;
    // 1.0 is the end of the track, at x = 24. Only a forward crossing counts, so setting off on
    // the way back does not start another rest.
    spline->AddTrigger(1.0f, Spline::Trigger::Direction::Forward)
        .onCross.Add(helper, "PlayIdleAnimation", [rider](SplineFollower*) {
            if (rider) rider->PlayIdleAnimation();
        });
}

// An engine on a loop of track with two wagons, each trailing the one before.
void BuildTrain(Transform* parent) {
    constexpr Vector3 kCentre = kTrainCentre;
    constexpr float kRadius = 2.6f;
    GameObject* track = GameObject::Create("TrainTrack", parent);
    // The loop's points are relative to the track, which is moved to the centre here. The engine
    // and wagons hang under the parent instead, so they add kCentre themselves.
    track->transform()->SetPosition(kCentre);
    std::vector<Vector3> loop;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, from (2.6, 0.25, 0) at i = 0. The first point is not
        // repeated at the end, because SetClosed joins point 9 back to point 0.
        const float a = 2.0f * kPi * static_cast<float>(i) / 10.0f;
        loop.push_back({kRadius * std::cos(a), 0.25f, kRadius * std::sin(a)});
    }
    auto* spline = track->AddComponent<Spline>();
    spline->SetPoints(loop);
    spline->SetClosed(true);
    GameObject* engine =
        Shape("TrainEngine", parent, kCentre + loop[0], {0.8f, 0.6f, 1.2f}, PrimitiveType::Cube, {0.85f, 0.2f, 0.2f});
    auto* follower = engine->AddComponent<SplineFollower>();
    follower->spline = spline;
    follower->followSpeed = 2.0f;
    follower->wrapMode = SplineFollower::Wrap::Loop;
    Transform* ahead = engine->transform();
    for (int w = 0; w < 2; ++w) {
        // The engine starts at point 0 and heads for point 1, so the wagons start behind it at
        // points 9 and 8, about 1.6 apart. More wagons need more points: the index 9 - w must not
        // fall below 0.
        GameObject* wagon = Shape("TrainWagon" + std::to_string(w + 1), parent, kCentre + loop[9 - w],
                                  {0.75f, 0.5f, 1.0f}, PrimitiveType::Cube, {0.95f, 0.75f, 0.25f});
        auto* trail = wagon->AddComponent<FollowDollyCart>();
        trail->dollyCart = ahead;
        trail->followingSpeed = 1.9f;
        trail->followRotation = RotationAxis::Y;
        // The next wagon follows this one rather than the engine, which is what makes a chain.
        ahead = wagon->transform();
    }
}
}  // namespace

Built Build() {
    Built b;
    GameObject* root = GameObject::Create("AmbientLife");
    GameObject* waypoints = GameObject::Create("Waypoints", root->transform());
    auto wandering = Points("Wander", waypoints->transform(), kWandering, std::size(kWandering));
    auto stopping = Points("Bench", waypoints->transform(), kStopping, std::size(kStopping));
    // Each seat is set 0.6 behind its waypoint and is 0.6 deep, so its front edge is 0.3 from the
    // point and the walker's target stays clear of it.
    for (const Ref<Transform>& bench : stopping)
        Shape("BenchSeat", bench.Get(), {0, 0.45f, 0.6f}, {1.8f, 0.15f, 0.6f}, PrimitiveType::Cube,
              {0.55f, 0.35f, 0.2f});
    GameObject* spawn = GameObject::Create("WalkerSpawn", root->transform());
    spawn->transform()->SetPosition(kSpawn);

    b.manager = root->AddComponent<WanderAIManager>();
    b.manager->wanderAIPrefab = WalkerTemplate();
    b.manager->wanderingWaypoints = wandering;
    b.manager->stoppingWaypoints = stopping;
    b.manager->spawnTransform = spawn->transform();

    BuildJogger(root->transform());
    BuildTrain(root->transform());
    return b;
}

}  // namespace AmbientWalkers
