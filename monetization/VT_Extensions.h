#pragma once
// The monetization package's helpers: the internet test, the first-run marker of
// app-open ads, the sample ad units, the package's own log and toast, the device's
// memory, small text helpers and the position of an enumeration value.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/StringFormat.h"
#include "foundation/EnumMembers.h"
#include "monetization/AdsManagement/AdType.h"
#include "monetization/EventsTracking/EventDictionary.h"

namespace VantrelMonetization {

class VT_Extensions {
public:
    static bool InternetAvailable();
    // False on the very first read after installation (which stores the marker), true after.
    static bool ShowAppOpenAfterwards();
    // The sample unit of a format; none for formats without one.
    static std::optional<std::string> GetAdmobTestID(AdType type);

    static bool EditorBuild();
    static bool IOSPlatform();
    static bool AndroidPlatform();
    static bool NotEditor();

    // Write only while the ad settings' debugLogs is on; LogDebug also toasts with showDebugOnToast.
    template <class T>
    static void LogDebug(const T& obj) {
        LogDebugText(text::ToText(obj));
    }
    template <class T>
    static void LogError(const T& obj) {
        LogErrorText(text::ToText(obj));
    }
    static void ShowAndroidToast(const std::string& message, bool logOnDebug = false);

    // Gigabytes to one decimal, rounded up, 1 GB = 1024 MB.
    static float RamSize();
    static std::string FirstLetterSmall(std::string_view s);
    static std::string FirstLetterCapital(std::string_view s);
    static std::string DictionaryToString(const EventsTracking::EventDictionary& dictionary);

    // The position of a value among its enumeration's members; -1 for a value that is not one.
    template <class E>
    static int EnumIndex(E value) {
        const auto& values = EnumMembers<E>::values;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == static_cast<int>(value)) return static_cast<int>(i);
        return -1;
    }

    static void SendFirebaseConsentDetail(char consent);
    static void UpdateAdjustConsentOptions(const std::string& isEurArea, char isAdsPersonalized, char isAdUserData);

private:
    static void LogDebugText(const std::string& line);
    static void LogErrorText(const std::string& line);
};

}  // namespace VantrelMonetization
