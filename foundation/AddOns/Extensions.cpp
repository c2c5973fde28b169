/*
 * Stateless helpers that turn small inputs into directions, country names, random values and
 * colour text, or pass a question or a toast to the platform. Unusable input mostly gets a
 * fallback value, such as "Unknown" or 0, while an unlisted direction throws.
 */
#include "foundation/AddOns/Extensions.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/RegionTable.h"
#include "sdk/android/AndroidBridge.h"

namespace AddOns {

Vector3 Extensions::V3TypeToVector3(Vector3Type v3Type) {
    switch (v3Type) {
        case Vector3Type::Forward:
            return {0, 0, 1};
        case Vector3Type::Back:
            return {0, 0, -1};
        case Vector3Type::Right:
            return {1, 0, 0};
        case Vector3Type::Left:
            return {-1, 0, 0};
        default:
            throw ArgumentOutOfRangeException("v3Type");
    }
}

std::string Extensions::GetFullCountryName(std::string_view countryCode) {
    if (countryCode.size() != 2) return "Unknown";
    // The comparison below is exact, so "de" has to become "DE" first, and the table's codes must
    // be in upper case.
    std::string code = text::ToUpper(countryCode);
    for (const RegionEntry& r : RegionTable())
        if (r.code == code) return std::string(r.englishName);
    return "Unknown";
}

bool Extensions::EditorBuild() {
    return Application::isEditor();
}
bool Extensions::AndroidBuild() {
    return Application::platform() == RuntimePlatform::Android;
}
bool Extensions::IOSBuild() {
    return Application::platform() == RuntimePlatform::IPhonePlayer;
}

void Extensions::BeUnderGround(Transform& t) {
    // Replaces the whole local position, so x and z are reset as well.
    t.SetLocalPosition({0, -3.5f, 0});
}

Transform* Extensions::GetFirstChild(const Transform& parent) {
    return parent.GetChild(0);
}

Transform* Extensions::GetLastChild(const Transform& parent) {
    return parent.GetChild(parent.childCount() - 1);
}

float Extensions::RandomInVector2(Vector2 range) {
    return Random::Range(range.x, range.y);
}

namespace {
// Cut towards zero into the int range; a value that is not a number counts as 0.
int CutToInt(float v) {
    if (std::isnan(v)) return 0;
    // Converting a float outside the int range is undefined, hence the tests before the cast. The
    // bound is 2^31 because a float can't hold the largest int exactly.
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

int Extensions::RandomIntInVector2(Vector2 range) {
    int lo = CutToInt(range.x), hi = CutToInt(range.y);
    if (lo > hi) std::swap(lo, hi);
    // The upper end is exclusive, hence the + 1, widened to 64 bits so that the largest int
    // doesn't overflow. A range of (2.9, 5.9) draws from 2 to 5.
    return static_cast<int>(Random::Range64(lo, static_cast<int64_t>(hi) + 1));
}

Vector3 Extensions::GetRandomInDonut(float minRadius, float maxRadius) {
    Vector3 direction = Quaternion::AngleAxis(Random::Range(1.0f, 360.0f), Vector3::up()) * Vector3::forward();
    // The distance is drawn without correcting for area, so points lie denser towards the inner
    // radius.
    return direction * Random::Range(minRadius, maxRadius);
}

void Extensions::ShowAndroidToast(const std::string& message) {
    sdk::android::AndroidBridge::ShowToast(message, 0);
}

std::string Extensions::ToHexCode(Color color) {
    // Not-a-number is caught first, as it has no meaningful integer value. A channel of 0.5 gives
    // 127.5, which rounds to 128 and prints as 80; alpha is left out.
    auto channel = [](float v) { return std::isnan(v) ? 0 : Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f); };
    return text::Format("#{0:X2}{1:X2}{2:X2}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace AddOns
