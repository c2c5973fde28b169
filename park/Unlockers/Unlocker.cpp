/*
 * Carries a pad from being offered to having its level bought. Its fields are a working copy of
 * the park record: UpdateData loads them, payment changes them, and ManageData writes the level
 * and paid amount back. An offer leads to BeVisible, which checks the pad and pops it up; the
 * trigger calls then take cash or play an ad, and both ways end in DelayedUnlockNode, which raises
 * the level, hides the pad and unlocks the graph node. At park start OnDataUpdated rebuilds the
 * same state from the record. Delayed steps are invoked by name, so Awake must have registered
 * them.
 */
#include "park/Unlockers/Unlocker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/HapticsManager.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"
#include "park/Camera/CameraCallsExtensions.h"
#include "park/Camera/CameraManager.h"
#include "park/CashSystem/CashManager.h"
#include "park/Data/DataManager.h"
#include "park/Player/PlayerController.h"
#include "park/UI/HI_UIManager.h"

using AddOns::Debugger;
using AddOns::Extensions;

const int Unlocker::PopUp = Animator::StringToHash("PopUp");
const int Unlocker::PopDown = Animator::StringToHash("PopDown");

namespace {
// A first unlock is shown soon after the graph offers it; an upgrade waits until the pad
// has popped down from the level just bought.
constexpr float kFirstUnlockDelay = 0.5f;
constexpr float kUpgradeDelay = 5.0f;
constexpr float kAdPollInterval = 5.0f;
// Must stay shorter than kUpgradeDelay: the deactivation that ends a pop-down would otherwise hide
// a pad that had just been offered again.
constexpr float kPopDownTime = 1.5f;
constexpr float kRewardDelay = 0.25f;
constexpr float kFillRunBackTime = 0.75f;
constexpr float kSpinnerSpeed = 150.0f;  // degrees per second
constexpr float kLeastFill = 0.03f;      // a started bar always shows
constexpr float kDropGrowth = 1.05f;     // each unit carries 5 % more than the last
constexpr int64_t kDropHaptic = 35;
constexpr const char* kDataUpdateKey = "Unlocker.DataUpdate";

const char* KindName(UnlockType t) {
    switch (t) {
        case UnlockType::None:
            return "None";
        case UnlockType::EntryGate:
            return "EntryGate";
        case UnlockType::GateKeeperAI:
            return "GateKeeperAI";
        case UnlockType::Shop:
            return "Shop";
        case UnlockType::Decor:
            return "Decor";
        case UnlockType::Ride:
            return "Ride";
        case UnlockType::RideBoy:
            return "RideBoy";
    }
    return "";
}

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

// The pads hear the park data's arrival through one handler, so that their order is the
// game's and not the scene's: every entry gate's pad first, then the keepers' pads, then
// the rest in the order they were enabled. A gate's level update puts its keeper to work
// at the gate's level; the keeper pad then gives the keeper its own saved level, which must
// be the one that stands.
struct UnlockerDataOrder {
    static std::vector<Ref<Unlocker>>& Pads() {
        static std::vector<Ref<Unlocker>> pads;
        return pads;
    }
    static int Rank(UnlockType t) {
        if (t == UnlockType::EntryGate) return 0;
        if (t == UnlockType::GateKeeperAI) return 1;
        return 2;
    }
    // Works on a copy of the list, because OnDataUpdated switches pads on and off, and their
    // OnEnable and OnDisable edit the list itself. The stable sort keeps the enabling order within
    // a rank: pads enabled as ride, keeper, shop, gate are run as gate, keeper, ride, shop.
    static void Dispatch() {
        std::vector<Ref<Unlocker>> pads = Pads();
        std::stable_sort(pads.begin(), pads.end(), [](const Ref<Unlocker>& a, const Ref<Unlocker>& b) {
            return Rank(a ? a->unlockType : UnlockType::None) < Rank(b ? b->unlockType : UnlockType::None);
        });
        for (const Ref<Unlocker>& pad : pads)
            if (Unlocker* u = pad.Get()) u->OnDataUpdated();
    }
    static void Add(Unlocker* pad) {
        Pads().emplace_back(pad);
        // The first pad registers the shared handler and later ones find it there; a second
        // registration would run every pad twice for one update.
        if (DataManager::onDataUpdated.CountOf(static_cast<Unlocker*>(nullptr), kDataUpdateKey) == 0)
            DataManager::onDataUpdated.Add(kDataUpdateKey, [] { Dispatch(); });
    }
    static void Remove(Unlocker* pad) {
        auto& pads = Pads();
        // Entries whose pad no longer exists are swept out as well, so the shared handler goes
        // once no live pad is left.
        std::erase_if(pads, [pad](const Ref<Unlocker>& p) { return !p || p.Get() == pad; });
        if (pads.empty()) DataManager::onDataUpdated.Remove(kDataUpdateKey);
    }
};

namespace {
StaticReset resetUnlockers([] { UnlockerDataOrder::Pads().clear(); });
}  // namespace

// [SECTION] lifecycle

void Unlocker::Awake() {
    RegisterInvokable("BeVisible", [this] { BeVisible(); });
    RegisterInvokable("DelayedUnlockNode", [this] { DelayedUnlockNode(); });
    RegisterInvokable("SetUnlockerDeactivated", [this] { SetUnlockerDeactivated(); });
    // The ad path ends in the same step as the cash path, but under its own name and with its own
    // delay.
    RegisterInvokable("RewardedUnlock", [this] { DelayedUnlockNode(); });
}

void Unlocker::LogNoHandler(const char* handlerName) const {
    AddOns::Debugger::LogError(GetName() + " has no " + handlerName + " among its ancestors");
}

// Valid indices run from 0 to entries - 1: with 4 entries, 3 passes while 4 and -1 are logged and
// refused. RecordIn relies on this before it indexes the list.
bool Unlocker::HasRecordEntry(size_t entries) const {
    if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < entries) return true;
    AddOns::Debugger::LogError(GetName() + ": the park record has no entry " + std::to_string(dataIndex));
    return false;
}

