/*
 * Selects the meta view's camera by rewriting the priorities of the whole list, so that one camera
 * stands above the rest. Start goes through the same switch as later requests.
 */
#include "park/Meta/MetaCameraManager.h"

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"

namespace {
constexpr int kLive = 20;
constexpr int kStandBy = 10;
}  // namespace

void MetaCameraManager::Start() {
    SwitchCamera(MetaCameras::Main);
}

void MetaCameraManager::SwitchCamera(MetaCameras metaCameraType) {
    const int index = static_cast<int>(metaCameraType);
    // Checked before any priority changes, so a refused request leaves the present camera and
    // currentCam as they were.
    if (index < 0 || index >= kMetaCameraCount || index >= static_cast<int>(cameras.size()) ||
        !cameras[static_cast<size_t>(index)]) {
        AddOns::Debugger::LogError(text::Format("Argument out of range: metaCameraType {0}", index));
        return;
    }
    for (size_t i = 0; i < cameras.size(); ++i)
        if (VirtualCameraBase* cam = cameras[i].Get()) cam->priority = static_cast<int>(i) == index ? kLive : kStandBy;
    currentCam = cameras[static_cast<size_t>(index)];
}
