#pragma once
// Small shared helpers of the game: directions, region names, build flags and a few
// scene and random helpers.

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/AddOns/Vector3Type.h"

class Transform;

namespace AddOns {

class Extensions {
public:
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
    // A random integer from x to y, both included, each cut towards zero.
    static int RandomIntInVector2(Vector2 range);
    // A point on the horizontal plane through the origin, between the two radii.
    static Vector3 GetRandomInDonut(float minRadius, float maxRadius);
    // A short toast on Android's UI thread; nothing without a current activity.
    static void ShowAndroidToast(const std::string& message);
    // "#RRGGBB", each channel x 255 rounded half to even (channels clamped to 0..1).
    static std::string ToHexCode(Color color);
};

}  // namespace AddOns
