#pragma once
// The racer template and the race's four racers.
//
// A racer (origin at its feet, facing +z):
//   Racer            Rigidbody, VehicleController (layer Racer throughout)
//     BallCollider   the sphere that covers a shape change
//     Visual         Animator (RacerAnimator), VehicleAnimationController
//       Rig_<Shape>  one visual rig per VehicleType (the human's shows at first), each with
//         Livery     the part in the racer's colour (a skinned mesh)
//     Arts
//       Art_<Shape>  one per VehicleType, inactive until taken:
//         Collider         the shape's capsule
//         SphereCastPoint  at the nose, 0.9 up; its child PlayerPoint is the racer's
//                          reference for distances to stopping points
//         (the bulldozer's second child, Blade, holds the BoulderPoint carry point;
//         the fire truck's WaterJet is the trigger of its WaterfallHandler)
//     DownRayCast    near the nose, 1 up
//     EventRayCast
//     NamePlate      world-space canvas with the Name text
//     SpeedLines, HoverBoardParticle, SleighParticle

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "race/Player/AiType.h"
#include "race/Player/MaterialType.h"

class VehicleController;
class AIManager;

namespace RacerTemplate {

struct Settings {
    std::string name = "Racer";
    bool isPlayer = false;
    AiType aiType = AiType::Competitive;
    MaterialType colour = MaterialType::Yellow;
};

// Builds a racer under parent (opens its own build scope).
GameObject* Build(const Settings& settings, Transform* parent = nullptr);
// The template as content refers to it ("Racer": a computer racer).
Prefab Template();

// Where the nose of a shape is, ahead of the racer's origin.
float NoseOf(int vehicleType);

struct Racers {
    VehicleController* player = nullptr;
    AIManager* aiManager = nullptr;
    std::vector<VehicleController*> computers;
};

// The player's racer (yellow), and an AIManager whose only children are three computer
// racers (two competitive, one dumb; red, green and blue), placed at the given points. Call inside the scene's build
// scope, after the managers the racers read at creation.
Racers BuildRacers(Vector3 playerStart, const std::array<Vector3, 3>& computerStarts);

}  // namespace RacerTemplate
