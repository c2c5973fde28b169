/*
 * Assembles the customer: a path agent on the root, an animated body, a one-item stack and a
 * behaviour tree. Make wraps this in a prefab that carries its own settings, and Build does the
 * work when the prefab's recipe runs. Inside the tree the tasks cooperate through blackboard
 * values and through the follow task, which the other two hold directly. Whoever directs a
 * customer does so through "targetPoint", which starts with no object. WalkingFigureController is
 * public so that other figures can use the same states.
 */
#include "content/park/CustomerTemplate.h"

#include <memory>

#include "content/Shapes.h"
#include "engine/Engine.h"
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Follow.h"
#include "engine/ai/Parallel.h"
#include "park/Animation/AnimationController.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Customer/GoToTarget.h"
#include "park/Customer/QueueChecker.h"
#include "park/ProductionSystem/StackHandler.h"

namespace CustomerTemplate {

namespace {
using Shapes::Shape;

GameObject* Build(const Settings& s) {
    GameObject* go = GameObject::Create("Customer");
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = s.speed;
    agent->radius = s.agentRadius;
    agent->angularSpeed = 540.0f;
    agent->acceleration = 12.0f;
    agent->stoppingDistance = 0.1f;
    agent->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;

    // The figure: a coloured body and a head; the product rides before its chest.
    GameObject* body =
        Shape("Body", go->transform(), {0, 0.9f, 0}, {0.7f, 0.9f, 0.7f}, PrimitiveType::Capsule, {0.85f, 0.35f, 0.55f});
    Shape("Head", body->transform(), {0, 1.25f, 0}, {0.6f, 0.6f, 0.6f}, PrimitiveType::Sphere, {0.95f, 0.85f, 0.7f});
    // Static, so it is built once and shared by every customer made here. A change to this
    // controller would show on all of them; to alter one figure, give it a copy.
    static const AnimatorControllerRef controller = WalkingFigureController("ParkCustomer");
    body->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    body->AddComponent<AnimationController>()->maxMovementIndex = 1;

    GameObject* holder = GameObject::Create("StackHolder", go->transform());
    // The holder rides at chest height, 1.1 up, while the container stays at the root's height;
    // both are 0.45 in front of the figure.
    holder->transform()->SetLocalPosition({0, 1.1f, 0.45f});
    GameObject* container = GameObject::Create("StackContainer", go->transform());
    container->transform()->SetLocalPosition({0, 0, 0.45f});
    auto* stack = go->AddComponent<StackHandler>();
    stack->playerType = PlayerType::AI;
    stack->stackCapacity = 1;
    stack->stackHolder = holder->transform();
    stack->stackContainer = container->transform();

    auto* tree = go->AddComponent<BehaviourTree>();
    Blackboard& board = tree->blackboard();
    // The values are declared before any task asks for them, and the tasks look them up by the
    // same name and type. Renaming or retyping one here means changing its Get below too.
    board.Declare<Ref<GameObject>>("targetPoint");
    board.Declare<bool>("gotFirstInQueue", false);
    board.Declare<float>("speed", s.speed);
    board.Declare<float>("moveDistance", s.moveDistance);
    board.Declare<float>("snapDuration", s.snapDuration);
    // A Parallel root keeps the three tasks running side by side; in a sequence the later two
    // would have to wait for the walk to end.
    auto* root = tree->SetRoot<Parallel>();
    // Created before its siblings because both take it as followControl.
    auto* follow = root->AddChild<Follow>();
    follow->friendlyName = "Follow";
    follow->target = board.Get<Ref<GameObject>>("targetPoint");
    follow->speed = board.Get<float>("speed");
    follow->moveDistance = board.Get<float>("moveDistance");
    auto* goToTarget = root->AddChild<GoToTarget>();
    goToTarget->friendlyName = "GoToTarget";
    goToTarget->followControl = follow;
    goToTarget->snapper.snapDuration = board.Get<float>("snapDuration");
    auto* checker = root->AddChild<QueueChecker>();
    checker->friendlyName = "QueueChecker";
    checker->followControl = follow;
    checker->gotFirstInQueue = board.Get<bool>("gotFirstInQueue");

    // Added last, when the agent, stack and tree it shares the object with are already in place.
    go->AddComponent<CustomerHandler>();
    return go;
}
}  // namespace

std::shared_ptr<AnimatorController> WalkingFigureController(const std::string& name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    // "Speed" drives both transitions: above 0.5 the figure walks, below it the figure idles, and
    // exactly 0.5 keeps the current state. Each call returns a new controller, so sharing is up to
    // the caller.
    c->parameters = {{"Speed", AnimatorControllerParameterType::Float},
                     {"Holding", AnimatorControllerParameterType::Bool}};
    AnimatorLayerDef base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {{"Idle", 1.0f, true, 1.0f, {}}, {"Walk", 0.8f, true, 1.0f, {}}};
    base.transitions = {{"Idle", "Walk", {{AnimatorCondition::Mode::Greater, "Speed", 0.5f}}},
                        {"Walk", "Idle", {{AnimatorCondition::Mode::Less, "Speed", 0.5f}}}};
    c->layers = {base};
    return c;
}

Prefab Make(const Settings& settings) {
    // Settings are captured by value because the recipe can run long after this call, when the
    // caller's argument, perhaps the default temporary, is gone.
    return Prefab("Customer", [settings] { return Build(settings); });
}

}  // namespace CustomerTemplate
