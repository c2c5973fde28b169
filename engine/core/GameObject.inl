#pragma once
// Template lookups of GameObject and Component (included by GameObject.h).

namespace engine::detail {
// Visits the subtree under t in pre-order; stops when visit returns true.
template <class F>
bool VisitPreOrder(const Transform* t, bool includeInactive, F&& visit) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) return false;
    if (visit(go)) return true;
    for (const Transform* child : t->children())
        if (VisitPreOrder(child, includeInactive, visit)) return true;
    return false;
}
const std::vector<GameObject*>& Roots();
}  // namespace engine::detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    engine::detail::VisitPreOrder(_transform, includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachComponentInChildren<T>(includeInactive, [&](T& c) { out.push_back(&c); });
    return out;
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(bool includeInactive, F&& visit) const {
    engine::detail::VisitPreOrder(_transform, includeInactive, [&](GameObject* go) {
        for (const auto& c : go->_components)
            if (auto* t = go->template CastComponent<T>(c.get()); t && !c->_destroyed) visit(*t);
        return false;
    });
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    for (GameObject* root : engine::detail::Roots()) {
        bool stop = engine::detail::VisitPreOrder(root->transform(), includeInactive, [&](GameObject* go) {
            found = go->GetComponent<T>();
            return found != nullptr;
        });
        if (stop) break;
    }
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : engine::detail::Roots())
        engine::detail::VisitPreOrder(root->transform(), includeInactive, [&](GameObject* go) {
            for (T* c : go->GetComponents<T>()) out.push_back(c);
            return false;
        });
    return out;
}
