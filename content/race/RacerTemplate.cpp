/*
 * Builds a racer as a tree of objects and sets up the four racers of a race from it. One table,
 * read by vehicle type value, gives the visual rig, the capsule and the nose of a shape, so what
 * is seen, what collides and where the sensing points sit come from the same row. Build wires the
 * parts straight into the VehicleController and appends rigs and arts in table order, so a
 * position in those lists is a vehicle type value. BuildRacers calls Build for the player and the
 * computers, while Template wraps it with default settings.
 */
#include "content/race/RacerTemplate.h"

#include <functional>

#include "content/race/RaceLayers.h"
#include "content/race/RacerAnimator.h"
#include "content/race/RacerColours.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildScope.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "race/Obstacles/FireHandlers.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/Player/VehicleController.h"
#include "race/SO/SphereCastPoint.h"

namespace RacerTemplate {

namespace {
// The look and the collision shape of each vehicle, by VehicleType value. Upright shapes
// stand on a vertical capsule; the others lie on one along z.
struct ShapeArt {
    Color color;
    Vector3 body;  // size of the visual box
    float radius;  // of the capsule
    float length;  // of the capsule, caps included
    bool upright;
};
// A row is picked by using the type's value as an index, so the rows have to keep the order of the
// VehicleType values. A missing row would not stop the compiler: std::array fills the rest with
// zeros, which gives a shape without size. Box and capsule may differ, as with the glider, whose
// box is 3 wide while its capsule is 0.9 across.
const std::array<ShapeArt, kVehicleTypeCount> kArts = {{
    {{0.95f, 0.75f, 0.55f}, {0.6f, 1.8f, 0.4f}, 0.4f, 1.8f, true},   // Human
    {{0.85f, 0.1f, 0.1f}, {1.4f, 0.9f, 2.6f}, 0.55f, 2.6f, false},   // Car
    {{0.2f, 0.6f, 0.9f}, {0.3f, 1.0f, 1.6f}, 0.45f, 1.6f, false},    // Bicycle
    {{0.95f, 0.95f, 0.95f}, {1.4f, 0.7f, 3.0f}, 0.5f, 3.0f, false},  // Boat
    {{0.3f, 0.3f, 0.35f}, {1.2f, 1.2f, 2.8f}, 0.6f, 2.8f, false},    // Helicopter
    {{0.9f, 0.9f, 0.2f}, {3.0f, 0.2f, 1.2f}, 0.45f, 1.4f, false},    // Glider
    {{0.6f, 0.6f, 0.6f}, {1.4f, 1.2f, 2.8f}, 0.6f, 2.8f, false},     // Drill
    {{0.9f, 0.5f, 0.1f}, {0.8f, 0.5f, 2.8f}, 0.4f, 2.8f, false},     // KayakBoat
    {{0.95f, 0.75f, 0.1f}, {1.8f, 1.4f, 3.0f}, 0.7f, 3.0f, false},   // Bulldozer
    {{0.4f, 0.4f, 0.45f}, {1.5f, 0.9f, 2.6f}, 0.55f, 2.6f, false},   // SpikesCar
    {{0.1f, 0.7f, 0.9f}, {0.6f, 1.0f, 2.0f}, 0.5f, 2.0f, false},     // SnowBike
    {{0.95f, 0.55f, 0.1f}, {1.8f, 1.6f, 3.2f}, 0.8f, 3.2f, false},   // Roller
    {{0.9f, 0.05f, 0.05f}, {1.6f, 1.6f, 3.4f}, 0.8f, 3.4f, false},   // FireTruck
    {{0.2f, 0.5f, 0.2f}, {2.0f, 1.8f, 3.2f}, 0.9f, 3.2f, false},     // MonsterTruck
    {{0.95f, 0.85f, 0.1f}, {1.2f, 1.2f, 3.0f}, 0.6f, 3.0f, false},   // Submarine
    {{0.6f, 0.1f, 0.8f}, {0.8f, 0.15f, 1.6f}, 0.4f, 1.6f, false},    // HoverBoard
    {{0.7f, 0.3f, 0.1f}, {1.2f, 0.6f, 2.4f}, 0.5f, 2.4f, false},     // Sleigh
}};

constexpr float kSphereCastHeight = 0.9f;
constexpr float kDownRayHeight = 1.0f;
constexpr float kGliderPointAhead = 3.0f;

GameObject* Child(const std::string& name, Transform* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

// The scale goes on the object itself and would pass on to its children, which is why the rotor
// and the livery hang from the rig and not from the body.
void Visual(GameObject* go, PrimitiveType type, Vector3 scale, Color color) {
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(type);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Racer", color));
}

void SetLayerRecursively(Transform* t, int layer) {
    t->gameObject()->SetLayer(layer);
    for (Transform* c : t->children())
        SetLayerRecursively(c, layer);
}

std::string ShapeName(int v) {
    return std::string(kVehicleTypeNames[static_cast<size_t>(v)]);
}
}  // namespace

// A capsule on its end reaches ahead of the origin by its radius, a lying one by half its length,
// caps included: 0.4 for the human, 1.3 for the car. A type outside the table gives 0, the origin
// itself, instead of reading past the array.
float NoseOf(int vehicleType) {
    if (vehicleType < 0 || vehicleType >= kVehicleTypeCount) return 0.0f;
    const ShapeArt& a = kArts[static_cast<size_t>(vehicleType)];
    return a.upright ? a.radius : a.length * 0.5f;
}

GameObject* Build(const Settings& settings, Transform* parent) {
    BuildScope scope;
    GameObject* root = GameObject::Create(settings.name, parent);
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    // Sideways movement and turning are frozen, which leaves the racer free along y and z: it
    // keeps the lane it is placed in.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    auto* racer = root->AddComponent<VehicleController>();
    racer->isPlayer = settings.isPlayer;
    racer->aiType = settings.aiType;
    racer->currentMaterialType = settings.colour;
    racer->rigidbody = rb;

    GameObject* ball = Child("BallCollider", root->transform());
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetCenter({0.0f, 0.8f, 0.0f});
    sphere->SetEnabled(false);
    racer->ballCollider = sphere;

    // The rigs that the shape-change animation switches.
    GameObject* visual = Child("Visual", root->transform());
    auto* animator = visual->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(RacerAnimator::Controller());
    auto* animation = visual->AddComponent<VehicleAnimationController>();
    animation->animationController = animator;
    // The rigs are appended in type order because VehicleRig has no keys: the entry at v has to be
    // the rig of type v.
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        const ShapeArt& a = kArts[static_cast<size_t>(v)];
        GameObject* rig = Child("Rig_" + ShapeName(v), visual->transform());
        GameObject* body = Child("Body", rig->transform(), {0.0f, a.body.y * 0.5f, 0.0f});
        // The capsule's y scale is half the height in the table, 0.9 for the human's 1.8, to suit
        // a capsule mesh that is two units tall at scale 1. An upright shape takes its width from
        // x for both sides and ignores z.
        Visual(body, a.upright ? PrimitiveType::Capsule : PrimitiveType::Cube,
               a.upright ? Vector3{a.body.x, a.body.y * 0.5f, a.body.x} : a.body, a.color);
        if (static_cast<VehicleType>(v) == VehicleType::Helicopter) {
            GameObject* rotor = Child("Rotor", rig->transform(), {0.0f, a.body.y + 0.1f, 0.0f});
            Visual(rotor, PrimitiveType::Cube, {4.0f, 0.05f, 0.3f}, Color::black());
        }
        // The racer's colour: a band round the top of the body (the human's shirt).
        GameObject* livery =
            Child("Livery", rig->transform(), {0.0f, a.upright ? a.body.y * 0.6f : a.body.y * 0.92f, 0.0f});
        // Slightly larger than the body, so the band shows outside it. On the car, 0.9 high, it is
        // centred at 0.828 and 0.18 thick, so it spans 0.738 to 0.918 and rises just above the
        // roof.
        livery->transform()->SetLocalScale(a.upright ? Vector3{a.body.x * 1.1f, a.body.y * 0.3f, a.body.x * 1.1f}
                                                     : Vector3{a.body.x * 1.04f, a.body.y * 0.2f, a.body.z * 0.6f});
        auto* paint = livery->AddComponent<SkinnedMeshRenderer>();
        paint->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        paint->SetSharedMaterial(RacerColours::Material(settings.colour));
        racer->skinnedMeshRenderers.push_back(paint);
        rig->SetActive(v == static_cast<int>(VehicleType::Human));
        animation->VehicleRig.push_back(rig);
    }
    racer->vehicleAnimationController = animation;

