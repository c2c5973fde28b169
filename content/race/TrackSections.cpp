/*
 * Builds the race track from sections, one object tree per obstacle kind. Build creates the root
 * at the start point, makes the entrance for kinds that have a stopping point, lays out the kind's
 * own parts in a switch, and then adds the backdrops, the catch zone and the named points. The
 * helpers of Builder share the kind, the root and the stopping point; since Mark copies the
 * stopping point, the entrance has to be made first. Layouts are local and run from z = 0, while
 * the returned end is in world space, so BuildTrack can pass it on as the next start.
 */
#include "content/race/TrackSections.h"

#include <array>
#include <cmath>
#include <string>

#include "content/audio/SoundService.h"
#include "content/audio/SynthesizedSounds.h"
#include "content/race/RaceLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildScope.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "race/Level/Decor.h"
#include "race/Obstacles/BalloonHandler.h"
#include "race/Obstacles/BoulderHandler.h"
#include "race/Obstacles/CameraFollower.h"
#include "race/Obstacles/FireHandlers.h"
#include "race/Obstacles/ObstacleDestroyer.h"
#include "race/Obstacles/RollerRoadHandler.h"
#include "race/Obstacles/SmashedCarHandler.h"
#include "race/Obstacles/TrackTriggers.h"
#include "race/SO/EventObstacleDetection.h"
#include "race/SO/ObstacleDetection.h"

namespace TrackSections {

namespace {
constexpr float kGroundThickness = 2.0f;
constexpr float kVergeWidth = 0.8f;
constexpr float kSensorHeight = 3.0f;
constexpr float kFallbackDepth = 25.0f;
constexpr float kClimbWallHeight = 6.0f;
constexpr float kClimbSpeed = 4.0f;
// The lanes of the four racers across the track.
constexpr std::array<float, 4> kLanes = {-4.5f, -1.5f, 1.5f, 4.5f};

// Used for the section's ground as well as its obstacles, so wooden boxes and the ground they
// stand on share a colour. Kinds without a case, such as the train, take the default grey.
Color ColorOf(ObstacleType kind) {
    switch (kind) {
        case ObstacleType::WaterPond:
        case ObstacleType::Canoe:
            return {0.2f, 0.5f, 0.9f};
        case ObstacleType::SubmarineDeepPool:
            return {0.05f, 0.2f, 0.6f};
        case ObstacleType::Snow:
            return {0.95f, 0.97f, 1.0f};
        case ObstacleType::FireRoad:
            return {0.6f, 0.2f, 0.1f};
        case ObstacleType::WoodPlank:
        case ObstacleType::WoodBox:
        case ObstacleType::BridgeWoodBox:
            return {0.6f, 0.4f, 0.2f};
        case ObstacleType::StoneWall:
        case ObstacleType::BridgeStoneWall:
        case ObstacleType::RockClimbingWall:
            return {0.55f, 0.55f, 0.5f};
        case ObstacleType::GliderRoad:
        case ObstacleType::VerticalDrop:
            return {0.4f, 0.7f, 0.3f};
        case ObstacleType::FinishPoint:
            return {0.9f, 0.9f, 0.9f};
        default:
            return {0.3f, 0.3f, 0.32f};
    }
}

constexpr std::array<Color, 3> kFanColors = {{{0.85f, 0.3f, 0.3f}, {0.3f, 0.45f, 0.85f}, {0.95f, 0.8f, 0.3f}}};

// The spectators' animator: one looping cheer, its variant chosen by "CheeringId".
AnimatorControllerRef CrowdController() {
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Crowd";
        c->parameters.push_back({"CheeringId", AnimatorControllerParameterType::Float});
        AnimatorLayerDef base;
        base.name = "Base Layer";
        base.defaultState = "Cheering";
        base.states.push_back({"Cheering", 1.0f, true, 1.0f, {}});
        c->layers.push_back(base);
        return c;
    }();
    return controller;
}

// A cube whose one blend shape is named: the road's flattening, a car's crushing.
MeshRef BlendCube(const std::string& name, const std::string& shape) {
    // A copy of the cube: the name and the blend shape must not end up on the primitive that the
    // other art shares.
    auto mesh = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Cube));
    mesh->name = name;
    mesh->blendShapeNames = {shape};
    return mesh;
}

