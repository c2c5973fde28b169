/*
 * Builds primitive objects with a mesh and a material under a parent. One shared helper makes the
 * object, and the public functions differ in whether the position is world or local and whether
 * the material is new or handed in.
 */
#include "content/Shapes.h"

#include "engine/Engine.h"

namespace Shapes {

namespace {
GameObject* Make(const std::string& name, Transform* parent, Vector3 size, PrimitiveType shape,
                 const MaterialRef& material) {
    GameObject* go = GameObject::Create(name, parent);
    // The size is a local scale, so a scaled parent stretches the object further.
    go->transform()->SetLocalScale(size);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(shape);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}
}  // namespace

GameObject* Block(const std::string& name, Transform* parent, Vector3 worldAt, Vector3 size, Color color,
                  PrimitiveType shape) {
    GameObject* go = Make(name, parent, size, shape, Material::Create(name, color));
    // Set after parenting, so the object lands at this world point wherever its parent stands.
    go->transform()->SetPosition(worldAt);
    return go;
}

GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, Vector3 size, PrimitiveType shape,
                  Color color) {
    // Passing a material instead of a colour picks the other overload; each call here creates its
    // own material.
    return Shape(name, parent, local, size, shape, Material::Create(name, color));
}

GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, Vector3 size, PrimitiveType shape,
                  const MaterialRef& material) {
    GameObject* go = Make(name, parent, size, shape, material);
    go->transform()->SetLocalPosition(local);
    return go;
}

}  // namespace Shapes
