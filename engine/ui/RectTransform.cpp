/*
 * Derives a UI rectangle's size and place on demand from its anchors, pivot, size delta and
 * parent. The anchored position is not stored: it is the local position minus the anchor reference
 * point, so the anchor setters read it before a change and write it back after. Sizes recurse up
 * the chain, as size() asks the parent for its own. Where the parent is no RectTransform,
 * kRootSize and a centred pivot stand in.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine::detail {
Transform* AddRectTransform(GameObject* go) {
    return go->AddComponent<RectTransform>();
}
}  // namespace engine::detail

namespace {
constexpr Vector2 kRootSize{1080.0f, 1920.0f};  // the reference screen a canvas fills

const RectTransform* ParentRect(const Transform* t) {
    const Transform* p = t->parent();
    // The cast is unchecked, so the isRectTransform() test has to come first.
    return p && p->isRectTransform() ? static_cast<const RectTransform*>(p) : nullptr;
}
}  // namespace

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = ParentRect(this);
    return p ? p->size() : kRootSize;
}

Vector2 RectTransform::AnchorReference() const {
    // The point between the anchors at the pivot's fraction, relative to the parent's pivot.
    const RectTransform* p = ParentRect(this);
    Vector2 ps = p ? p->size() : kRootSize;
    Vector2 parentPivot = p ? p->pivot() : Vector2{0.5f, 0.5f};
    // Anchors 0 and 1 with a pivot of 0.25 give 0.25; in a parent 400 wide with a centred pivot
    // that is (0.25 - 0.5) * 400 = -100.
    Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                   _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {(anchor.x - parentPivot.x) * ps.x, (anchor.y - parentPivot.y) * ps.y};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Read before the anchor changes, while the old reference point still applies; writing it back
    // moves the local position by as much as the reference point moved.
    Vector2 keep = anchoredPosition();
    _anchorMin = v;
    SetAnchoredPosition(keep);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Vector2 keep = anchoredPosition();
    _anchorMax = v;
    SetAnchoredPosition(keep);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Vector2 keep = anchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(keep);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + p.x, ref.y + p.y, localPosition().z});
}

Vector2 RectTransform::size() const {
    Vector2 ps = ParentSize();
    // Equal anchors leave the delta as the size; anchors 0 and 1 in a parent 1080 wide with a
    // delta of -80 give 1000.
    return {ps.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x, ps.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

void RectTransform::SetSize(Vector2 s) {
    Vector2 ps = ParentSize();
    // The inverse of size() for the parent's present size; with stretched anchors the result still
    // follows the parent later.
    _sizeDelta = {s.x - ps.x * (_anchorMax.x - _anchorMin.x), s.y - ps.y * (_anchorMax.y - _anchorMin.y)};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // A width of 200 with a pivot of 0.25 spans -50 to 150.
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

bool RectTransform::Contains(Vector2 canvasPoint) const {
    // A rectangle scaled to nothing (a closed panel, a button popped out) covers no point.
    const Vector3 scale = lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector3 local = InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
    Rect r = rect();
    // The edges count as inside, so a point on the shared edge of two neighbours is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}
