#pragma once
// The root of a UI tree. A screen-space canvas spans the reference resolution
// (1080 x 1920, portrait) with its lower-left corner at the canvas origin, so canvas
// units map to reference pixels; a world-space canvas sits in the scene like any object.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

class Camera;

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Sizes and places the root rectangle for screen space (call after setting the mode).
    void FitToScreen();
    // Scale from reference units to screen pixels.
    static float scaleFactor();

protected:
    void Awake() override;
};

// Fades and locks a whole UI subtree.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the drawing of its children to its own rectangle (a loading bar's fill that slides
// in from outside, say).
class RectMask2D : public Behaviour {};
