#include "park/UI/HI_UIManager.h"

#include "engine/core/StaticReset.h"

bool HI_UIManager::isArcadeIdleGameplay = false;

namespace {
StaticReset resetParkFlag([] { HI_UIManager::isArcadeIdleGameplay = false; });
}  // namespace
