// The race controller's side of the panels and the coin flights.

#include "race/UI/UIManager.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"
#include "race/UI/CurrencyCollector.h"

void UIManager::CashCollection(LevelupCashCollectionAction action) {
    switch (action) {
        case LevelupCashCollectionAction::Start:
            if (CashCollector) {
                CashCollector->Collect();
                return;
            }
            // Without the flight nothing would ever arrive, and the level would never end.
            AddOns::Debugger::LogWarning("No coin flight in the scene: the cash counts as arrived");
            EndOfLevel();
            return;
        case LevelupCashCollectionAction::Collected:
            EndOfLevel();
            return;
    }
    throw ArgumentOutOfRangeException("action", text::Format("{0}", static_cast<int>(action)));
}
