// The race controller's side of the panels and the coin flights.

#include "race/UI/UIManager.h"
#include "engine/core/StringFormat.h"
#include "race/UI/CurrencyCollector.h"

void UIManager::CashCollection(LevelupCashCollectionAction action) {
    switch (action) {
        case LevelupCashCollectionAction::Start:
            if (CashCollector) CashCollector->Collect();
            return;
        case LevelupCashCollectionAction::Collected:
            return;  // the level end (reload or park) is handled by the level-end panels
    }
    throw ArgumentOutOfRangeException("action", text::Format("{0}", static_cast<int>(action)));
}
