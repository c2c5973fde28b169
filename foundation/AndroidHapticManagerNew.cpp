#include "foundation/AndroidHapticManagerNew.h"

#include "sdk/android/AndroidBridge.h"

void AndroidHapticManagerNew::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
    // The set-up does its work only on Android, and the bridge offers no vibrator service
    // on any build we make yet.
    if (!sdk::android::AndroidBridge::IsAndroid()) return;
    (void)milliseconds;
    (void)amplitude;
    (void)cancel;
}
