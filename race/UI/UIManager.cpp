#include "race/UI/UIManager.h"

#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Prefs.h"
#include "race/UI/RaceSceneView.h"

Ref<UIManager> UIManager::Instance;

void UIManager::Awake() {
    Instance = this;
    RegisterInvokable("SwitchToArcadeIdleWithDelay", [this] { SwitchToArcadeIdleWithDelay(); });
    RaceSceneView::Register();
}

std::string UIManager::RandomPlayerName() {
    const auto& names = AddOns::Prefs::RandomPlayerNames();
    return std::string(names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))]);
}