void Unlocker::OnEnable() {
    UnlockerDataOrder::Add(this);
    hasUpgraded = false;
    // Until the park data has arrived the saved flag must stay as it is, since OnDataUpdated reads
    // it to decide whether the pad is shown.
    if (DataManager::Updated) SetIsVisible(true);
}

void Unlocker::OnDisable() {
    UnlockerDataOrder::Remove(this);
}

// [SECTION] park data

void Unlocker::UpdateData() {
    const LevelUpData* r = Record();
    if (!r) return;
    spentAmount = r->spentAmountOnLevelUp;
    totalAmount = r->totalAmountToLevelUp;
    currentLevel = r->level;
    SetNodeLevel(currentLevel);
}

// The price is not written back: the pad only reads totalAmountToLevelUp and leaves its value to
// the price tables.
void Unlocker::ManageData() {
    LevelUpData* r = Record();
    if (!r) return;
    r->level = currentLevel;
    r->spentAmountOnLevelUp = spentAmount;
}

bool Unlocker::isVisible() const {
    const LevelUpData* r = Record();
    return r && r->isUnlockerVisible;
}

void Unlocker::SetIsVisible(bool visible) {
    if (LevelUpData* r = Record()) r->isUnlockerVisible = visible;
}

void Unlocker::OnDataUpdated() {
    // The price tables, read afresh at every start, decide how many levels the pad has.
    SetNumberOfLevels(MaximumLevel());
    UpdateData();
    // The whole price was paid but the level-up never ran (the game was closed while the
    // last bills flew): the level is bought, so it is completed now instead of leaving a
    // pad that can neither be paid nor shown again.
    if (Record() && currentLevel < MaximumLevel() && totalAmount > 0 && RemainingAmount() <= 0) CompletePaidLevelUp();
    // Runs for hidden pads too, because the item's handler needs its saved level at every start,
    // whether or not a pad is on offer.
    ApplyLevel(currentLevel);
    ApplyLevelLook();
    const bool shown = isVisible();
    gameObject()->SetActive(shown);
    if (shown && CheckVisibleEligibility()) UpdateCanvas();
}

