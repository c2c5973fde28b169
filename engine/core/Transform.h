#pragma once
// Position, rotation and scale of a GameObject, local to its parent, and the hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {
struct TransformWatch;
}

class Transform : public Component {
public:
    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    // Parent space.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    enum class Space { World, Self };
    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Hierarchy. A reparented transform becomes its new parent's last child.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    // Null (and an error logged) for an index out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // Direct child by name; "a/b" walks down a path.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    void DetachChildren();
    // Whether this is a UI rect transform; the UI's layout asks it of every parent it
    // walks, where a cast would cost far more.
    bool isRectTransform() const { return _isRect; }

    // Set whenever this transform or an ancestor moves; cleared by whoever watches it.
    bool hasChanged() const { return _hasChanged; }
    void SetHasChanged(bool value);

protected:
    friend class GameObject;
    friend class World;
    friend struct engine::detail::TransformWatch;
    void MarkChanged();
    virtual void OnTransformParentChanged() {}

    bool _isRect = false;

private:
    void MarkSubtreeChanged();
    // This transform has left the marked state (see _unmarkedBelow): tell it and every
    // ancestor up to the first that already knows.
    void NoteUnmarked() const;
    void NoteChildAttached(const Transform& child);

    bool _hasChanged = true;

    // How many components of a system that follows this transform's pose (the physics
    // world's colliders and bodies) it carries, and whether it waits in that system's
    // list of moved transforms.
    uint16_t _watchers = 0;
    bool _movedQueued = false;
    // The world pose as last worked out from the local ones up the chain; forgotten
    // whenever this transform or an ancestor changes (the subtree's mark), so a read gives
    // what walking the chain would.
    enum WorldKnown : uint8_t { kPositionKnown = 1, kRotationKnown = 2, kScaleKnown = 4 };
    mutable uint8_t _worldKnown = 0;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    // A transform is marked when it has changed, knows no world pose and, if watched,
    // waits in the moved list: marking it again would change nothing. This is set on a
    // transform and all its ancestors as soon as it or anything below it leaves that
    // state (a world pose read, the change flag or the moved-list entry taken, a watcher
    // added, an unmarked child attached), so a mark walks only into the children that
    // have it. Clear means the whole subtree is marked.
    mutable bool _unmarkedBelow = false;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

namespace engine::detail {
// Grows whenever any transform moves; lets a system (physics) skip its pose sync when
// nothing has moved since it last looked.
uint64_t TransformChangeCount();

// The transforms a system follows: each one that moves (itself or through an ancestor)
// is listed once, until the system takes the list, so the system reads only what moved.
struct TransformWatch {
    static void Watch(Transform* t);
    static void Unwatch(Transform* t);
    // The watched transforms moved since the last call, in the order they first moved;
    // a transform destroyed since reads null. The list is left empty.
    static void TakeMoved(std::vector<ObjectId>& out);
    static bool AnyMoved();
    static void Clear();
};
}  // namespace engine::detail