// Scales the object it is given, so callers pass a separate Art child where a collider of explicit
// size or other children must stay unscaled.
void AddArt(GameObject* go, Vector3 size, Color color, const std::string& material) {
    go->transform()->SetLocalScale(size);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(material, color));
}

// The broken wall: a grid of pieces flying apart.
Prefab FracturedWall(Vector3 size, Color color) {
    // Size and colour are captured by value, because the prefab runs this later, when the builder
    // that asked for it is gone.
    return Prefab("FracturedWall", [size, color] {
        GameObject* root = GameObject::Create("FracturedWall");
        auto* effect = root->AddComponent<DestroyEffect>();
        constexpr int kColumns = 3, kRows = 2;
        // Three columns by two rows, with the origin at the middle of the foot: a wall 4 high
        // gives pieces 2 high, centred at 1 and 3.
        Vector3 piece{size.x / kColumns, size.y / kRows, size.z};
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) {
                GameObject* p = GameObject::Create("Piece", root->transform());
                p->SetLayer(RaceLayers::Debris);
                p->transform()->SetLocalPosition({-size.x * 0.5f + piece.x * (static_cast<float>(c) + 0.5f),
                                                  piece.y * (static_cast<float>(r) + 0.5f), 0.0f});
                AddArt(p, piece, color, "WallPiece");
                auto* collider = p->AddComponent<MeshCollider>();
                collider->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
                collider->SetConvex(true);
                auto* rb = p->AddComponent<Rigidbody>();
                rb->SetMass(10.0f);
                effect->fracturedArt.push_back(rb);
            }
        return root;
    });
}

// The pop of a balloon: a burst of particles and its sound, which the balloon switches
// on for the player's racer.
Prefab BalloonPopEffect() {
    return Prefab("BalloonPop", [] {
        GameObject* root = GameObject::Create("BalloonPop");
        auto* ps = root->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 1.0f;
        ps->playOnAwake = true;
        auto* sound = root->AddComponent<AudioSource>();
        sound->clip = content::EffectClip(SoundType::BalloonPop);
        sound->playOnAwake = true;
        sound->SetEnabled(false);
        // The effect removes itself after 2 seconds, longer than the burst's 1 second, so the
        // balloon does not have to keep track of it.
        Object::Destroy(root, 2.0f);
        return root;
    });
}

// stop is null until Entrance has run and stays so for kinds without a stopping point; the marks
// on their ground then carry no point.
struct Builder {
    ObstacleType kind;
    GameObject* root;
    Transform* stop = nullptr;

