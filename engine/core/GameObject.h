#pragma once
// A named node of the scene: a Transform, a tag, a layer, an active flag and an
// ordered list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class GameObject final : public Object {
public:
    // Creates an active object at the root of the active scene (or under parent).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates a UI object: its transform is a RectTransform.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);

    std::string name;

    std::string GetName() const override { return name; }
    Transform* transform() const { return _transform; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string t) { _tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return _tag == t; }
    int layer() const { return _layer; }
    // Layers are 0..31; anything else is refused with an error.
    void SetLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    bool isPersistent() const;
    // The scene this object belongs to; -1 for the persistent set.
    int sceneIndex() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), engine::detail::CallbackTraits::Of<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = CastComponent<T>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = CastComponent<T>(c.get()); t && !c->_destroyed) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants in pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Calls visit(T&) for each of them, in the same order, without gathering them.
    template <class T, class F>
    void ForEachComponentInChildren(bool includeInactive, F&& visit) const;
    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Scene-wide lookups in hierarchy pre-order, roots in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

protected:
    void RequestDestroy() override;

private:
    friend class World;
    friend class Transform;
    GameObject(std::string n);
    void Attach(std::unique_ptr<Component> c, uint16_t callbacks);

    // An object's own transform is a Transform or a RectTransform, which are nothing but
    // Transform and its bases; for any other type a lookup passes it over without a cast,
    // the cost of most lookups that miss.
    template <class T>
    T* CastComponent(Component* c) const {
        if constexpr (!std::is_base_of_v<T, Transform> && !std::is_base_of_v<Transform, T>)
            if (c == _transform) return nullptr;
        return dynamic_cast<T*>(c);
    }

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _destroyed = false;
    int _scene = 0;
    uint64_t _creationSeq = 0;
    size_t _worldIndex = 0;
};

// Scene-wide component lookups, in hierarchy pre-order with roots in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// Moves the object's root to the persistent set that survives scene loads.
void DontDestroyOnLoad(GameObject* obj);

#include "engine/core/GameObject.inl"
