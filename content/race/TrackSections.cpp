#include "content/race/TrackSections.h"

#include <array>
#include <cmath>
#include <string>

#include "content/race/RaceLayers.h"
#include "engine/core/BuildScope.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "race/SO/EventObstacleDetection.h"
#include "race/SO/ObstacleDetection.h"

namespace TrackSections {

namespace {
constexpr float kGroundThickness = 2.0f;
constexpr float kSensorHeight = 3.0f;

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

struct Builder {
    ObstacleType kind;
    GameObject* root;
    Transform* stop = nullptr;

    GameObject* Point(const std::string& name, Vector3 local) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->transform()->SetLocalPosition(local);
        return go;
    }

    GameObject* Box(const std::string& name, Vector3 center, Vector3 size, int layer, bool visible,
                    Quaternion rotation = Quaternion::identity()) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->transform()->SetLocalPosition(center);
        go->transform()->SetLocalRotation(rotation);
        go->SetLayer(layer);
        go->AddComponent<BoxCollider>()->SetSize(size);
        if (visible) {
            GameObject* art = GameObject::Create("Art", go->transform());
            art->transform()->SetLocalScale(size);
            art->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
            art->AddComponent<MeshRenderer>()->SetSharedMaterial(
                Material::Create(std::string(ToString(kind)), ColorOf(kind)));
        }
        return go;
    }

    void Mark(GameObject* go) {
        auto* d = go->AddComponent<ObstacleDetection>();
        d->obstacleType = kind;
        d->stoppingPoint = stop;
    }

    // Flat ground with its top at height y from z0 to z1.
    GameObject* Ground(float z0, float z1, float y, int layer = RaceLayers::Ground) {
        GameObject* g = Box("Ground", {0.0f, y - kGroundThickness * 0.5f, (z0 + z1) * 0.5f},
                            {kWidth, kGroundThickness, z1 - z0}, layer, true);
        Mark(g);
        return g;
    }

    // A slope whose top surface runs from (z0, y0) to (z1, y1).
    GameObject* Ramp(float z0, float y0, float z1, float y1) {
        float dz = z1 - z0, dy = y1 - y0;
        float length = std::sqrt(dz * dz + dy * dy);
        float angle = std::atan2(dy, dz);
        Quaternion q = Quaternion::Euler(-angle * Mathf::Rad2Deg, 0.0f, 0.0f);
        Vector3 normal = q * Vector3::up();
        Vector3 mid{0.0f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f};
        GameObject* g = Box("Ramp", mid - normal * (kGroundThickness * 0.5f), {kWidth, kGroundThickness, length},
                            RaceLayers::Ground, true, q);
        Mark(g);
        return g;
    }

    // A solid obstacle across the track.
    GameObject* Block(const std::string& name, float z0, float z1, float height, float y = 0.0f) {
        GameObject* b =
            Box(name, {0.0f, y + height * 0.5f, (z0 + z1) * 0.5f}, {kWidth, height, z1 - z0}, RaceLayers::Wall, true);
        Mark(b);
        return b;
    }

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
                art->transform()->SetLocalScale({8.0f, 4.0f, length});
                art->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
                art->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(name, color));
            }
        }
    }

    void EventBox(float z0, float z1, float y = 0.0f) {
        GameObject* e =
            Box("Event", {0.0f, y + 1.0f, (z0 + z1) * 0.5f}, {kWidth, 2.0f, z1 - z0}, RaceLayers::Events, false);
        e->GetComponent<BoxCollider>()->SetIsTrigger(true);
        e->AddComponent<EventObstacleDetection>()->obstacleType = kind;
    }
};
}  // namespace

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

Prefab Template(ObstacleType kind) {
    return Prefab(std::string(ToString(kind)), [kind] { return Build(kind, {}).section; });
}

void RegisterTemplates() {
    for (int k = 0; k < kObstacleTypeCount; ++k)
        PrefabRegistry::Register(Template(static_cast<ObstacleType>(k)));
}

