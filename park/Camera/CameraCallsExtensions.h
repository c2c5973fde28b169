#pragma once
// The park's requests to fly the camera to a target (queued by the camera manager). A
// stay time of 0 takes the transition property's; DoFocusStay stays until told otherwise.

#include "engine/core/Event.h"

class Transform;

namespace CameraCallsExtensions {
void DoFocus(Transform* t);
void DoFocus(Transform* t, Callback<> onFocusReached);
void DoFocus(Transform* t, float stayTime);
void DoFocus(Transform* t, float stayTime, Callback<> onFocusReached);
void DoFocusStay(Transform* t);
void DoFocusStay(Transform* t, Callback<> onFocusReached);
}  // namespace CameraCallsExtensions