// Does the bookkeeping of UpgradeToNewLevel without the push, the pop-down or the graph unlock.
// The handler is not told here; OnDataUpdated applies the new level right after. The closing
// UpdateData fetches the next level's price, against which the pad is then checked.
void Unlocker::CompletePaidLevelUp() {
    Debugger::LogInfo(text::Format("{0}: completing the paid level {1}", GetName(), currentLevel + 1));
    OnLevelBought();
    spentAmount = 0;
    currentLevel = static_cast<uint8_t>(currentLevel + 1);
    ManageData();
    DataManager::UpdatePricesAccToLevel();
    UpdateData();
}

// Not a plain query: on failure it also clears the saved flag and switches the pad off. A pad at
// its maximum level, with nothing left to pay, or whose kind forbids it fails, so callers must
// stop on false.
bool Unlocker::CheckVisibleEligibility() {
    if (Record() && currentLevel < MaximumLevel() && RemainingAmount() > 0 && ExtraVisibleCondition()) return true;
    Debugger::LogError("unlocker can't be visible");
    SetIsVisible(false);
    BeDisabled();
    return false;
}

// [SECTION] being offered and shown

void Unlocker::MakeUnlockable(int32_t level) {
    GTComponentNode::MakeUnlockable(level);
    // The base call has to come first, as it is given the offered level before IsUnlockable is
    // asked. At level 0 there is no earlier pop-down to wait for, hence the shorter delay.
    if (IsUnlockable()) Invoke("BeVisible", currentLevel == 0 ? kFirstUnlockDelay : kUpgradeDelay);
}

void Unlocker::BeVisible() {
    ApplyLevelLook();
    // Reopens payment: TriggerStay ignores the character from the moment a level is bought until
    // this flag is cleared. UpdateData below brings in the price of the new level, which the last
    // level-up did not load.
    hasUpgraded = false;
    _currCashToSpend = 1.0f;
    UpdateData();
    if (!CheckVisibleEligibility()) return;
    UpdateCanvas();
    DoFocus();
}

void Unlocker::DoFocus() {
    // Saved before the camera sets off, so the record already marks the pad as shown while the
    // flight is still under way.
    SetIsVisible(true);
    // Without a camera rig the focus never arrives; the pad must show all the same.
    if (gameObject()->activeSelf() || currentLevel > 0 || !CameraManager::instance) {
        PopUpNow();
        return;
    }
    // A new item's pad is shown to the player: the camera flies to it first.
    Ref<Unlocker> self(this);
    CameraCallsExtensions::DoFocus(transform(), Callback<>([self] {
                                       if (Unlocker* u = self.Get()) u->PopUpNow();
                                   }));
}

void Unlocker::PopUpNow() {
    gameObject()->SetActive(true);
    // The trigger is set once per showing; DisableUnlocker and BeDisabled clear the flag for the
    // next one.
    if (_poppedUp) return;
    _poppedUp = true;
    if (Animator* a = unlockingCanvasAnimator.Get()) a->SetTrigger(PopUp);
}

// The object has to stay active while the animation plays, so it is switched off, and its saved
// flag cleared, only after kPopDownTime.
void Unlocker::DisableUnlocker() {
    if (Animator* a = unlockingCanvasAnimator.Get()) a->SetTrigger(PopDown);
    _poppedUp = false;
    Invoke("SetUnlockerDeactivated", kPopDownTime);
}

void Unlocker::SetUnlockerDeactivated() {
    gameObject()->SetActive(false);
    SetIsVisible(false);
}

void Unlocker::BeDisabled() {
    _poppedUp = false;
    gameObject()->SetActive(false);
    SetIsVisible(false);
}

void Unlocker::ActivateUnlocker() {
    gameObject()->SetActive(true);
}

void Unlocker::SetUnlockerActivated() {
    gameObject()->SetActive(true);
}

void Unlocker::EnableBoxCollider() {
    if (BoxCollider* box = boxCollider.Get()) box->SetEnabled(true);
}

void Unlocker::UpdateNodeData() {
    SetNodeLevel(currentLevel);
}

