#include "race/Camera/CameraController.h"

Ref<CameraController> CameraController::inst;

void CameraController::Awake() {
    inst = this;
}
