#pragma once
// The scenes' building blocks: a primitive mesh of a size and a colour (or a material)
// under a parent, placed in the world or local to the parent.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class GameObject;
class Transform;

namespace Shapes {

// At a world position; its material is named after it.
GameObject* Block(const std::string& name, Transform* parent, Vector3 worldAt, Vector3 size, Color color,
                  PrimitiveType shape = PrimitiveType::Cube);
// Local to its parent.
GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, Vector3 size, PrimitiveType shape,
                  Color color);
GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, Vector3 size, PrimitiveType shape,
                  const MaterialRef& material);

}  // namespace Shapes
