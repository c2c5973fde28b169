#include "race/UI/UIManager.h"

#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Prefs.h"

Ref<UIManager> UIManager::Instance;
bool UIManager::SoundAllowed = true;
bool UIManager::HapticsAllowed = true;
bool UIManager::DisplayingSplashScreen = false;

namespace {
StaticReset resetUIManager([] {
    UIManager::SoundAllowed = true;
    UIManager::HapticsAllowed = true;
    UIManager::DisplayingSplashScreen = false;
});
}  // namespace

void UIManager::Awake() {
    Instance = this;
}

std::string UIManager::RandomPlayerName() {
    const auto& names = AddOns::Prefs::RandomPlayerNames();
    return std::string(names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))]);
}