    GameObject* Point(const std::string& name, Vector3 local, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : root->transform());
        go->transform()->SetLocalPosition(local);
        return go;
    }

    // The size goes to the collider and to the Art child while the object itself keeps scale 1, so
    // anything hung below it can be placed in plain units. An invisible box has no Art child,
    // which Breakable relies on finding.
    GameObject* Box(const std::string& name, Vector3 center, Vector3 size, int layer, bool visible,
                    Quaternion rotation = Quaternion::identity()) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->transform()->SetLocalPosition(center);
        go->transform()->SetLocalRotation(rotation);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider>()->SetSize(size);
        if (visible)
            AddArt(GameObject::Create("Art", go->transform()), size, ColorOf(kind), std::string(ToString(kind)));
        return go;
    }

    GameObject* Trigger(const std::string& name, Vector3 center, Vector3 size, int layer = 0) {
        GameObject* go = Box(name, center, size, layer, false);
        go->GetComponent<BoxCollider>()->SetIsTrigger(true);
        return go;
    }

    void Mark(GameObject* go) {
        auto* d = go->AddComponent<ObstacleDetection>();
        d->obstacleType = kind;
        d->stoppingPoint = stop;
    }

    // Flat ground with its top at height y from z0 to z1.
    GameObject* Ground(float z0, float z1, float y, int layer = RaceLayers::Ground) {
        // The centre lies half the thickness below y: Ground(0, 8, 0) gives a box centred at y =
        // -1 and z = 4, with its top at 0.
        GameObject* g = Box("Ground", {0.0f, y - kGroundThickness * 0.5f, (z0 + z1) * 0.5f},
                            {kWidth, kGroundThickness, z1 - z0}, layer, true);
        Mark(g);
        Verges(g, z1 - z0);
        return g;
    }

    // The strips along both edges of a ground box, in the environment's material.
    void Verges(GameObject* ground, float length) {
        if (length <= 0.0f) return;
        for (float side : {-1.0f, 1.0f}) {
            GameObject* verge = GameObject::Create("Verge", ground->transform());
            // Flush with the side of the box, and 0.04 thick around a centre 0.01 above the
            // surface, so the strip shows 0.03 above the ground instead of flickering in the same
            // plane.
            verge->transform()->SetLocalPosition(
                {side * (kWidth * 0.5f - kVergeWidth * 0.5f), kGroundThickness * 0.5f + 0.01f, 0.0f});
            verge->transform()->SetLocalScale({kVergeWidth, 0.04f, length});
            verge->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
            verge->AddComponent<MeshRenderer>()->SetSharedMaterial(Environment().snow);
        }
    }

    // A slope whose top surface runs from (z0, y0) to (z1, y1).
    GameObject* Ramp(float z0, float y0, float z1, float y1) {
        // The box is turned by the angle of the rise and made as long as the slope itself, not its
        // length along z: the slope road, 20 long and 3 high, gives about 20.2 at 8.5 degrees. The
        // angle is negated because a positive turn about x tips the far end down.
        float dz = z1 - z0, dy = y1 - y0;
        float length = std::sqrt(dz * dz + dy * dy);
        float angle = std::atan2(dy, dz);
        Quaternion q = Quaternion::Euler(-angle * Mathf::Rad2Deg, 0.0f, 0.0f);
        Vector3 normal = q * Vector3::up();
        Vector3 mid{0.0f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f};
        // Shifted along the turned normal, not straight down; otherwise the top surface would miss
        // the two end points and leave a step at the joints.
        GameObject* g = Box("Ramp", mid - normal * (kGroundThickness * 0.5f), {kWidth, kGroundThickness, length},
                            RaceLayers::Ground, true, q);
        Mark(g);
        Verges(g, length);
        return g;
    }

    // A solid obstacle across the track.
    GameObject* Block(const std::string& name, float z0, float z1, float height, float y = 0.0f) {
        GameObject* b =
            Box(name, {0.0f, y + height * 0.5f, (z0 + z1) * 0.5f}, {kWidth, height, z1 - z0}, RaceLayers::Wall, true);
        Mark(b);
        return b;
    }

    // Sets the stopping point before marking the sensor, so the sensor carries it. The sensor is a
    // thin invisible box across the track; it stays a solid collider on the Obstacle layer, not a
    // trigger.
    void Entrance(float y = 0.0f) {
        stop = Point("StoppingPoint", {0.0f, y, kStopInset})->transform();
        GameObject* sensor = Box("Sensor", {0.0f, y + kSensorHeight * 0.5f, kSensorInset},
                                 {kWidth, kSensorHeight, 0.2f}, RaceLayers::Obstacle, false);
        Mark(sensor);
    }

    // "BG": one backdrop per environment (green, snow, desert), beside the track.
    void Backdrops(float length) {
        GameObject* bg = Point("BG", {});
        static const std::array<std::pair<const char*, Color>, 3> kBackdrops = {{
            {"Green", {0.35f, 0.65f, 0.3f}},
            {"Snow", {0.9f, 0.93f, 0.97f}},
            {"Desert", {0.85f, 0.7f, 0.45f}},
        }};
        for (const auto& [name, color] : kBackdrops) {
            GameObject* backdrop = GameObject::Create(name, bg->transform());
            for (float side : {-1.0f, 1.0f}) {
                GameObject* art = GameObject::Create(side < 0 ? "Left" : "Right", backdrop->transform());
                art->transform()->SetLocalPosition({side * (kWidth * 0.5f + 6.0f), 1.0f, length * 0.5f});
                AddArt(art, {8.0f, 4.0f, length}, color, name);
            }
        }
    }

    // The spectators beside the finish line, cheering in three ways.
    void Crowd(float z) {
        GameObject* crowd = Point("Crowd", {});
        int n = 0;
        for (float side : {-1.0f, 1.0f})
            for (float dz : {-3.0f, 0.0f, 3.0f}) {
                // n runs on over both sides, so n % 3 gives a side one spectator of each colour
                // and cheer: 0, 1, 2 on the left, then 3, 4, 5, which is 0, 1, 2 again, on the
                // right.
                GameObject* fan = GameObject::Create("Spectator", crowd->transform());
                fan->transform()->SetLocalPosition({side * (kWidth * 0.5f + 1.5f), 1.0f, z + dz});
                fan->transform()->SetLocalScale({0.8f, 1.0f, 0.8f});
                fan->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Capsule);
                fan->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Spectator", kFanColors[n % 3]));
                auto* animator = fan->AddComponent<Animator>();
                animator->SetRuntimeAnimatorController(CrowdController());
                auto* cheer = fan->AddComponent<CrowdHandler>();
                cheer->crowdAnimator = animator;
                cheer->cheeringType = static_cast<CrowdHandler::CheeringType>(n % 3);
                ++n;
            }
    }

    // The catch zone under the section: a racer that falls off is put back at its start.
    void Fallback(float length, float lowest) {
        // lowest has to be the height of the deepest ground, so the zone stays 25 units under it:
        // the glider road's landing at -8 puts it at -33. At four track widths it also lies under
        // racers that leave sideways.
        GameObject* f = GameObject::Create("Fallback", root->transform());
        f->transform()->SetLocalPosition({0.0f, lowest - kFallbackDepth, length * 0.5f});
        f->AddComponent<BoxCollider>()->SetSize({kWidth * 4.0f, 2.0f, length});
        f->AddComponent<FallbackHelper>();
    }

    // Carries the kind but no stopping point. The box stands on y and is 2 high, and being a
    // trigger it blocks nobody.
    void EventBox(float z0, float z1, float y = 0.0f) {
        GameObject* e =
            Trigger("Event", {0.0f, y + 1.0f, (z0 + z1) * 0.5f}, {kWidth, 2.0f, z1 - z0}, RaceLayers::Events);
        e->AddComponent<EventObstacleDetection>()->obstacleType = kind;
    }

    // A wall the drill breaks through.
    void Breakable(GameObject* wall, Vector3 size, SoundType sound) {
        // The wall must have been made visible, since its Art child is looked up by name and used
        // at once. The size should be that of the block, so the pieces fill the same space.
        auto* d = wall->AddComponent<ObstacleDestroyer>();
        d->targetArt = wall->transform()->Find("Art")->gameObject();
        d->fracturedArt = FracturedWall(size, ColorOf(kind));
        d->soundType = sound;
    }

    // Two box colliders share the wall object: the solid one from Block and a thin trigger in
    // front. The points for the climb and the falls are children of the section and so use its
    // coordinates, not the wall's.
    void ClimbWall(float z0, float z1) {
        GameObject* wall = Block("ClimbWall", z0, z1, kClimbWallHeight);
        // Just before its face: a shape that is not climbing is put back.
        auto* face = wall->AddComponent<BoxCollider>();
        face->SetIsTrigger(true);
        // In the wall's own space, whose origin is its centre: a wall from 2 to 3 gives -0.6 with
        // a depth of 0.2, so the trigger covers z 1.8 to 2 and ends at the face.
        face->SetCenter({0.0f, 0.0f, -(z1 - z0) * 0.5f - 0.1f});
        face->SetSize({kWidth, kClimbWallHeight, 0.2f});
        auto* f = wall->AddComponent<CameraFollower>();
        f->upSpeed = kClimbSpeed;
        f->humanClimbHeight = Point("ClimbTop", {0.0f, kClimbWallHeight, z0})->transform();
        f->hillClimbCameraTarget = Point("ClimbCameraTarget", {0.0f, kClimbWallHeight + 2.0f, z0 - 4.0f})->transform();
        // Both points lie before the section's start, on the ground of the section before it. The
        // fire truck goes a unit farther back, which leaves room for a nose 1.7 ahead of its
        // origin.
        f->playerPositionAfterFall = Point("AfterFall", {0.0f, 0.0f, -1.0f})->transform();
        f->fireTruckPositionAfterFall = Point("FireTruckAfterFall", {0.0f, 0.0f, -2.0f})->transform();
    }

    void Boulder(float z, float size, float dropZ0, float dropZ1) {
        GameObject* boulder = GameObject::Create("Boulder", root->transform());
        boulder->transform()->SetLocalPosition({0.0f, size * 0.5f, z});
        boulder->SetLayer(RaceLayers::Boulder);
        boulder->AddComponent<BoxCollider>()->SetSize({kWidth, size, size});
        AddArt(GameObject::Create("Art", boulder->transform()), {kWidth * 0.9f, size, size}, {0.45f, 0.4f, 0.35f},
               "Boulder");
        auto* rb = boulder->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetConstraints(RigidbodyConstraints::FreezeAll);
        Mark(boulder);
        auto* h = boulder->AddComponent<BoulderHandler>();
        float dropZ = (dropZ0 + dropZ1) * 0.5f;
        // The boulder's origin is its centre, so a size of 3 gives a target at y = -1.2 and leaves
        // the top just 0.3 above the ground.
        h->destination = Point("BoulderDestination", {0.0f, -size * 0.5f + 0.3f, dropZ})->transform();
        Trigger("BoulderDrop", {0.0f, 1.5f, dropZ}, {kWidth, 3.0f, dropZ1 - dropZ0})
            ->AddComponent<BoulderDropTrigger>();
    }

    void Balloons(float z) {
        for (size_t i = 0; i < kLanes.size(); ++i) {
            GameObject* balloon = GameObject::Create("Balloon", root->transform());
            balloon->transform()->SetLocalPosition({kLanes[i], 1.0f, z});
            // The lanes are 3 apart and a box is 2.6 wide, so the row leaves gaps of 0.4, too
            // narrow for a racer to slip through.
            balloon->AddComponent<BoxCollider>()->SetSize({2.6f, 2.0f, 1.0f});
            balloon->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Sphere);
            balloon->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Balloon", {0.9f, 0.2f, 0.3f}));
            auto* rb = balloon->AddComponent<Rigidbody>();
            rb->SetIsKinematic(true);
            auto* h = balloon->AddComponent<BalloonHandler>();
            h->balloonParticle = BalloonPopEffect();
            h->isLastBalloon = i + 1 == kLanes.size();
        }
    }

    void RoughRoad(float z0, float z1) {
        // Racers run on this plain ground box; the bumps are a renderer without a collider lying
        // on it, 0.2 high, so flattening them changes the look and not the footing.
        GameObject* road = Ground(z0, z1, 0.0f);
        road->name = "RoughRoad";
        GameObject* bumps = GameObject::Create("Bumps", road->transform());
        bumps->transform()->SetLocalPosition({0.0f, kGroundThickness * 0.5f + 0.1f, 0.0f});
        bumps->transform()->SetLocalScale({kWidth, 0.2f, z1 - z0});
        auto* skin = bumps->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(BlendCube("RoughRoad", "Flatten"));
        skin->SetSharedMaterial(Material::Create("RoughRoad", {0.45f, 0.35f, 0.25f}));
        auto* h = road->AddComponent<RollerRoadHandler>();
        h->endPoint = Point("RoughRoadEnd", {0.0f, 0.0f, z1})->transform();
        h->_roadRoller = skin;
    }

    void WreckedCars(const std::array<float, 2>& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (float lane : kLanes) {
                // Box and look differ: the collider is a low slab on the Ground layer with its top
                // at 0.4, while the mesh reaches from 0 to 1.2 and is crushed by its blend shape.
                GameObject* car =
                    Box("WreckedCar", {lane, 0.2f, rows[r]}, {2.6f, 0.4f, 2.4f}, RaceLayers::Ground, false);
                Mark(car);
                GameObject* art = GameObject::Create("Art", car->transform());
                art->transform()->SetLocalPosition({0.0f, 0.4f, 0.0f});
                art->transform()->SetLocalScale({2.2f, 1.2f, 2.2f});
                auto* skin = art->AddComponent<SkinnedMeshRenderer>();
                skin->SetSharedMesh(BlendCube("WreckedCar", "Crush"));
                skin->SetSharedMaterial(Material::Create("WreckedCar", {0.5f, 0.45f, 0.4f}));
                auto* h = car->AddComponent<SmashedCarHandler>();
                h->_smashedCar = skin;
                h->_isLast = r + 1 == rows.size();
            }
    }

    void Fire(float z0, float z1) {
        // The burning stretch: knocks a walking human back until a fire truck's jet puts it out.
        GameObject* marker = Trigger("FireRoad", {0.0f, 1.0f, (z0 + z1) * 0.5f}, {kWidth, 2.0f, z1 - z0});
        Mark(marker);
        marker->AddComponent<FireRoadHandler>();
        // A second, shorter trigger inside the stretch: for a fire from 4 to 12 it is centred at 9
        // and covers 8.5 to 9.5. The flames are its children, so their positions count from its
        // centre, one unit above the ground.
        GameObject* flames = Trigger("Flames", {0.0f, 1.0f, (z0 + z1) * 0.5f + 1.0f}, {kWidth, 2.0f, 1.0f});
        for (float lane : kLanes) {
            GameObject* flame = Point("Flame", {lane, 0.0f, 0.0f}, flames->transform());
            auto* ps = flame->AddComponent<ParticleSystem>();
            ps->playOnAwake = true;
            ps->SetEmissionRate(40.0f);
        }
        flames->AddComponent<FireParticleHandler>();
    }

    void Finish(float length) {
        // The line at Final_Point (where the level flow's finish handler goes) and, past
        // it, the zone where racers stop. Both reach up to where a helicopter cruises
        // (it keeps its height once the ground is 15 units below, and more after a
        // drop), so a flying racer crosses the line too.
        Trigger("FinishLine", {0.0f, kFinishHeight * 0.5f, kFinishLineZ}, {kWidth, kFinishHeight, 0.4f});
        // Runs from 2 units past the line to the end of the section, so the centre is the mean of
        // the two and the depth their difference. The length has to exceed kFinishLineZ + 2, or
        // the box would have no depth.
        Trigger("FinishTrigger", {0.0f, kFinishHeight * 0.5f, (kFinishLineZ + 2.0f + length) * 0.5f},
                {kWidth, kFinishHeight, length - kFinishLineZ - 2.0f})
            ->AddComponent<FinishTrigger>();
    }
};
}  // namespace