    // The arts: the collision shape and the sensing points of each shape.
    GameObject* arts = Child("Arts", root->transform());
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        const ShapeArt& a = kArts[static_cast<size_t>(v)];
        GameObject* art = Child("Art_" + ShapeName(v), arts->transform());
        GameObject* collider = Child("Collider", art->transform());
        auto* capsule = collider->AddComponent<CapsuleCollider>();
        capsule->SetRadius(a.radius);
        capsule->SetHeight(a.length);
        capsule->SetDirection(a.upright ? 1 : 2);
        // Either way the capsule's lowest point lies at the origin: the human's centre is at half
        // of 1.8, the car's at its radius, 0.55.
        capsule->SetCenter({0.0f, a.upright ? a.length * 0.5f : a.radius, 0.0f});
        if (static_cast<VehicleType>(v) == VehicleType::FireTruck) {
            // The water jet ahead of the truck that puts fires out.
            GameObject* jet = Child("WaterJet", art->transform(), {0.0f, 1.4f, NoseOf(v) + 2.0f});
            auto* reach = jet->AddComponent<BoxCollider>();
            reach->SetSize({2.0f, 1.0f, 4.0f});
            reach->SetIsTrigger(true);
            auto* water = jet->AddComponent<WaterfallHandler>();
            GameObject* clouds = Child("WaterClouds", jet->transform());
            water->waterClouds = clouds->AddComponent<ParticleSystem>();
            clouds->SetActive(false);
        }
        if (static_cast<VehicleType>(v) == VehicleType::Bulldozer) {
            // Made after the collider and before the cast point, which keeps Blade the second
            // child of the art; a child inserted earlier would shift it.
            GameObject* blade = Child("Blade", art->transform(), {0.0f, 0.6f, NoseOf(v)});
            Child("BoulderPoint", blade->transform(), {0.0f, 1.2f, 1.2f});
        }
        GameObject* cast = Child("SphereCastPoint", art->transform(), {0.0f, kSphereCastHeight, NoseOf(v)});
        auto* point = cast->AddComponent<SphereCastPoint>();
        // The glider halts 3 units short of what its front cast meets (the entrance marker
        // just inside a blocking section), and a blocking section counts as in front only
        // within a unit of its stopping point. Its player point is where it halts, 3 units
        // ahead of the cast point, so a glider that arrives on the ground changes shape
        // there instead of creeping towards the marker for ever.
        const float pointAhead = static_cast<VehicleType>(v) == VehicleType::Glider ? kGliderPointAhead : 0.0f;
        // Lowered by the height of the cast point, which brings it back to the level of the
        // racer's feet. For the glider it lies 0.7 + 3 = 3.7 ahead of the origin.
        point->playerPoint =
            Child("PlayerPoint", cast->transform(), {0.0f, -kSphereCastHeight, pointAhead})->transform();
        art->SetActive(false);
        racer->vehicleArts.push_back(art);
    }

