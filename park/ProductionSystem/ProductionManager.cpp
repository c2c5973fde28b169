/*
 * Serves per-type product settings and item pools through static calls that all resolve one scene
 * instance held in inst. Awake and ValidateReferences publish that instance and OnDestroy
 * withdraws it. Calls needing an entry go through Info, which finds the manager, then the index,
 * then checks it against the list; its callers turn a null into a neutral answer such as false, 0
 * or an empty item. A type's pool is built on its first use, so no pool exists until an item is
 * taken, returned or cleared.
 */
#include "park/ProductionSystem/ProductionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Debugger.h"

using AddOns::Debugger;

Ref<ProductionManager> ProductionManager::inst;

namespace {
StaticReset resetProductionManager([] { ProductionManager::inst.Reset(); });

// What a scene without a manager uses.
constexpr float kDefaultMoveTime = 3.0f;
constexpr float kDefaultIterationTime = 0.375f;
}  // namespace

const char* ToString(ProductionItemType type) {
    switch (type) {
        case ProductionItemType::Package:
            return "Package";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

void ProductionManager::Awake() {
    inst = this;
}

void ProductionManager::OnDestroy() {
    // If a second manager has since published itself, destroying the first must leave the second
    // in place.
    if (inst.Get() == this) inst.Reset();
}

void ProductionManager::ValidateReferences() {
    inst = this;
}

float ProductionManager::MoveTime() {
    const ProductionManager* m = inst.Get();
    return m ? m->moveTime : kDefaultMoveTime;
}

float ProductionManager::TriggerIterationTime() {
    const ProductionManager* m = inst.Get();
    return m ? m->triggerStayIterationTime : kDefaultIterationTime;
}

ProductionManager* ProductionManager::Manager(const char* operation) {
    ProductionManager* m = inst.Get();
    if (!m) Debugger::LogError(text::Format("No ProductionManager in the scene for {0}", std::string(operation)));
    return m;
}

uint8_t ProductionManager::GetProductionItemInfoIndex(ProductionItemType type) {
    const ProductionManager* m = inst.Get();
    // The result is a uint8_t, so the scan stops at 256 entries: index 256 would wrap round to 0.
    // With duplicate entries for a type the first one wins.
    if (m)
        for (size_t i = 0; i < m->productionItemInfos.size() && i < 256; ++i)
            if (m->productionItemInfos[i].productionItemType == type) return static_cast<uint8_t>(i);
    Debugger::LogError(text::Format("Item Height Gap was not found for {0}", std::string(ToString(type))));
    return 0;
}

ProductionItemTypeInfo* ProductionManager::Info(ProductionItemType type) {
    ProductionManager* m = Manager("the product settings");
    if (!m) return nullptr;
    // The lookup gives an existing index or 0, so the check below fails only for an empty list. A
    // type missing from a filled list therefore gets the settings of entry 0.
    const uint8_t i = GetProductionItemInfoIndex(type);
    // An index into no settings at all would read past the array.
    if (i >= m->productionItemInfos.size()) {
        Debugger::LogError("The ProductionManager has no product settings");
        return nullptr;
    }
    // Points into the vector, so it must not be kept across a change to the list.
    return &m->productionItemInfos[i];
}

bool ProductionManager::NeedIk(ProductionItemType type) {
    const ProductionItemTypeInfo* info = Info(type);
    return info && info->needIK;
}

float ProductionManager::HalfHeightGap(ProductionItemType type) {
    const ProductionItemTypeInfo* info = Info(type);
    // A heightGap of 0.5 gives 0.25.
    return info ? info->heightGap * 0.5f : 0.0f;
}

ProductionItem ProductionManager::GetPoolObject(ProductionItemType type) {
    ProductionItem item;
    item.itemType = type;
    ProductionItemTypeInfo* info = Info(type);
    // The item then carries its type but no object, so callers have to test itemObject.
    if (!info) return item;
    // Info has already proved that inst is set, which is why it can be dereferenced here
    // unchecked.
    if (!info->_poolMade) {
        info->_pooledItems = ObjectPool(info->itemPrefab, inst->transform());
        info->_poolMade = true;
    }
    if (GameObject* go = info->_pooledItems.Get(nullptr)) item.itemObject = go->transform();
    return item;
}

void ProductionManager::ReturnPoolObject(const ProductionItem& item) {
    Transform* t = item.itemObject.Get();
    if (!t) return;
    ProductionItemTypeInfo* info = Info(item.itemType);
    if (!info) return;
    // An item can come back before one was ever taken for its type, so this path must be able to
    // build the pool too.
    if (!info->_poolMade) {
        info->_pooledItems = ObjectPool(info->itemPrefab, inst->transform());
        info->_poolMade = true;
    }
    info->_pooledItems.Return(t->gameObject());
    t->SetLocalScale(Vector3::one());
}

void ProductionManager::ClearItemsPool(ProductionItemType type) {
    // The idle objects stay where they are; only the queue forgets them.
    if (ProductionItemTypeInfo* info = Info(type)) {
        info->_pooledItems = ObjectPool(info->itemPrefab, inst->transform());
        info->_poolMade = true;
    }
}

Transform* ProductionManager::InstantiateTheObject(const Prefab& prefab) {
    ProductionManager* m = Manager("a new item");
    if (!m) return nullptr;
    GameObject* go = Instantiate(prefab, m->transform());
    return go ? go->transform() : nullptr;
}

void ProductionManager::DestroyTheObject(GameObject* object) {
    if (object) Object::Destroy(object);
}

// Reads this manager's own list instead of going through Info, so an unknown type gives 0 without
// logging and a pool not yet made counts as 0.
int ProductionManager::pooledCount(ProductionItemType type) const {
    for (const ProductionItemTypeInfo& info : productionItemInfos)
        if (info.productionItemType == type) return info._poolMade ? info._pooledItems.idleCount() : 0;
    return 0;
}

int ProductionManager::createdCount(ProductionItemType type) const {
    for (const ProductionItemTypeInfo& info : productionItemInfos)
        if (info.productionItemType == type) return info._poolMade ? info._pooledItems.createdCount() : 0;
    return 0;
}
