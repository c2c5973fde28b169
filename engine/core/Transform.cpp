/*
 * Stores local position, rotation and scale, and derives world values through the parent chain,
 * caching them until something changes. Setters convert their input to local space, then
 * MarkChanged drops the cached values of the subtree and queues watched transforms in g_moved.
 * _unmarkedBelow steers that walk, so code that fills a cache, clears _hasChanged or takes a
 * watched transform off the queue has to call NoteUnmarked. TakeMoved hands the queue to its
 * caller and makes the listed transforms ready to be queued again.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace {
// Counts calls to MarkChanged, not transforms: moving a parent with fifty children adds one.
uint64_t g_transformChanges = 0;
std::vector<ObjectId> g_moved;
StaticReset resetMoved([] { g_moved.clear(); });
}  // namespace

namespace engine::detail {
uint64_t TransformChangeCount() {
    return g_transformChanges;
}

void TransformWatch::Watch(Transform* t) {
    ++t->_watchers;
    // Watched but not listed: the next move must reach it.
    if (!t->_movedQueued) t->NoteUnmarked();
}

void TransformWatch::Unwatch(Transform* t) {
    // An entry already queued stays in the list until it is taken or cleared.
    if (t->_watchers > 0) --t->_watchers;
}

void TransformWatch::TakeMoved(std::vector<ObjectId>& out) {
    out.clear();
    // The swap leaves g_moved empty but with the caller's old buffer, so the two allocations are
    // reused in turn.
    out.swap(g_moved);
    // The list holds ids because a transform may be destroyed after it was queued; such ids
    // resolve to null here but remain in out.
    for (ObjectId id : out)
        if (auto* t = static_cast<Transform*>(Object::Resolve(id))) {
            t->_movedQueued = false;
            // Without this a fully marked transform would make MarkSubtreeChanged return early,
            // and its next move would never be listed.
            t->NoteUnmarked();
        }
}

bool TransformWatch::AnyMoved() {
    return !g_moved.empty();
}

void TransformWatch::Clear() {
    for (ObjectId id : g_moved)
        if (auto* t = static_cast<Transform*>(Object::Resolve(id))) {
            t->_movedQueued = false;
            t->NoteUnmarked();
        }
    g_moved.clear();
}
}  // namespace engine::detail

void Transform::MarkChanged() {
    ++g_transformChanges;
    MarkSubtreeChanged();
}

void Transform::MarkSubtreeChanged() {
    // A subtree left alone since its last mark is still fully marked; marking it again
    // would set nothing and list nothing, so the walk goes only where _unmarkedBelow says.
    if (!_unmarkedBelow) return;
    _unmarkedBelow = false;
    _hasChanged = true;
    // Forgets the cached world position, rotation and scale together.
    _worldKnown = 0;
    if (_watchers > 0 && !_movedQueued) {
        _movedQueued = true;
        g_moved.push_back(id());
    }
    for (Transform* c : _children)
        if (c->_unmarkedBelow) c->MarkSubtreeChanged();
}

void Transform::NoteUnmarked() const {
    // Every ancestor of a transform that has the flag has it too, so the walk stops at the
    // first one that does.
    for (const Transform* t = this; t && !t->_unmarkedBelow; t = t->_parent)
        t->_unmarkedBelow = true;
}

// A newly attached child may carry the flag while its new ancestors don't; they need it too, or a
// later mark from above would stop before reaching the child.
void Transform::NoteChildAttached(const Transform& child) {
    if (child._unmarkedBelow) NoteUnmarked();
}

void Transform::SetHasChanged(bool value) {
    _hasChanged = value;
    if (!value) NoteUnmarked();
}

Vector3 Transform::position() const {
    if (!(_worldKnown & kPositionKnown)) {
        _worldPosition = _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
        _worldKnown |= kPositionKnown;
        // A filled cache is something the next change must drop. Without this call, moving the
        // parent, reading the child and moving the parent again would leave the child's old
        // position in place.
        NoteUnmarked();
    }
    return _worldPosition;
}

void Transform::SetPosition(Vector3 p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    if (!(_worldKnown & kRotationKnown)) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _worldKnown |= kRotationKnown;
        NoteUnmarked();
    }
    return _worldRotation;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // requested rotation.
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * q.normalized() : q.normalized();
    MarkChanged();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // The rotation is worked out from the parent alone, so one mark covers both.
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * q.normalized() : q.normalized();
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    if (!(_worldKnown & kScaleKnown)) {
        // Scales multiply per axis and ignore rotation: 2 on the parent and 3 here give 6. With
        // rotated children under uneven scale this is only an approximation.
        _worldScale = _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
        _worldKnown |= kScaleKnown;
        NoteUnmarked();
    }
    return _worldScale;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkChanged();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then move: with no rotation, scale 2 and position 10, a point at 3 lands
    // on 16, which the parent then maps further.
    Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, p);
    return _parent ? _parent->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, outermost ancestor first: 16 less position 10, divided by
// scale 2, gives 3 again.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

// Leaves out the positions, so only rotation and scale act on the vector.
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = _localRotation * Vector3::Scale(_localScale, v);
    return _parent ? _parent->TransformVector(local) : local;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::World ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    // A Self axis is brought into world space first, so both cases can multiply on the left.
    Quaternion q = Quaternion::AngleAxis(degrees, relativeTo == Space::Self ? TransformDirection(axis) : axis);
    SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point and the orientation turn by the same q, so the transform keeps the
    // same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than a millionth of a unit there is no usable direction, so the rotation is left
    // alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The world pose must be read before Reparent, as it depends on the old parent chain.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    World::Get().Reparent(this, parent);
    if (_parent != parent) return;  // refused
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        // World scale 6 under a parent of scale 2 becomes local scale 3.
        SetLocalScale({safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)});
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: index " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " on '" + GetName() + "'");
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

// Matches direct children against the part before the first slash and recurses with the rest. For
// "Arm/Hand", a first "Arm" without a "Hand" doesn't end the search; later siblings named "Arm"
// are tried too.
Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : _children) {
        if (c->gameObject()->name == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        const auto& list = _parent->_children;
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    const auto& roots = World::Get().roots();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

// The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C. Out-of-range
// values are clamped, which SetAsLastSibling relies on, and a root is left where it is.
void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy because reparenting alters _children.
    std::vector<Transform*> copy = _children;
    for (Transform* c : copy)
        c->SetParent(nullptr, true);
}
