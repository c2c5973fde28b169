/*
 * Runs template builders and gives the result its parent and pose. Both Instantiate overloads
 * funnel into Place, which takes the pose as optional pointers and the build step as a lambda,
 * because only those befriended overloads may call the private Build. A separate map keeps
 * templates by name; its copies share the builder with the original.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/World.h"

GameObject* Prefab::Build() const {
    if (!*this) return nullptr;
    GameObject* root = nullptr;
    // root is assigned only when the builder returns, so a builder that throws leaves it null for
    // Place to report.
    World::Get().SafeCall(nullptr, _name.c_str(), [&] { root = (*_builder)(); });
    return root;
}

namespace {
GameObject* Place(const Prefab& prefab, const Vector3* position, const Quaternion* rotation, Transform* parent,
                  GameObject* (*build)(const Prefab&)) {
    if (!prefab) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    BuildScope scope;
    GameObject* go = build(prefab);
    if (!go) {
        Debug::LogError("Template '" + prefab.name() + "' built nothing");
        return nullptr;
    }
    // Parent first, keeping the local values; the world pose set next is then converted against
    // that parent.
    if (parent) go->transform()->SetParent(parent, false);
    if (position) go->transform()->SetPosition(*position);
    if (rotation) go->transform()->SetRotation(*rotation);
    return go;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Place(prefab, nullptr, nullptr, parent, [](const Prefab& p) { return p.Build(); });
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return Place(prefab, &position, &rotation, parent, [](const Prefab& p) { return p.Build(); });
}

namespace {
std::map<std::string, Prefab>& Registry() {
    static std::map<std::string, Prefab> r;
    return r;
}
}  // namespace

void PrefabRegistry::Register(const Prefab& prefab) {
    // Registering a name again replaces the earlier template.
    Registry()[prefab.name()] = prefab;
}

Prefab PrefabRegistry::Get(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? Prefab{} : it->second;
}

bool PrefabRegistry::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

void PrefabRegistry::Clear() {
    Registry().clear();
}