// Kinds not listed get a stopping point by default, a newly added one included, so a kind meant to
// be open has to be named here.
bool HasStoppingPoint(ObstacleType kind) {
    switch (kind) {
        case ObstacleType::Road:
        case ObstacleType::Road2:
        case ObstacleType::Road3:
        case ObstacleType::None:
        case ObstacleType::FinishPoint:
        case ObstacleType::SlopeRoad:
        case ObstacleType::GliderRoad:
        case ObstacleType::VerticalDrop:
            return false;
        default:
            return true;
    }
}

bool CanComeFirst(ObstacleType kind) {
    return IsPlainRoad(kind) || kind == ObstacleType::None;
}

// Built at the origin, and the world end is dropped: whoever places the section can read its
// extent from the End child.
Prefab Template(ObstacleType kind) {
    return Prefab(std::string(ToString(kind)), [kind] { return Build(kind, {}).section; });
}

// Counts through the values by cast, which needs the kinds to be numbered from 0 without gaps.
void RegisterTemplates() {
    for (int k = 0; k < kObstacleTypeCount; ++k)
        PrefabRegistry::Register(Template(static_cast<ObstacleType>(k)));
}

Built Build(ObstacleType kind, Vector3 start, Transform* parent) {
    BuildScope scope;
    GameObject* root = GameObject::Create(std::string(ToString(kind)), parent);
    // A world position, which the parent does not shift; the end returned below is the start plus
    // a local offset and so expects the root to be neither turned nor scaled.
    root->transform()->SetPosition(start);
    Builder b{kind, root};
    b.Point("Start", {});
    if (HasStoppingPoint(kind)) b.Entrance();

    Vector3 end;
    float lowest = 0.0f;
    switch (kind) {
        case ObstacleType::SlopeRoad:
            b.Ramp(0.0f, 0.0f, 20.0f, 3.0f);
            end = {0.0f, 3.0f, 20.0f};
            break;
        case ObstacleType::Stairs:
        case ObstacleType::Escalators: {
            bool stairs = kind == ObstacleType::Stairs;
            // Both are plain ramps to the racers: 4 up over 10 units for stairs, 3 up over 12 for
            // escalators, then a flat top 4 long.
            float top = stairs ? 4.0f : 3.0f, rampEnd = stairs ? 12.0f : 14.0f;
            b.Ground(0.0f, 2.0f, 0.0f);
            b.Ramp(2.0f, 0.0f, rampEnd, top);
            b.Ground(rampEnd, rampEnd + 4.0f, top);
            b.EventBox(0.0f, rampEnd);
            end = {0.0f, top, rampEnd + 4.0f};
            break;
        }
        case ObstacleType::RockClimbingWall:
            b.Ground(0.0f, 2.0f, 0.0f);
            b.ClimbWall(2.0f, 3.0f);
            b.Ground(3.0f, 10.0f, kClimbWallHeight);
            b.EventBox(0.0f, 3.0f);
            end = {0.0f, kClimbWallHeight, 10.0f};
            break;
        case ObstacleType::StoneWall:
        case ObstacleType::BridgeStoneWall:
        case ObstacleType::WoodBox:
        case ObstacleType::BridgeWoodBox: {
            bool boxes = kind == ObstacleType::WoodBox || kind == ObstacleType::BridgeWoodBox;
            float z1 = boxes ? 4.5f : 3.5f, h = boxes ? 2.5f : 4.0f;
            b.Ground(0.0f, 14.0f, 0.0f);
            GameObject* wall = b.Block(boxes ? "Boxes" : "Wall", 2.5f, z1, h);
            // Repeats the block's measures, with z1 - 2.5 as the depth, 1 for walls and 2 for
            // boxes, so the pieces match the wall they replace.
            b.Breakable(wall, {kWidth, h, z1 - 2.5f}, boxes ? SoundType::WoodBreak : SoundType::RockBreak);
            b.EventBox(0.0f, 5.0f);
            end = {0.0f, 0.0f, 14.0f};
            break;
        }
        case ObstacleType::Train:
        case ObstacleType::Containers:
        case ObstacleType::VerticalWall: {
            // z1 is where the block ends, not its depth, as it starts at 2.5 in the three cases: a
            // train fills 2.5 to 12 and the section ends at 18.
            float z1 = kind == ObstacleType::Train ? 12.0f : (kind == ObstacleType::Containers ? 8.0f : 3.5f);
            float h = kind == ObstacleType::Train ? 5.0f : (kind == ObstacleType::Containers ? 6.0f : 8.0f);
            b.Ground(0.0f, z1 + 6.0f, 0.0f);
            GameObject* block = b.Block(std::string(ToString(kind)), 2.5f, z1, h);
            if (kind == ObstacleType::Train) {
                // The train's running sound, with the handler that mutes it with the setting.
                content::BuildTrainSound(block->transform());
            }
            b.EventBox(0.0f, z1);
            end = {0.0f, 0.0f, z1 + 6.0f};
            break;
        }
        case ObstacleType::WaterPond:
        case ObstacleType::Canoe:
        case ObstacleType::SubmarineDeepPool: {
            float length = kind == ObstacleType::Canoe ? 18.0f : 20.0f;
            b.Ground(0.0f, 1.0f, 0.0f);
            // The water is level with its banks and differs by layer and name. With a length of 20
            // it covers 1 to 21, between banks of 1 unit on either side, and the section ends at
            // 22.
            b.Ground(1.0f, length + 1.0f, 0.0f, RaceLayers::LowGround)->name = "Water";
            b.EventBox(0.0f, length + 1.0f);
            end = {0.0f, 0.0f, length + 2.0f};
            b.Ground(length + 1.0f, length + 2.0f, 0.0f);
            break;
        }
        case ObstacleType::WoodPlank:
            b.Ground(0.0f, 16.0f, 0.0f)->name = "Plank";
            b.EventBox(0.0f, 16.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        case ObstacleType::GliderRoad:
            b.Ground(0.0f, 8.0f, 0.0f);
            b.Ground(8.0f, 30.0f, -8.0f, RaceLayers::LowGround)->name = "Landing";
            end = {0.0f, -8.0f, 30.0f};
            lowest = -8.0f;
            break;
        case ObstacleType::VerticalDrop:
            b.Ground(0.0f, 4.0f, 0.0f);
            b.Ground(4.0f, 24.0f, -10.0f, RaceLayers::LowGround)->name = "Landing";
            end = {0.0f, -10.0f, 24.0f};
            lowest = -10.0f;
            break;
        case ObstacleType::Boulder:
            b.Ground(0.0f, 16.0f, 0.0f);
            b.Boulder(5.0f, 3.0f, 11.0f, 13.0f);
            b.EventBox(0.0f, 6.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        case ObstacleType::Balloon:
            b.Ground(0.0f, 12.0f, 0.0f);
            b.Balloons(4.0f);
            b.EventBox(0.0f, 6.0f);
            end = {0.0f, 0.0f, 12.0f};
            break;
        case ObstacleType::Snow:
            b.Ground(0.0f, 20.0f, 0.0f);
            b.EventBox(0.0f, 20.0f);
            end = {0.0f, 0.0f, 20.0f};
            break;
        case ObstacleType::RollerRoad:
            b.Ground(0.0f, 3.0f, 0.0f);
            b.RoughRoad(3.0f, 3.0f + RollerRoadHandler::kLength);
            // Fills what the rough part leaves, so kLength has to stay below 13 for this piece to
            // have a length.
            b.Ground(3.0f + RollerRoadHandler::kLength, 16.0f, 0.0f);
            b.EventBox(0.0f, 16.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        case ObstacleType::SmashedVehiclesRoad:
            b.Ground(0.0f, 16.0f, 0.0f);
            b.WreckedCars({5.0f, 10.0f});
            b.EventBox(0.0f, 16.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        case ObstacleType::FireRoad:
            b.Ground(0.0f, 16.0f, 0.0f);
            b.Fire(4.0f, 12.0f);
            b.EventBox(0.0f, 16.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        case ObstacleType::FinishPoint:
            b.Ground(0.0f, 20.0f, 0.0f);
            b.Finish(20.0f);
            b.Crowd(kFinishLineZ);
            end = {0.0f, 0.0f, 20.0f};
            break;
        default:  // the plain roads and None
            b.Ground(0.0f, 20.0f, 0.0f);
            end = {0.0f, 0.0f, 20.0f};
            break;
    }
    b.Point("End", end);
    b.Backdrops(end.z);
    b.Fallback(end.z, lowest);
    if (CanComeFirst(kind)) b.Point("Player_Start_Position", {0.0f, 0.0f, kPlayerStartZ});
    if (kind == ObstacleType::FinishPoint) b.Point("Final_Point", {0.0f, 0.0f, kFinishLineZ});
    return {root, start + end};
}

Vector3 BuildTrack(const std::vector<ObstacleType>& kinds, Vector3 start, Transform* parent) {
    // Heights carry over as well as lengths: a slope road and then a glider road from the origin
    // give the ends (0, 3, 20) and (0, -5, 50). An empty list returns the start.
    Vector3 at = start;
    for (ObstacleType kind : kinds)
        at = Build(kind, at, parent).end;
    return at;
}

const EnvironmentMaterials& Environment() {
    // Made once, on the first call, and shared from then on, so a change to the snow material
    // shows on the verges of the whole track.
    static const EnvironmentMaterials materials{Material::Create("Green", {0.35f, 0.65f, 0.3f}),
                                                Material::Create("Snow", {0.9f, 0.93f, 0.97f}),
                                                Material::Create("Desert", {0.85f, 0.7f, 0.45f})};
    return materials;
}

}  // namespace TrackSections
