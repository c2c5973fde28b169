/*
 * Turns the short argument lists of the overloads into one AddToFocus call on the camera manager.
 * They all go through Queue and fill in what the caller left out: a stay time of 0 or an empty
 * callback.
 */
#include "park/Camera/CameraCallsExtensions.h"

#include "foundation/AddOns/Debugger.h"
#include "park/Camera/CameraManager.h"

namespace CameraCallsExtensions {

namespace {
// With no manager the callback is dropped uncalled, so a caller cannot count on it to continue its
// own sequence.
void Queue(Transform* t, bool stay, float stayTime, Callback<> onFocusReached) {
    if (CameraManager* m = CameraManager::instance.Get())
        m->AddToFocus(t, stay, stayTime, std::move(onFocusReached));
    else
        AddOns::Debugger::LogError("No CameraManager in the scene: the focus is skipped");
}
}  // namespace

void DoFocus(Transform* t) {
    Queue(t, false, 0.0f, {});
}
void DoFocus(Transform* t, Callback<> onFocusReached) {
    Queue(t, false, 0.0f, std::move(onFocusReached));
}
void DoFocus(Transform* t, float stayTime) {
    Queue(t, false, stayTime, {});
}
void DoFocus(Transform* t, float stayTime, Callback<> onFocusReached) {
    Queue(t, false, stayTime, std::move(onFocusReached));
}
void DoFocusStay(Transform* t) {
    Queue(t, true, 0.0f, {});
}
void DoFocusStay(Transform* t, Callback<> onFocusReached) {
    Queue(t, true, 0.0f, std::move(onFocusReached));
}

}  // namespace CameraCallsExtensions
