/*
 * Keeps two device flags and a list of toasts in one shared state. Calls that need an activity go
 * through RunOnUiThread, which checks both flags first.
 */
#include "sdk/android/AndroidBridge.h"

#include "engine/core/StaticReset.h"

namespace sdk::android {

namespace {
struct BridgeState {
    bool android = false;
    bool activity = false;
    std::vector<ToastRecord> toasts;
};
BridgeState& B() {
    static BridgeState s;
    return s;
}
StaticReset resetBridge([] { B() = BridgeState{}; });
}  // namespace

bool AndroidBridge::IsAndroid() {
    return B().android;
}
// The activity flag counts only while the Android flag is set too.
bool AndroidBridge::HasCurrentActivity() {
    return B().android && B().activity;
}

bool AndroidBridge::RunOnUiThread(const std::function<void()>& work) {
    if (!HasCurrentActivity()) return false;
    // Empty work is skipped but still reports true, since the result tells just whether an
    // activity exists.
    if (work) work();
    return true;
}

bool AndroidBridge::ShowToast(const std::string& message, int length) {
    return RunOnUiThread([&] { B().toasts.push_back({message, length}); });
}

const std::vector<ToastRecord>& AndroidBridge::toasts() {
    return B().toasts;
}

void AndroidBridge::SetIsAndroid(bool android) {
    B().android = android;
}
void AndroidBridge::SetHasCurrentActivity(bool hasActivity) {
    B().activity = hasActivity;
}
void AndroidBridge::Reset() {
    B() = BridgeState{};
}

}  // namespace sdk::android
