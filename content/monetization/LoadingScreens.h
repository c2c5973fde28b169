#pragma once
// The package's loading screens as a scene holds them: the first-launch splash and the
// MREC loading screen, each a full-screen backdrop with a title and a loading bar whose
// fill slides in from the left.

#include "engine/math/Vector2.h"

class RectTransform;
class Transform;

namespace VantrelMonetization::AdsManagement {
class MrecLoadingScreen;
class SplashScreenManager;
}  // namespace VantrelMonetization::AdsManagement

namespace LoadingScreens {

// Width of the bar; the fill starts one width to the left and slides to 0.
inline constexpr float kBarWidth = 760.0f;

// The splash, active: it runs on a launch and removes itself on a later load.
VantrelMonetization::AdsManagement::SplashScreenManager* BuildPackageSplash(Transform* canvas);
// The MREC loading screen, inactive: the race controller activates it when its scene is made.
VantrelMonetization::AdsManagement::MrecLoadingScreen* BuildMrecLoadingScreen(Transform* canvas, bool showMrec = true);

}  // namespace LoadingScreens
