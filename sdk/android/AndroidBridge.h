#pragma once
// Stand-in for the bridge to Android's platform classes. A desktop build is not Android
// and has no current activity, so calls that need one do nothing; tests can pretend to
// be a device to reach every branch.

#include <functional>
#include <string>
#include <vector>

namespace sdk::android {

struct ToastRecord {
    std::string message;
    int length = 0;  // 0 short, 1 long
};

class AndroidBridge {
public:
    static bool IsAndroid();
    // The engine's current activity exists (false on a desktop build).
    static bool HasCurrentActivity();
    // Runs the work as the activity's UI thread would (at once here); false without an activity.
    static bool RunOnUiThread(const std::function<void()>& work);
    // "makeText" then "show"; false (nothing shown) without an activity.
    static bool ShowToast(const std::string& message, int length);
    static const std::vector<ToastRecord>& toasts();

    // Test hooks.
    static void SetIsAndroid(bool android);
    static void SetHasCurrentActivity(bool hasActivity);
    static void Reset();
};

}  // namespace sdk::android
