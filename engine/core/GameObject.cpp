/*
 * Forwards creation, activation, component attachment and destruction to World, which also holds
 * the list of roots that the lookups walk. Find and FindWithTag share FindFirst and stop at the
 * first match in pre-order, while FindGameObjectsWithTag visits on to the end and gathers each
 * match.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine::detail {
const std::vector<GameObject*>& Roots() {
    return World::Get().roots();
}
}  // namespace engine::detail

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return World::Get().CreateGameObject(std::move(name), parent, true);
}

// A refused value leaves the current layer as it was: 31 is stored, 32 only logs an error.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool value) {
    World::Get().SetActive(this, value);
}

bool GameObject::isPersistent() const {
    return sceneIndex() == -1;
}

int GameObject::sceneIndex() const {
    // Only the root's _scene counts, so a child follows its root, whatever its own field holds,
    // and moving it under another root can change the answer.
    return _transform->root()->gameObject()->_scene;
}

void GameObject::Attach(std::unique_ptr<Component> c, uint16_t callbacks) {
    World::Get().AttachComponent(this, std::move(c), callbacks);
}

void GameObject::RequestDestroy() {
    World::Get().RequestDestroy(this);
}

namespace {
template <class Pred>
GameObject* FindFirst(Pred pred) {
    GameObject* found = nullptr;
    for (GameObject* root : World::Get().roots()) {
        if (engine::detail::VisitPreOrder(root->transform(), false, [&](GameObject* go) {
                if (pred(go)) found = go;
                // Returning true ends the walk under this root, and the break then skips the
                // remaining roots, so a later match cannot replace the first.
                return found != nullptr;
            }))
            break;
    }
    return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view n) {
    return FindFirst([n](GameObject* go) { return go->name == n; });
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    return FindFirst([t](GameObject* go) { return go->CompareTag(t); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (GameObject* root : World::Get().roots())
        engine::detail::VisitPreOrder(root->transform(), false, [&](GameObject* go) {
            if (go->_tag == t) out.push_back(go);
            return false;
        });
    return out;
}

void DontDestroyOnLoad(GameObject* obj) {
    if (obj) World::Get().MakePersistent(obj);
}
