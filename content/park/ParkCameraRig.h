#pragma once
// The park's camera rig as the scene holds it: the camera manager with the main camera
// and its brain, the control point, the six views of the character and the two transition
// cameras, each a three-ring orbit with a shake on its middle ring.

class CameraManager;
class Transform;

namespace ParkCameraRig {

// Builds the rig following player (opens its own build scope).
CameraManager* Build(Transform* player);

}  // namespace ParkCameraRig
