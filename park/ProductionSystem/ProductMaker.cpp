/*
 * Settles which storage a maker fills: one already set wins, otherwise the first found on the
 * parent or below it is kept in productStorage.
 */
#include "park/ProductionSystem/ProductMaker.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Debugger.h"
#include "park/ProductionSystem/ProductStorage.h"

using AddOns::Debugger;

bool ProductMaker::FindStorage(const char* missingText) {
    if (productStorage) return true;
    Transform* parent = transform()->parent();
    if (!parent) {
        Debugger::LogError("CRITICAL: " + gameObject()->name + " has no parent to find its storage on");
        return false;
    }
    // Searching from the parent lets the storage be a sibling of the maker. Several storages give
    // only a warning, and the first is used.
    std::vector<ProductStorage*> found = parent->gameObject()->GetComponentsInChildren<ProductStorage>(true);
    if (found.empty()) {
        Debugger::LogError("CRITICAL: " + gameObject()->name + missingText);
        return false;
    }
    if (found.size() > 1) Debugger::LogWarning(parent->gameObject()->name + " has more than one storage");
    productStorage = found.front();
    return true;
}
