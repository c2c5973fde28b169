#pragma once
// The park's goods: a product type and the scene object that carries it. An item with no
// object (or a destroyed one) is the empty item, the answer of every take that finds none.

#include <cstdint>

#include "engine/core/Ref.h"

class Transform;

enum class ProductionItemType : uint8_t { Package = 0 };

struct ProductionItem {
    ProductionItemType itemType = ProductionItemType::Package;
    Ref<Transform> itemObject;

    bool IsEmpty() const { return !itemObject; }
};

// The member name, for the log lines.
const char* ToString(ProductionItemType type);
