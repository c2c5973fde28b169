/*
 * Sizes a parentless screen-space canvas to the reference area and gives the one scale that fits
 * that area to the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"

void Canvas::Awake() {
    if (renderMode != RenderMode::WorldSpace) FitToScreen();
}

void Canvas::FitToScreen() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || transform()->parent()) return;
    // Centred at (540, 960) with a middle pivot, the 1080 x 1920 rectangle has its lower-left
    // corner at the origin.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(kReferenceResolution);
    rt->SetLocalPosition({kReferenceResolution.x * 0.5f, kReferenceResolution.y * 0.5f, 0.0f});
}

float Canvas::scaleFactor() {
    // Match the width or the height, whichever keeps the reference area on screen.
    return std::min(Screen::width() / kReferenceResolution.x, Screen::height() / kReferenceResolution.y);
}
