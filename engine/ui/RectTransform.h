#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
// Positions are in canvas units (the canvas's reference resolution is 1080 x 1920).
//
// As in the usual UI model, the anchored position is the offset of the pivot from the
// anchor reference point, and it is kept in the local position; changing a parent's size
// does not move existing children.

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

class RectTransform : public Transform {
public:
    RectTransform() { _isRect = true; }

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    Vector2 size() const;
    void SetSize(Vector2 size);
    // The four corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Whether a canvas-space point lies inside the rectangle; never for one scaled to zero.
    bool Contains(Vector2 canvasPoint) const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};
