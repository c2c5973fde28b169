#pragma once
// A park scene for the product tests: the flight service, the product settings with a
// counted item template, and builders for stacks and storages.

#include <string>

#include "engine/Engine.h"
#include "foundation/AddOns/MovementHandler.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"
#include "tests/park/ParkFixture.h"

class ProductionFixture : public ParkFixture {
protected:
    static constexpr float kHeightGap = 0.4f;

    void SetUp() override {
        ParkFixture::SetUp();
        BuildScope scope;
        flights = GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
        flights->linearCurve = AnimationCurve::Linear(0, 0, 1, 1);
        products = GameObject::Create("ProductionManager")->AddComponent<ProductionManager>();
        products->moveTime = 0.2f;
        products->triggerStayIterationTime = 0.375f;
        ProductionItemTypeInfo info;
        info.heightGap = kHeightGap;
        info.needIK = true;
        info.itemPrefab = Prefab("Package", [this] {
            ++itemsMade;
            return GameObject::Create("Package");
        });
        products->productionItemInfos.push_back(std::move(info));
    }

    // A stack on its own object (or on the given one), holder and container below it.
    StackHandler* Stack(const std::string& name, int capacity, PlayerType type = PlayerType::AI,
                        GameObject* on = nullptr, Vector3 at = {}) {
        BuildScope scope;
        GameObject* go = on ? on : GameObject::Create(name);
        if (!on) go->transform()->SetPosition(at);
        GameObject* holder = GameObject::Create("Holder", go->transform());
        holder->transform()->SetLocalPosition({0, 1, 0.5f});
        // The items' sway is measured from the container, which stands under the holder.
        GameObject* container = GameObject::Create("Container", go->transform());
        container->transform()->SetLocalPosition({0, 0, 0.5f});
        auto* s = go->AddComponent<StackHandler>();
        s->stackCapacity = capacity;
        s->stackGap = 0.05f;
        s->stackHolder = holder->transform();
        s->stackContainer = container->transform();
        s->playerType = type;
        return s;
    }

    // A shelf with a trigger box; slots one above the other.
    ProductStorage* Storage(const std::string& name, int capacity, MovementCategory category, Vector3 at = {},
                            int slots = 4) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        box->SetCenter({0, 1, 0});
        GameObject* container = GameObject::Create("Shelf", go->transform());
        auto* s = go->AddComponent<ProductStorage>();
        s->capacity = capacity;
        s->maxAllowedCapacity = true;
        s->movementCategory = category;
        s->storageContainer = container->transform();
        for (int i = 0; i < slots; ++i)
            s->itemPositionInfos.push_back({{0, 0.3f * static_cast<float>(i), 0}, Vector3::one() * 0.8f, {}});
        return s;
    }

    // Fills a storage with pooled items at its slots.
    void Fill(ProductStorage* s, int n) {
        for (int i = 0; i < n; ++i) {
            ProductionItem item = ProductionManager::GetPoolObject(ProductionItemType::Package);
            item.itemObject->SetParent(s->storageContainer.Get(), false);
            item.itemObject->SetLocalPosition(s->GetLatestPositionInfo().localPosition);
            s->AddItem(item);
        }
    }

    // Hands n items straight onto a stack (in flight until they land).
    void Give(StackHandler* s, int n) {
        for (int i = 0; i < n; ++i)
            s->AddItemInStack(ProductionManager::GetPoolObject(ProductionItemType::Package), false, nullptr);
    }

    int Pooled() const { return products->pooledCount(ProductionItemType::Package); }

    MovementHandler* flights = nullptr;
    ProductionManager* products = nullptr;
    int itemsMade = 0;
};
