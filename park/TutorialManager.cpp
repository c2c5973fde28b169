#include "park/TutorialManager.h"

#include <string>

#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"

Ref<TutorialManager> TutorialManager::Instance;
TutorialState TutorialManager::TutState = TutorialState::None;

namespace {
StaticReset resetTutorial([] {
    TutorialManager::Instance.Reset();
    TutorialManager::TutState = TutorialState::None;
});

const char* StateName(int n) {
    static const char* names[] = {"None",
                                  "PlayerMoved",
                                  "CashCollected",
                                  "FirstRideUnlocked",
                                  "FirstCustomerProcessed",
                                  "FirstRideCustomerProcessed"};
    return n >= 0 && n < 6 ? names[n] : "";
}
}  // namespace

void TutorialManager::Awake() {
    Instance = this;
    TutState = static_cast<TutorialState>(AddOns::Prefs::TutorialNode());
}

void TutorialManager::SwitchToNextNode() {
    const int n = AddOns::Prefs::TutorialNode() + 1;
    TutState = static_cast<TutorialState>(n);
    AddOns::Debugger::LogInfo(text::Format("Switching TO Node: {0} : {1}", n, std::string(StateName(n))));
    AddOns::Prefs::SetTutorialNode(n);
}
