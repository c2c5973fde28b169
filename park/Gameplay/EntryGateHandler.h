#pragma once
// An entry gate of the park: customers line up in its queue and are let in one by one,
// each paying into the gate's pile, by the gate keeper or by the character standing on
// the processing spot. An open gate has its keeper at work from its first level.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "park/Triggers/ITriggerAble.h"

class CashContainerHandler;
class CustomerHandler;
class GameObject;
class Image;
class QueueSystem;
class Transform;

class EntryGateHandler : public Behaviour, public ITriggerAble {
public:
    // [settings]
    uint8_t dataIndex = 0;  // the gate's entry in the park record and the stats
    Ref<Transform> artTransform;
    Ref<Transform> aiTrans;  // the keeper's figure
    Ref<GameObject> playerProcessingSpot;
    Ref<GameObject> processingMark;
    Ref<Image> processingFill;

    Ref<QueueSystem> queueSystem;  // the first on the gate's object or below it
    uint8_t level = 0;
    uint8_t aiLevel = 0;

    bool IsUnlocked() const { return level != 0; }
    bool AiIsUnlocked() const { return aiLevel != 0; }
    void UpdateAccordingToLevel();
    void UpdateAIAccordingToLevel();
    void CustomerWaitingToEnter(CustomerHandler* customer);
    void ResetProcessTimer() { _processingTimer = _processTime; }
    int SavedCashValue() const;
    void SaveCashValue(int total);

    CustomerHandler* waitingCustomer() const;
    CashContainerHandler* cashContainer() const;
    bool playerInteracted() const { return _playerInteracted; }
    float processTime() const { return _processTime; }
    int cashPerCustomer() const { return _cashPerCustomer; }

    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject*) override {}
    void TriggerExit(GameObject* triggeredObject) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ProcessWaitingCustomer();

    Ref<CustomerHandler> _waitingCustomer;
    Ref<CashContainerHandler> _cashContainerHandler;
    float _processTime = 1.5f;
    float _processingTimer = 0.0f;
    int _cashPerCustomer = 0;
    bool _playerInteracted = false;
};