Built Build(ObstacleType kind, Vector3 start, Transform* parent) {
    BuildScope scope;
    GameObject* root = GameObject::Create(std::string(ToString(kind)), parent);
    root->transform()->SetPosition(start);
    Builder b{kind, root};
    b.Point("Start", {});
    if (HasStoppingPoint(kind)) b.Entrance();

    Vector3 end;
    switch (kind) {
        case ObstacleType::SlopeRoad:
            b.Ramp(0.0f, 0.0f, 20.0f, 3.0f);
            end = {0.0f, 3.0f, 20.0f};
            break;
        case ObstacleType::Stairs:
        case ObstacleType::Escalators: {
            bool stairs = kind == ObstacleType::Stairs;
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
            b.Block("ClimbWall", 2.0f, 3.0f, 6.0f);
            b.Ground(3.0f, 10.0f, 6.0f);
            b.EventBox(0.0f, 3.0f);
            end = {0.0f, 6.0f, 10.0f};
            break;
        case ObstacleType::StoneWall:
        case ObstacleType::BridgeStoneWall:
        case ObstacleType::WoodBox:
        case ObstacleType::BridgeWoodBox: {
            bool boxes = kind == ObstacleType::WoodBox || kind == ObstacleType::BridgeWoodBox;
            b.Ground(0.0f, 14.0f, 0.0f);
            b.Block(boxes ? "Boxes" : "Wall", 2.5f, boxes ? 4.5f : 3.5f, boxes ? 2.5f : 4.0f);
            b.EventBox(0.0f, 5.0f);
            end = {0.0f, 0.0f, 14.0f};
            break;
        }
        case ObstacleType::Train:
        case ObstacleType::Containers:
        case ObstacleType::VerticalWall: {
            float z1 = kind == ObstacleType::Train ? 12.0f : (kind == ObstacleType::Containers ? 8.0f : 3.5f);
            float h = kind == ObstacleType::Train ? 5.0f : (kind == ObstacleType::Containers ? 6.0f : 8.0f);
            b.Ground(0.0f, z1 + 6.0f, 0.0f);
            b.Block(std::string(ToString(kind)), 2.5f, z1, h);
            b.EventBox(0.0f, z1);
            end = {0.0f, 0.0f, z1 + 6.0f};
            break;
        }
        case ObstacleType::WaterPond:
        case ObstacleType::Canoe:
        case ObstacleType::SubmarineDeepPool: {
            float length = kind == ObstacleType::Canoe ? 18.0f : 20.0f;
            b.Ground(0.0f, 1.0f, 0.0f);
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
            break;
        case ObstacleType::VerticalDrop:
            b.Ground(0.0f, 4.0f, 0.0f);
            b.Ground(4.0f, 24.0f, -10.0f, RaceLayers::LowGround)->name = "Landing";
            end = {0.0f, -10.0f, 24.0f};
            break;
        case ObstacleType::Boulder: {
            b.Ground(0.0f, 14.0f, 0.0f);
            GameObject* boulder = GameObject::Create("Boulder", root->transform());
            boulder->transform()->SetLocalPosition({0.0f, 1.5f, 4.0f});
            boulder->SetLayer(RaceLayers::Boulder);
            boulder->AddComponent<SphereCollider>()->SetRadius(1.5f);
            b.Mark(boulder);
            b.EventBox(0.0f, 6.0f);
            end = {0.0f, 0.0f, 14.0f};
            break;
        }
        case ObstacleType::Balloon:
            b.Ground(0.0f, 12.0f, 0.0f);
            for (int i = 0; i < 3; ++i) {
                GameObject* balloon =
                    b.Box("Balloon", {-4.0f + 4.0f * static_cast<float>(i), 1.0f, 4.0f}, {1.2f, 1.6f, 1.2f}, 0, true);
                balloon->GetComponent<BoxCollider>()->SetIsTrigger(true);
            }
            b.EventBox(0.0f, 6.0f);
            end = {0.0f, 0.0f, 12.0f};
            break;
        case ObstacleType::Snow:
            b.Ground(0.0f, 20.0f, 0.0f);
            b.EventBox(0.0f, 20.0f);
            end = {0.0f, 0.0f, 20.0f};
            break;
        case ObstacleType::RollerRoad:
        case ObstacleType::SmashedVehiclesRoad:
            b.Ground(0.0f, 16.0f, 0.0f);
            b.EventBox(0.0f, 16.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        case ObstacleType::FireRoad: {
            b.Ground(0.0f, 16.0f, 0.0f);
            GameObject* fire = b.Box("Fire", {0.0f, 1.0f, 8.0f}, {kWidth, 2.0f, 8.0f}, 0, false);
            fire->GetComponent<BoxCollider>()->SetIsTrigger(true);
            b.Mark(fire);
            b.EventBox(0.0f, 16.0f);
            end = {0.0f, 0.0f, 16.0f};
            break;
        }
        default:  // the plain roads, None and the finish
            b.Ground(0.0f, 20.0f, 0.0f);
            end = {0.0f, 0.0f, 20.0f};
            break;
    }
    b.Point("End", end);
    b.Backdrops(end.z);
    if (CanComeFirst(kind)) b.Point("Player_Start_Position", {0.0f, 0.0f, kPlayerStartZ});
    if (kind == ObstacleType::FinishPoint) b.Point("Final_Point", {0.0f, 0.0f, kFinishLineZ});
    return {root, start + end};
}

Vector3 BuildTrack(const std::vector<ObstacleType>& kinds, Vector3 start, Transform* parent) {
    Vector3 at = start;
    for (ObstacleType kind : kinds)
        at = Build(kind, at, parent).end;
    return at;
}

}  // namespace TrackSections
