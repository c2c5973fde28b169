#pragma once
// Fills its storage by itself while it may produce: each item counts up for
// productionTimer seconds, then grows in the storage's next slot over scaleUpTime
// seconds (it is on the shelf from the start of its growth). The warehouse maker may
// produce once any shop is open.

#include "park/ProductionSystem/ProductMaker.h"

class AutoProductMaker : public ProductMaker {
public:
    // [settings]
    float scaleUpTime = 0.5f;
    bool startProductionOnAwake = false;

    bool canProduce = false;

    void SetProductionTimer(float seconds) { productionTimer = seconds; }
    void ProduceItem();
    // The same without the growth.
    void DirectProduceItem();
    bool hasStorage() const { return _hasStorage; }
    bool isGrowing() const { return !_newItem.IsEmpty(); }
    // Items this maker has put on its shelf.
    int producedCount() const { return _produced; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The item in the storage's next slot, at scale 0, pushed onto the storage.
    ProductionItem PlaceNewItem();

    bool _hasStorage = false;
    ProductionItem _newItem;
    int _produced = 0;
};
