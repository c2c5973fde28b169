#pragma once
// A shop of a ride zone: customers at the head of its queue take one product each from
// its shelf and pay into its pile; the character keeps the shelf filled.

#include "park/Gameplay/VisitingPoint.h"

class GameObject;
class ProductStorage;

class ShopHandler : public VisitingPoint {
public:
    // [settings]
    Ref<GameObject> stockParent;  // the stock display, shown while the shop is open

    Ref<ProductStorage> productStorage;  // the first on the shop's object or below it

    void UpdateAccordingToLevel() override;
    int SavedCashValue() const;
    void SetSavedCashValue(int value);

protected:
    void Awake() override;
    void Start() override;
    void UpdateSavedCashValue(int total) override { SetSavedCashValue(total); }
};
