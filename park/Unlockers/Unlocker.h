#pragma once
// An unlock pad: a canvas on the ground where a park item appears or is upgraded. It is a
// node of its ride zone's unlock graph, shown when the graph offers its next level (or at
// the park start when it was shown before), and paid by the character standing on it:
// cash flies from the character unit by unit out of the park wallet, or a rewarded ad is
// watched. A paid pad raises its item one level in the park record, lets the item's
// handler apply it, pops down and unlocks its graph node. The six kinds differ only in the
// record and the handler they use.

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/AddOns/Vector3Type.h"
#include "park/Data/ThemePark.h"
#include "park/Data/UnlockType.h"
#include "park/Triggers/ITriggerAble.h"
#include "park/Unlockers/LevelUpSource.h"
#include "park/Unlockers/UnlockerSize.h"
#include "unlock_graph/Data/GTComponentNode.h"

class Animator;
class BoxCollider;
class GameObject;
class Image;
class RectTransform;
class Text;

class Unlocker : public ZEL::GT::GTComponentNode, public ITriggerAble {
public:
    // The canvas animator's triggers.
    static const int PopUp;
    static const int PopDown;

    // [settings]
    LevelUpSource unlockerSource = LevelUpSource::Ad;  // the first unlock (level 0 to 1)
    LevelUpSource upgraderSource = LevelUpSource::Ad;  // every later level
    Ref<Image> unlockFillImg;
    Ref<Text> priceText;
    Ref<Text> captionText;
    Ref<GameObject> priceDisplayer;
    Ref<GameObject> adDisplayer;
    Ref<GameObject> adIcon;
    Ref<RectTransform> loadingAdIconRT;  // turns while no rewarded ad is ready
    Ref<RectTransform> bgRT;
    Ref<Animator> unlockingCanvasAnimator;
    Ref<BoxCollider> boxCollider;
    UnlockerSize upgradeUnlockerSize;
    UnlockerSize ulockingUnlockerSize;
    float moveOnUnlockDuration = 0.0f;
    Vector3Type moveOnUnlockDir = Vector3Type::None;  // the push after a first unlock; None = none

    // [graph]
    void MakeUnlockable(int32_t level) override;

    // [trigger relay]
    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject* triggeredObject) override;
    void TriggerExit(GameObject* triggeredObject) override;

    virtual void BeVisible();
    virtual void UpgradeToNewLevel();
    // Writes the level and the paid amount into the kind's park record.
    virtual void ManageData();
    // Saved in the kind's park record.
    virtual bool isVisible() const;
    virtual void SetIsVisible(bool visible);

    // Operations the scene or the editor may bind.
    void DisableUnlocker();  // hide with the pop-down
    void ActivateUnlocker();
    void EnableBoxCollider();
    void SetUnlockerActivated();
    void UpdateNodeData();
    void ValidateCanvasReferences() {}
    void SaveAsUnlocker();
    void SaveAsUpgrader();

    // Read-outs for the HUD's tests and the scripted player.
    UnlockType unlockKind() const { return unlockType; }
    int32_t remainingAmount() const { return RemainingAmount(); }
    int32_t spent() const { return spentAmount; }
    int32_t total() const { return totalAmount; }
    uint8_t level() const { return currentLevel; }
    bool upgraded() const { return hasUpgraded; }
    bool adMode() const { return _showAdOnLevelUpgrade; }
    bool adAvailable() const { return _rewardedAdAvailable; }
    bool unlocking() const { return isUnlockingState; }
    float stayTimeForAd() const { return _stayTimeForAd; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int32_t RemainingAmount() const { return totalAmount - spentAmount; }

    // [the kinds] The kind's record in the live park record (null, logged, when the park
    // data lacks it), its maximum level, what else must hold for it to be shown, and how
    // its handler takes a level.
    virtual LevelUpData* Record() const = 0;
    virtual uint8_t MaximumLevel() const = 0;
    virtual bool ExtraVisibleCondition() const { return true; }
    virtual void ApplyLevel(uint8_t level) = 0;
    // Runs when a level has been bought, before the handler gets it.
    virtual void OnLevelBought() {}

    // The item's handler among the pad's ancestors, kept in slot (logged when there is none).
    template <class Handler>
    Handler* FindHandler(Ref<Handler>& slot, const char* handlerName);
    // The pad's entry (dataIndex) in one of the park record's lists, or null, logged.
    template <class Entry>
    LevelUpData* RecordIn(const SharedArray<Entry>& entries, LevelUpData Entry::*record) const;

    int32_t dataIndex = 0;
    int32_t totalAmount = 0;
    bool hasUpgraded = false;
    UnlockType unlockType = UnlockType::None;

private:
    friend struct UnlockerDataOrder;
    void OnDataUpdated();
    void UpdateData();
    bool CheckVisibleEligibility();
    void CompletePaidLevelUp();
    void UpdateCanvas();
    void UpdateFillAndPrice();
    void EvaluatePaymentMode();
    void SetPaymentMode(bool adMode);
    void DoFocus();
    void PopUpNow();
    void BeDisabled();
    void DropCash();
    void AdStay(float dt);
    void OnAdResult(bool granted);
    void DelayedUnlockNode();
    void ApplyLook(const UnlockerSize& look);
    void ApplyLevelLook();
    void SaveLook(UnlockerSize& look) const;
    void SetUnlockerDeactivated();
    void LogNoHandler(const char* handlerName) const;
    bool HasRecordEntry(size_t entries) const;  // logs the missing entry

    int32_t spentAmount = 0;
    uint8_t currentLevel = 0;
    float _currCashToSpend = 1.0f;
    float _dropIterationTimer = 0.0f;
    float _rewardedAdCheckTimer = -1.0f;
    bool _rewardedAdAvailable = false;
    bool _userIsInteracting = false;
    bool _showAdOnLevelUpgrade = false;
    bool _poppedUp = false;
    bool _adInvoked = false;
    float _stayTimeForAd = 1.5f;
    float _adStayTimer = 0.0f;
    bool isUnlockingState = false;
};

template <class Handler>
Handler* Unlocker::FindHandler(Ref<Handler>& slot, const char* handlerName) {
    slot = GetComponentInParent<Handler>(true);
    if (!slot.Get()) LogNoHandler(handlerName);
    return slot.Get();
}

template <class Entry>
LevelUpData* Unlocker::RecordIn(const SharedArray<Entry>& entries, LevelUpData Entry::*record) const {
    if (!HasRecordEntry(Length(entries))) return nullptr;
    return &((*entries)[static_cast<size_t>(dataIndex)].*record);
}
