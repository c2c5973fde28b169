#pragma once
// Templates ("prefabs") are builder functions: Instantiate calls one inside a build
// scope, places the copy, and only then do the copy's components get Awake/OnEnable
// (still inside the Instantiate call).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

class Prefab {
public:
    using Builder = std::function<GameObject*()>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : _name(std::move(name)), _builder(std::make_shared<Builder>(std::move(builder))) {}

    const std::string& name() const { return _name; }
    explicit operator bool() const { return _builder && *_builder; }
    bool operator==(const Prefab& o) const { return _builder == o._builder; }

private:
    friend GameObject* Instantiate(const Prefab&, Transform*);
    friend GameObject* Instantiate(const Prefab&, Vector3, Quaternion, Transform*);
    GameObject* Build() const;

    std::string _name;
    std::shared_ptr<Builder> _builder;
};

// Null (and an error logged) for an empty template or a builder that fails.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

template <class T>
T* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    GameObject* go = Instantiate(prefab, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

// Templates by name, for content that refers to them by name.
class PrefabRegistry {
public:
    static void Register(const Prefab& prefab);
    static Prefab Get(const std::string& name);
    static bool Has(const std::string& name);
    static void Clear();
};