// [SECTION] canvas

void Unlocker::UpdateFillAndPrice() {
    if (Image* fill = unlockFillImg.Get()) {
        float f =
            totalAmount > 0 ? 1.0f - static_cast<float>(RemainingAmount()) / static_cast<float>(totalAmount) : 0.0f;
        if (f > 0.0f && f < kLeastFill) f = kLeastFill;
        fill->SetFillAmount(f);
    }
    if (Text* price = priceText.Get()) {
        const int32_t left = RemainingAmount();
        price->SetText(left < 1000 ? text::Format("{0}", left)
                                   : text::Format("{0:F1}K", static_cast<double>(left) * 0.001));
    }
}

void Unlocker::UpdateCanvas() {
    UpdateFillAndPrice();
    if (Text* caption = captionText.Get()) caption->SetText(currentLevel == 0 ? "UNLOCK" : "UPGRADE");
    EvaluatePaymentMode();
}

void Unlocker::EvaluatePaymentMode() {
    // The mode is frozen while a character stands on the pad; otherwise a Dynamic pad could turn
    // to ads midway, as the payment itself drains the wallet.
    if (_userIsInteracting) return;
    // With Dynamic set for this step, 40 in the wallet and 100 left to pay, the pad plays an ad if
    // one is ready and takes cash if none is.
    const LevelUpSource step = currentLevel == 0 ? unlockerSource : upgraderSource;
    // Both sources count at every level: a pad with either one set to ads plays ads.
    const bool adMode =
        _rewardedAdAvailable && (unlockerSource == LevelUpSource::Ad || upgraderSource == LevelUpSource::Ad ||
                                 (step == LevelUpSource::Dynamic && DataManager::UserCash < RemainingAmount()));
    SetPaymentMode(adMode);
}

void Unlocker::SetPaymentMode(bool adMode) {
    // The bar is emptied only on the change from cash to ads, where it stops showing the paid
    // share and starts showing the time stood on the pad.
    const bool entering = adMode && !_showAdOnLevelUpgrade;
    _showAdOnLevelUpgrade = adMode;
    Show(adIcon, adMode && _rewardedAdAvailable);
    if (RectTransform* spinner = loadingAdIconRT.Get()) spinner->gameObject()->SetActive(false);
    Show(priceDisplayer, !adMode);
    Show(adDisplayer, adMode);
    _rewardedAdCheckTimer = -1.0f;
    if (entering)
        if (Image* fill = unlockFillImg.Get()) fill->SetFillAmount(0.0f);
}

void Unlocker::Update() {
    if (_rewardedAdCheckTimer < 0.0f) {
        _rewardedAdCheckTimer = kAdPollInterval;
        auto* ads = VantrelMonetization::AdsManagement::AdsManager::Instance.Get();
        _rewardedAdAvailable =
            VantrelMonetization::VT_Extensions::InternetAvailable() && ads && ads->RewardedAdAvailable();
        EvaluatePaymentMode();
    } else {
        _rewardedAdCheckTimer -= Time::deltaTime();
    }
    RectTransform* spinner = loadingAdIconRT.Get();
    if (_rewardedAdAvailable) {
        if (spinner) spinner->gameObject()->SetActive(false);
        Show(adIcon, _showAdOnLevelUpgrade);
    } else {
        if (spinner) {
            spinner->Rotate({0, 0, kSpinnerSpeed * Time::deltaTime()});
            spinner->gameObject()->SetActive(true);
        }
        Show(adIcon, false);
    }
}

// [SECTION] payment

void Unlocker::TriggerEnter(GameObject*) {
    _userIsInteracting = true;
    if (_showAdOnLevelUpgrade) {
        _adInvoked = false;
        _adStayTimer = _stayTimeForAd;
    }
    // Each visit starts again at one unit per drop, however large the drops had grown on the last
    // one.
    _currCashToSpend = 1.0f;
    const CashManager* cash = CashManager::Instance.Get();
    _dropIterationTimer = cash ? cash->animationDropDelay : 0.0f;
}

