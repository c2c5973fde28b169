#pragma once
// Track sections: one builder per kind of section, chained end to start along +z.
//
// A section's object is named after its kind and holds "Start" and "End" points (the
// next section starts at End), its ground colliders (Ground or LowGround layer, each
// marked with the kind), and for a kind that some shapes cannot pass: a "StoppingPoint"
// half a unit in, and a thin "Sensor" marker half a unit behind it on the Obstacle layer
// (seen by the front sensing, passed through by racers). Tall obstacles (walls, trains,
// containers) are solid on the Wall layer. The tutorial's event boxes sit over the
// blocking sections on the Events layer. "BG" holds the green, snow and desert
// backdrops; a catch zone lies under every section.
//
// The obstacles react through their handlers: the climbing wall, the walls the drill
// breaks, the boulder and its drop zone, the balloons, the rough road the roller
// flattens, the wrecked cars the monster truck crushes, the fire and its burning
// stretch, and the finish's stop zone.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "race/SO/ObstacleType.h"

namespace TrackSections {

// The track is this wide (x from -kWidth/2 to kWidth/2); the racers keep to lanes in it.
inline constexpr float kWidth = 12.0f;
inline constexpr float kStopInset = 0.5f;
inline constexpr float kSensorInset = 1.0f;

struct Built {
    GameObject* section = nullptr;
    Vector3 end;
};

// Builds the section of that kind with its start at `start`, under parent.
Built Build(ObstacleType kind, Vector3 start, Transform* parent = nullptr);
// The sections one after another from `start`; returns where the last one ends.
Vector3 BuildTrack(const std::vector<ObstacleType>& kinds, Vector3 start, Transform* parent = nullptr);
// Whether some shape has to stop before sections of this kind.
bool HasStoppingPoint(ObstacleType kind);
// Whether a level may begin with this kind: such sections hold "Player_Start_Position".
bool CanComeFirst(ObstacleType kind);

// Where the racers stand on a section that can come first, and where the finish line
// ("Final_Point") lies on the finish section, from the section's start.
inline constexpr float kPlayerStartZ = 4.0f;
inline constexpr float kFinishLineZ = 10.0f;
// How high the finish triggers reach above the finish section's ground.
inline constexpr float kFinishHeight = 120.0f;

// The environment materials. Each section's ground has a verge on either side, authored
// in snow; the level build dresses it in the level's environment (green, snow, desert).
struct EnvironmentMaterials {
    MaterialRef green, snow, desert;
};
const EnvironmentMaterials& Environment();

// The section template of a kind, named as the kind; its copy is the section built at
// the origin (the generator places it).
Prefab Template(ObstacleType kind);
// The finish section's line is its child "FinishLine" (a trigger at Final_Point).

// Registers the templates of all the kinds in the PrefabRegistry under their names.
void RegisterTemplates();

}  // namespace TrackSections