    racer->downRayCast = Child("DownRayCast", root->transform(), {0.0f, kDownRayHeight, 0.8f})->transform();
    racer->eventRayCast = Child("EventRayCast", root->transform(), {0.0f, 30.0f, 0.0f})->transform();
    racer->frontLayerMask = RaceLayers::kFrontMask;
    racer->groundLayerMask = RaceLayers::kGroundMask;
    racer->eventsLayerMask = RaceLayers::kEventsMask;
    racer->helicopterLayerMask = RaceLayers::kHelicopterMask;
    racer->stopCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    racer->hoverBoardDuration = 15.0f;
    racer->SleighDuration = 20.0f;

    GameObject* plate = GameObject::CreateUI("NamePlate", root->transform());
    plate->transform()->SetLocalPosition({0.0f, 2.6f, 0.0f});
    plate->transform()->SetLocalScale(Vector3::one() * 0.01f);
    plate->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    GameObject* name = GameObject::CreateUI("Name", plate->transform());
    auto* text = name->AddComponent<Text>();
    text->fontSize = 48.0f;
    racer->playerNameText = text;
    racer->worldCanvas = plate;

    GameObject* lines = Child("SpeedLines", root->transform(), {0.0f, 1.0f, 4.0f});
    racer->speedLines = lines->AddComponent<ParticleSystem>();
    for (bool hover : {true, false}) {
        GameObject* effect = Child(hover ? "HoverBoardParticle" : "SleighParticle", root->transform());
        auto* ps = effect->AddComponent<ParticleSystem>();
        ps->playOnAwake = true;
        effect->SetActive(false);
        (hover ? racer->hoverBoardParticle : racer->sleighParticle) = effect;
    }

    // Has to come after the whole tree is built: an object added below this line would keep the
    // layer it was created with.
    SetLayerRecursively(root->transform(), RaceLayers::Racer);
    return root;
}

Prefab Template() {
    return Prefab("Racer", [] { return Build({}); });
}

// The outer scope spans the four Build calls, whose own scopes nest inside it. The computers are
// made under the manager and the player under no parent, so the player is not among the manager's
// children.
Racers BuildRacers(Vector3 playerStart, const std::array<Vector3, 3>& computerStarts) {
    BuildScope scope;
    Racers out;
    GameObject* player = Build({"Player", true, AiType::Competitive, RacerColours::StartColour(0)});
    player->transform()->SetPosition(playerStart);
    out.player = player->GetComponent<VehicleController>();

    GameObject* manager = GameObject::Create("AIManager");
    out.aiManager = manager->AddComponent<AIManager>();
    out.aiManager->competitiveValue = {0.6f, 1.4f};
    out.aiManager->dumbValue = {2.5f, 4.0f};
    out.aiManager->iCompetitiveValue = {0.4f, 1.0f};
    out.aiManager->iDumbValue = {1.5f, 3.0f};
    const std::array<AiType, 3> types = {AiType::Competitive, AiType::Competitive, AiType::Dumb};
    // The index ties the parts of a computer racer together: i = 2 gives AI_3, the dumb type,
    // start colour 3 and the third start point. Colour 0 is left to the player.
    for (size_t i = 0; i < 3; ++i) {
        GameObject* ai =
            Build({"AI_" + std::to_string(i + 1), false, types[i], RacerColours::StartColour(static_cast<int>(i) + 1)},
                  manager->transform());
        ai->transform()->SetPosition(computerStarts[i]);
        out.computers.push_back(ai->GetComponent<VehicleController>());
    }
    return out;
}

}  // namespace RacerTemplate