void Unlocker::TriggerStay(GameObject*) {
    // Keeps a character still standing on the pad from paying or starting another ad while the
    // bought level is being shown.
    if (hasUpgraded) return;
    const float dt = Time::fixedDeltaTime();
    if (_showAdOnLevelUpgrade) {
        AdStay(dt);
        return;
    }
    const CashManager* cash = CashManager::Instance.Get();
    if (RemainingAmount() > 0) {
        _dropIterationTimer -= dt;
        if (_dropIterationTimer <= 0.0f) {
            DropCash();
            _dropIterationTimer = cash ? cash->animationDropDelay : 0.0f;
        }
    }
    if (RemainingAmount() <= 0 && !isUnlockingState) {
        // The flag lets a single unlock be scheduled, although this runs on every step. The delay
        // is a bill's flight time, so the last bill lands before the pad pops down.
        isUnlockingState = true;
        Invoke("DelayedUnlockNode", cash ? cash->animationCashUnitMoveTime : 0.0f);
    }
    // Written on every cash step, so a part payment is kept in the record when the character walks
    // off, and a full one is there for OnDataUpdated to complete.
    ManageData();
}

void Unlocker::TriggerExit(GameObject*) {
    // Only the ad's standing time is lost on leaving; cash already paid stays paid. Once the ad
    // has been started the bar is left to OnAdResult.
    if (_showAdOnLevelUpgrade && !_adInvoked)
        if (Image* fill = unlockFillImg.Get()) Tweens::Fill(fill, 0.0f, kFillRunBackTime).SetTarget(fill);
    _userIsInteracting = false;
}

void Unlocker::DropCash() {
    if (DataManager::UserCash <= 0) return;
    CashManager* cash = CashManager::Instance.Get();
    Transform* player = PlayerController::playerTransform.Get();
    HapticsManager::PlayHaptics(HapticsType::Short, kDropHaptic);
    // The smallest of the three wins, so a drop neither overpays nor overdraws: 3 left to pay, a
    // unit of 5 and 10 in the wallet give 3. The unit is cut to a whole number, so its growth
    // shows late: the first 15 drops carry 1, and the 16th, at about 2.08, carries 2.
    const int32_t amount = std::min(
        {RemainingAmount(), static_cast<int32_t>(_currCashToSpend), static_cast<int32_t>(DataManager::UserCash)});
    // Counted as the bill leaves, not as it lands; the shown price follows when the flight ends,
    // or at once when there is no bill to fly.
    spentAmount += amount;
    if (HI_UIManager* hud = HI_UIManager::inst.Get())
        hud->AddUpdate_CashCount(-amount);
    else
        DataManager::UserCash -= amount;
    _currCashToSpend *= kDropGrowth;
    Transform* bill = cash ? cash->PooledCashObject() : nullptr;
    if (!bill) {
        UpdateFillAndPrice();
        return;
    }
    if (player) bill->SetPosition(player->position());
    Ref<Unlocker> self(this);
    Ref<Transform> flying(bill);
    Extensions::BezierMove(
        bill, transform()->position(), transform(), cash->animationCashUnitMoveTime, 0.0f,
        [self, flying] {
            CashManager* c = CashManager::Instance.Get();
            if (Transform* t = flying.Get(); t && c) c->SetPooledCashObject(t);
            // The bill goes back to the pool even if the pad is gone. A paid amount of zero means
            // the level-up has already run, so the old price is not drawn again.
            if (Unlocker* u = self.Get(); u && u->spentAmount > 0) u->UpdateFillAndPrice();
        },
        false, static_cast<float>(cash->animationCashUnitMoveHeight.Random()));
}

