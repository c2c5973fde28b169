#pragma once
// The loading bar both of the package's loading screens run: fast to the slow-down fill,
// then slow to the end, and 15 times faster while a fast fill is asked for and the bar is
// not nearly full. With a 7 s nominal time it takes 2.45 s to 0.7 and 6.65 s in all.

class RectTransform;

namespace VantrelMonetization::AdsManagement::LoadingBar {

// This frame's addition to the fill (0..1). A nominal time of 0 or less ends the bar at once.
float Step(float deltaTime, float splashTime, float lastFill, float slowDownAtFill, bool fillImmediately);
// Slides the fill from its starting x toward 0 by the fill, clamped to 0..1.
void Place(RectTransform* fill, float startingFillXPos, float lastFill);

}  // namespace VantrelMonetization::AdsManagement::LoadingBar
