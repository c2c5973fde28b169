#pragma once
// Small shared helpers of the game: directions, region names, build flags and a few
// scene and random helpers.

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationCurve.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/AddOns/Vector3Type.h"

class Transform;
class RectTransform;
class GameObject;

namespace AddOns {

class Extensions {
public:
    // [pop animations]
    // The standard pop-in: grows to base x scalingFact over time (after delay), then back
    // to the base (the current scale with keepOrigScale, else 1) over 0.2 x time. While
    // the race splash shows it sets scale 1 and completes at once. A missing object logs
    // "Popup Object is null".
    static void PopUp(Transform* objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                      bool startFromZero, std::function<void()> completed = {});
    // The standard pop-out: to current x upScalingFact over 0.2 x time (after delay), then
    // to zero over time; deactivated at the end when disableOnDown (the object is never
    // destroyed).
    static void PopDown(Transform* objTrans, float upScalingFact, float time, float delay, bool destroyOnDown,
                        bool disableOnDown, std::function<void()> completed = {});
    // PopUp on the height axis alone.
    static void PopUpY(Transform* objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                       bool startFromZero, std::function<void()> completed = {});
    static void SimplePopUp(Transform* t, float scaleAffect, float scaleDuration, float delay);
    // Adds a PopUpEffect and starts it; an object that is still growing keeps its effect.
    static void PopUpEffect(Transform* transform, float duration, bool destroyOnComplete);
    static void PopUpEffect(Transform* transform, float duration, std::function<void()> onPopUpComplete,
                            bool destroyOnComplete);
    static void PopUpEffect(Transform* transform, float duration, AnimationCurve animationCurve,
                            bool destroyOnComplete);
    static void PopUpEffect(Transform* transform, float duration, AnimationCurve animationCurve,
                            std::function<void()> onPopUpComplete, bool destroyOnComplete);

    // [curve flights] carried out by the scene's movement handler.
    static void BezierMove(Transform* objectTrans, Vector3 toPosition, Transform* stack, float time, float delay,
                           std::function<void()> onComplete, bool localMove, float height);
    static void LinearMove(Transform* objectTrans, Vector3 toPosition, Transform* stack, float time, float delay,
                           std::function<void()> onComplete, bool localMove, float height);
    static void LandedBezier(Transform* objectTrans, Vector3 toPosition, Transform* stack, float time, float delay,
                             std::function<void()> onComplete, bool localMove, float height);
    static void VerticalCurveMovement(Transform* objectTrans, Vector3 toPosition, bool invertedPeak, float time,
                                      float delay, bool localMove, bool scatter, std::function<void()> onComplete);

    // [screen] through the main camera; nothing (false) without one.
    // Puts the UI rectangle at the screen point of the world position (in canvas units).
    static void SetWorldToCanvas(RectTransform* rectToSet, Vector3 locPos);
    // Viewport z > 0, 0 <= x < 1 and 0 <= y < 1.
    static bool InCameraView(Vector3 pos);
    static bool InCameraView(const Transform* obj);

    // Forward (0,0,1), Back (0,0,-1), Right (1,0,0), Left (-1,0,0); anything else throws
    // ArgumentOutOfRangeException for "v3Type".
    static Vector3 V3TypeToVector3(Vector3Type v3Type);

    // The English name of a two-letter region code (any case); "Unknown" otherwise.
    static std::string GetFullCountryName(std::string_view countryCode);

    // Build flags: inside the editor, an Android build, an iOS build.
    static bool EditorBuild();
    static bool AndroidBuild();
    static bool IOSBuild();

    static void BeUnderGround(Transform& t);
    static Transform* GetFirstChild(const Transform& parent);
    static Transform* GetLastChild(const Transform& parent);
    // A random float from x to y.
    static float RandomInVector2(Vector2 range);
    // A random integer from x to y, both included, each cut towards zero (into the int
    // range; not-a-number counts as 0). A reversed pair draws between its two ends.
    static int RandomIntInVector2(Vector2 range);
    // A point on the horizontal plane through the origin, between the two radii.
    static Vector3 GetRandomInDonut(float minRadius, float maxRadius);
    // A short toast on Android's UI thread; nothing without a current activity.
    static void ShowAndroidToast(const std::string& message);
    // "#RRGGBB", each channel x 255 rounded half to even (channels clamped to 0..1, a
    // channel that is not a number counts as 0).
    static std::string ToHexCode(Color color);
};

}  // namespace AddOns