void Unlocker::AdStay(float dt) {
    if (_adInvoked) return;
    _adStayTimer -= dt;
    // With 1.5 seconds to stand, 0.6 seconds on the pad leave 0.9 on the timer and fill the bar to
    // 0.4.
    const float f = 1.0f - _adStayTimer / _stayTimeForAd;
    if (Image* fill = unlockFillImg.Get()) fill->SetFillAmount(f);
    if (f < 1.0f) return;
    if (!_showAdOnLevelUpgrade) Debugger::LogError("Show ad was not allowed, still Ad is being invoked");
    // Set before the ad is asked for, so that later steps of the same stay cannot start a second
    // one.
    _adInvoked = true;
    auto* ads = VantrelMonetization::AdsManagement::AdsManager::Instance.Get();
    if (!ads) {
        Debugger::LogError(GetName() + ": no ad controller to play the rewarded ad");
        OnAdResult(false);
        return;
    }
    // The answer may come after the pad is gone.
    Ref<Unlocker> self(this);
    ads->PlayRewardedAd(VantrelMonetization::EventsTracking::AdCallLocation::Unlocker, [self](bool granted) {
        if (Unlocker* u = self.Get()) u->OnAdResult(granted);
    });
}

// A granted ad buys the whole level, whatever cash was already paid towards it. After a refusal
// _adInvoked stays set, so the character has to step off and on again for another try.
void Unlocker::OnAdResult(bool granted) {
    if (granted) {
        Invoke("RewardedUnlock", kRewardDelay);
        return;
    }
    if (Image* fill = unlockFillImg.Get()) fill->SetFillAmount(0.0f);
}

// [SECTION] level-up

void Unlocker::DelayedUnlockNode() {
    // The level is raised before the node is unlocked, so that an offer the graph makes in answer
    // finds the new level and picks the upgrade delay.
    UpgradeToNewLevel();
    UnlockNode();
    isUnlockingState = false;
}

void Unlocker::UpgradeToNewLevel() {
    hasUpgraded = true;
    if (currentLevel > 0) {
        Debugger::LogInfo(text::Format("STUB: sending Upgrade events : Type: {0}", std::string(KindName(unlockType))));
    } else if (moveOnUnlockDir != Vector3Type::None) {
        PlayerController::ForceMove(moveOnUnlockDuration, Extensions::V3TypeToVector3(moveOnUnlockDir));
    }
    // The kind's hook runs while the old level still stands, both here and in CompletePaidLevelUp.
    OnLevelBought();
    spentAmount = 0;
    currentLevel = static_cast<uint8_t>(currentLevel + 1);
    ApplyLevel(currentLevel);
    // The record must hold the new level and a paid amount of zero before the prices are worked
    // out by level.
    ManageData();
    DisableUnlocker();
    DataManager::UpdatePricesAccToLevel();
}

// [SECTION] looks

void Unlocker::ApplyLevelLook() {
    ApplyLook(currentLevel == 0 ? ulockingUnlockerSize : upgradeUnlockerSize);
}

void Unlocker::ApplyLook(const UnlockerSize& look) {
    Transform* t = transform();
    // The pad keeps its own height: a saved look has a y, but only x and z are taken from it.
    const Vector3 at = t->localPosition();
    t->SetLocalPosition({look.position.x, at.y, look.position.z});
    t->SetLocalEulerAngles({0, look.rotationY, 0});
    // The background's width is stored with its sign turned: a width of 2 becomes a size delta of
    // -2, and SaveLook turns it back. The two must change together.
    if (RectTransform* bg = bgRT.Get()) bg->SetSizeDelta({-look.width, look.height});
    if (BoxCollider* box = boxCollider.Get()) {
        box->SetSize(look.colliderSize);
        box->SetCenter(look.colliderCenter);
    }
}

// The reverse of ApplyLook. Without a background or a collider, those parts of the look keep their
// earlier values.
void Unlocker::SaveLook(UnlockerSize& look) const {
    const Transform* t = transform();
    look.position = t->localPosition();
    look.rotationY = t->localEulerAngles().y;
    if (const RectTransform* bg = bgRT.Get()) {
        look.width = -bg->sizeDelta().x;
        look.height = bg->sizeDelta().y;
    }
    if (const BoxCollider* box = boxCollider.Get()) {
        look.colliderSize = box->size();
        look.colliderCenter = box->center();
    }
}

void Unlocker::SaveAsUnlocker() {
    SaveLook(ulockingUnlockerSize);
}

void Unlocker::SaveAsUpgrader() {
    SaveLook(upgradeUnlockerSize);
}
