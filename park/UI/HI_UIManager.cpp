#include "park/UI/HI_UIManager.h"

#include "engine/core/StaticReset.h"

bool HI_UIManager::DisplayingSplashScreen = false;

namespace {
StaticReset resetParkHud([] { HI_UIManager::DisplayingSplashScreen = false; });
}  // namespace
