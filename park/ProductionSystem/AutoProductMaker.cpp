/*
 * Counts up to 1, places a pooled item in the storage's next slot and grows it there, then counts
 * again. Update does the counting and calls ProduceItem, which stores the item through
 * PlaceNewItem at scale zero; the end of the growth clears _newItem and the progress. A cycle thus
 * takes about productionTimer plus scaleUpTime, for example 1 + 0.5 = 1.5 seconds.
 */
#include "park/ProductionSystem/AutoProductMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Debugger.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/ProductionManager.h"

void AutoProductMaker::Awake() {
    productMakerType = ProductMakerType::AutoMaker;
    _newItem = {};
    canProduce = startProductionOnAwake;
    _hasStorage = FindStorage(" Auto Product maker has No storage");
}

void AutoProductMaker::Update() {
    ProductStorage* storage = productStorage.Get();
    if (!_hasStorage || !canProduce || !storage || !storage->HasCapacity()) return;
    if (productionTimerT < 1.0f)
        productionTimerT += Time::deltaTime() / productionTimer;
    else
        ProduceItem();
}

ProductionItem AutoProductMaker::PlaceNewItem() {
    ProductStorage* storage = productStorage.Get();
    ProductionItem item = ProductionManager::GetPoolObject(productionItemType);
    Transform* t = item.itemObject.Get();
    if (!t) return item;
    // Read before AddItem, because the slot is chosen by the item count and would afterwards be
    // the following one.
    const PositionInfo slot = storage->GetLatestPositionInfo();
    t->SetParent(storage->storageContainer.Get(), false);
    t->SetLocalPosition(slot.localPosition);
    t->SetLocalRotation(slot.localRotation);
    storage->AddItem(item);
    ++_produced;
    return item;
}

void AutoProductMaker::ProduceItem() {
    if (!productStorage) {
        AddOns::Debugger::LogError("Trying to produce an item while not having a storage");
        return;
    }
    // Update calls this on every frame once the progress is full, so a growing item must block the
    // next. If the pool gives no object, _newItem stays empty and a later frame tries again.
    if (!_newItem.IsEmpty()) return;
    const Vector3 full = productStorage->GetLatestPositionInfo().localScale;
    _newItem = PlaceNewItem();
    Transform* t = _newItem.itemObject.Get();
    if (!t) return;
    t->SetLocalScale(Vector3::zero());
    Tweens::Scale(t, full, scaleUpTime).OnComplete([self = Ref<AutoProductMaker>(this)] {
        if (AutoProductMaker* m = self.Get()) {
            m->_newItem = {};
            m->productionTimerT = 0.0f;
        }
    });
}

void AutoProductMaker::DirectProduceItem() {
    if (!productStorage) {
        AddOns::Debugger::LogError("Trying to produce an item while not having a storage");
        return;
    }
    ProductionItem item = PlaceNewItem();
    if (Transform* t = item.itemObject.Get()) t->SetLocalScale(Vector3::one());
    _newItem = {};
}
