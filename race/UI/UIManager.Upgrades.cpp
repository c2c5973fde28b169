// The race controller's vehicle-upgrade panel: three random upgradable vehicles with their
// stars and prices, bought with race cash or for a rewarded ad; a bought entry shrinks, is
// refilled with another vehicle and grows back. And the player's colour by a scene button.

#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/UIManager.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;
using VantrelMonetization::EventsTracking::EventsTracker;
using VantrelMonetization::EventsTracking::GameItemPurchaseSources;
using VantrelMonetization::EventsTracking::PurchasableGameItemType;

namespace {
// The purchase's beat: the stars fill, the entry waits, shrinks, is refilled and grows back.
constexpr float kStarFillTime = 0.25f;
// Equal to kStarFillTime, so the shrink starts just as the last star has finished filling; a
// shorter delay would shrink the entry while its star still moves.
constexpr float kShrinkDelay = 0.25f;
// Used for both the shrink and the growth: after a purchase the refill comes at 0.25 + 0.125 =
// 0.375 s and the entry is full size again at 0.5 s.
constexpr float kShrinkTime = 0.125f;

// The vehicle as saved (a copy: the live asset keeps the levels of the scene's start).
bool SavedVehicle(VehicleType type, Vehicle& out) {
    const Vehicle* vehicle = VehicleData::Live().Find(type);
    if (!vehicle) return false;
    out = *vehicle;
    out.GetCurrentLevel();
    return true;
}

// 0 stands for a vehicle the data does not hold. Upgradable(0) is false, so such a type is treated
// as having nothing to buy.
int SavedLevelOf(VehicleType type) {
    Vehicle v;
    return SavedVehicle(type, v) ? v.currentUpgradeLevel : 0;
}

bool Upgradable(int level) {
    return level >= 1 && level < Vehicle::kMaxUpgradeLevel;
}

void SetActive(const Ref<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

// Changes only whether the button takes presses; whether it is shown is left to ShowBuyOrAd.
void SetResponding(const Ref<GameObject>& go, bool value) {
    if (!go) return;
    if (Button* button = go->GetComponent<Button>()) button->interactable = value;
}

EventsTracker* Tracker() {
    return EventsTracker::Instance.Get();
}
}  // namespace

std::vector<VehicleType> UIManager::UpgradeCandidates() {
    std::vector<VehicleType> out;
    for (const Vehicle& entry : VehicleData::Live().vehicles) {
        // The two power-up vehicles are never offered here, whatever level is saved for them.
        if (entry.vehicleType == VehicleType::HoverBoard || entry.vehicleType == VehicleType::Sleigh) continue;
        if (Upgradable(Vehicle::SavedLevel(entry.vehicleType))) out.push_back(entry.vehicleType);
    }
    return out;
}

// Draws without repeats by taking each pick out of a working copy. A list shorter than count comes
// back whole and in its own order, so callers must go by the size of the result: 2 candidates for
// 3 entries give 2 vehicles.
std::vector<VehicleType> UIManager::GetUniqueAvailableVehicles(const std::vector<VehicleType>& list, int count) {
    if (static_cast<int>(list.size()) < count) {
        Debug::LogWarning("Requested more unique values than available.");
        return list;
    }
    std::vector<VehicleType> remaining = list;
    std::vector<VehicleType> out;
    for (int n = 0; n < count; ++n) {
        const int at = Random::Range(0, static_cast<int>(remaining.size()));
        out.push_back(remaining[static_cast<size_t>(at)]);
        remaining.erase(remaining.begin() + at);
    }
    return out;
}

// The table starts at level 1: the price for leaving level 1 is upgradePrices[0], for level 4
// upgradePrices[3]. A level the table does not cover costs 0, so a caller that spends money has to
// check the level as well as the price.
int UIManager::CalculateUpgradePrice(int ul) const {
    if (ul <= 0) Debug::LogWarning("ulUpgrade level cannot be less than or equal to 0");
    if (ul < 1 || ul > static_cast<int>(upgradePrices.size())) {
        Debug::LogWarning(text::Format("ulUpgrade level {0} is not defined in the price table", ul));
        return 0;
    }
    return upgradePrices[static_cast<size_t>(ul - 1)];
}

// Clears every star and then builds the picture from the level alone, so it can be called at any
// time, even during an earlier fill. Only the last star reached is animated over duration; those
// before it are set at once, and a duration of 0 draws everything immediately.
void UIManager::UpdateStar(const std::vector<Ref<Transform>>& starsArray, int upgradeLevel, float duration) {
    auto fillImage = [&](size_t index) -> Image* {
        if (index >= starsArray.size() || !starsArray[index]) {
            AddOns::Debugger::LogError(
                text::Format("Star {0} is not among the {1} stars of the entry", index, starsArray.size()));
            return nullptr;
        }
        Transform* star = starsArray[index].Get();
        if (star->childCount() < 2) {
            AddOns::Debugger::LogError(text::Format("Star {0} has no fill image", index));
            return nullptr;
        }
        return star->GetChild(1)->gameObject()->GetComponent<Image>();
    };
    for (size_t i = 0; i < starsArray.size(); ++i) {
        Transform* star = starsArray[i].Get();
        if (!star) continue;
        // Both children go dark here. Only child 1, the fill, is switched on again below, and only
        // for stars the level reaches.
        for (int c = 0; c < star->childCount() && c < 2; ++c)
            star->GetChild(c)->gameObject()->SetActive(false);
        if (Image* fill = star->childCount() >= 2 ? star->GetChild(1)->gameObject()->GetComponent<Image>() : nullptr) {
            // A fill still running from an earlier call would go on writing its amount over the
            // reset.
            Tweens::Kill(fill);
            fill->SetFillAmount(0.0f);
        }
    }
    auto fill = [&](size_t index, float amount, float time) {
        Image* image = fillImage(index);
        if (!image) return;
        image->gameObject()->SetActive(true);
        if (time > 0.0f)
            Tweens::Fill(image, amount, time);
        else
            image->SetFillAmount(amount);
    };
    // Level 1 is the base: each star stands for two levels above it, so level 2 shows half
    // a star and level 11 five.
    const int s = upgradeLevel < 12 ? upgradeLevel - 1 : upgradeLevel;
    if (s <= 0) return;
    if (s % 2 == 1) {
        const size_t half = static_cast<size_t>((s - 1) / 2);
        for (size_t j = 0; j < half; ++j)
            fill(j, 1.0f, 0.0f);
        // Level 4 gives s = 3 and half = 1: star 0 is full at once and star 1 fills to 0.5.
        fill(half, 0.5f, duration);
    } else {
        const size_t full = static_cast<size_t>(s / 2);
        for (size_t j = 0; j + 1 < full; ++j)
            fill(j, 1.0f, 0.0f);
        // Level 5 gives s = 4 and full = 2: star 0 is full at once and star 1 fills to 1. It grows
        // from 0, not from the half it showed at level 4, because of the reset above.
        fill(full - 1, 1.0f, duration);
    }
}

// Draws icon, price and stars from the saved level. It does not choose between the buy and the ad
// button, so ShowBuyOrAd has to follow whenever the vehicle or the cash may have changed.
void UIManager::DrawUpgradeEntry(size_t i, float starDuration) {
    if (i >= UpgradeButtons.size() || i >= upgradableVehicles.size()) return;
    const UpgradeButton& entry = UpgradeButtons[i];
    const VehicleType type = upgradableVehicles[i];
    const size_t icon = static_cast<size_t>(type);
    if (entry.buttonIcon) entry.buttonIcon->sprite = icon < vehicleUiIcons.size() ? vehicleUiIcons[icon] : "";
    const int level = SavedLevelOf(type);
    if (entry.priceText) entry.priceText->SetText(text::Format("{0}", CalculateUpgradePrice(level)));
    UpdateStar(entry.startImages, level, starDuration);
}

void UIManager::ShowBuyOrAd(size_t i) {
    if (i >= UpgradeButtons.size() || i >= upgradableVehicles.size()) return;
    // Decided from the price itself, not from what the price label happens to read.
    const bool affordable = Prefs::UserCash() >= CalculateUpgradePrice(SavedLevelOf(upgradableVehicles[i]));
    SetActive(UpgradeButtons[i].buyButton, affordable);
    SetActive(UpgradeButtons[i].adWatchButton, !affordable);
}

// Both buttons are set together because the refill may swap which of the two is shown.
void UIManager::SetUpgradeEntryResponding(size_t i, bool value) {
    if (i >= UpgradeButtons.size()) return;
    SetResponding(UpgradeButtons[i].buyButton, value);
    SetResponding(UpgradeButtons[i].adWatchButton, value);
}

void UIManager::HideUpgradesPanel() {
    SetActive(upgradeVehicles, false);
}

void UIManager::SetupUpgradesPanel() {
    std::vector<VehicleType> candidates = UpgradeCandidates();
    // From here on entry i shows upgradableVehicles[i]; the drawing, buying and refilling code all
    // rely on the two sharing an index.
    upgradableVehicles = GetUniqueAvailableVehicles(candidates, static_cast<int>(UpgradeButtons.size()));
    for (size_t i = 0; i < UpgradeButtons.size(); ++i) {
        SetActive(UpgradeButtons[i].mainButton, i < upgradableVehicles.size());
        DrawUpgradeEntry(i, 0.0f);
        ShowBuyOrAd(i);
    }
    if (candidates.empty() && upgradableVehicles.empty()) HideUpgradesPanel();
}

void UIManager::UpdateVehicleLevel(int i) {
    if (upgradableVehicles.empty()) {
        HideUpgradesPanel();
        return;
    }
    if (i < 0 || i >= static_cast<int>(upgradableVehicles.size())) {
        AddOns::Debugger::LogError(text::Format("No upgrade entry {0}", i));
        return;
    }
    Vehicle vehicle;
    if (!SavedVehicle(upgradableVehicles[static_cast<size_t>(i)], vehicle)) return;
    int level = vehicle.currentUpgradeLevel;
    const int price = CalculateUpgradePrice(level);
    // A level outside the price table has nothing to buy (its price reads 0).
    if (Upgradable(level) && Prefs::UserCash() >= price) {
        // The cash goes down before the reports, so the balance they read is the one left: with
        // 700 in cash and a price of 500, the tracker gets 500 spent and 200 remaining.
        AddAndUpdateCash(-price);
        const int stage = Prefs::CurrentLevelIndexPlaying();
        if (EventsTracker* tracker = Tracker()) {
            tracker->TrackSpendingTransaction(GameItemPurchaseSources::Cash, price, Prefs::UserCash(),
                                              PurchasableGameItemType::VehicleUpgrade, stage);
            // Reports the level bought from, since level is raised only afterwards.
            tracker->TrackGameItemPurchased(stage, PurchasableGameItemType::VehicleUpgrade,
                                            std::string(ToString(vehicle.vehicleType)), level, price,
                                            GameItemPurchaseSources::Cash);
        }
        level = std::min(level + 1, Vehicle::kMaxUpgradeLevel);
        vehicle.currentUpgradeLevel = level;
        vehicle.SaveLevel();
    }
    // Has to come before the replacement: the entry still shows the bought vehicle here, and its
    // new star fills before another vehicle takes its place.
    UpdateStar(UpgradeButtons[static_cast<size_t>(i)].startImages, level, kStarFillTime);
    ReplaceUpgradeEntryAnimated(i);
    UpdateLevelText();
}

void UIManager::UpdateVehicleLevelByAd(int i) {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads || !ads->RewardedAdAvailable()) return;
    // The ad answers later, so the callback holds a Ref and tests it instead of using a bare this.
    Ref<UIManager> self = this;
    ads->PlayRewardedAd(AdCallLocation::VehicleUpgrade, [self, i](bool granted) {
        if (granted && self) self->StartCoroutine(self->DelayVehicleUpgrade(i));
    });
}

Coroutine UIManager::DelayVehicleUpgrade(int i) {
    co_await WaitForSeconds(0.25f);
    // Checked after the wait, because a refill in the meantime may have shortened the list.
    if (i < 0 || i >= static_cast<int>(upgradableVehicles.size()) || static_cast<size_t>(i) >= UpgradeButtons.size())
        co_return;
    Vehicle vehicle;
    if (!SavedVehicle(upgradableVehicles[static_cast<size_t>(i)], vehicle)) co_return;
    // Read before UpgradeLevel so that the report carries the level upgraded from, as a cash
    // purchase does; the price reported is 0.
    const int level = vehicle.currentUpgradeLevel;
    if (!Upgradable(level)) co_return;
    vehicle.UpgradeLevel();
    if (EventsTracker* tracker = Tracker())
        tracker->TrackGameItemPurchased(Prefs::CurrentLevelIndexPlaying(), PurchasableGameItemType::VehicleUpgrade,
                                        std::string(ToString(vehicle.vehicleType)), level, 0,
                                        GameItemPurchaseSources::RewardedAd);
    UpdateStar(UpgradeButtons[static_cast<size_t>(i)].startImages, vehicle.currentUpgradeLevel, kStarFillTime);
    ReplaceUpgradeEntryAnimated(i);
}

void UIManager::ReplaceUpgradeEntryAnimated(int i) {
    const size_t index = static_cast<size_t>(i);
    // A negative i turns into a huge index in the cast and is turned away here too.
    if (index >= UpgradeButtons.size()) return;
    // Presses are refused until the refill is done, so the entry can't be bought again while it
    // still shows the old vehicle. They are accepted again as the growth starts, not when it ends.
    SetUpgradeEntryResponding(index, false);
    Ref<GameObject> entry = UpgradeButtons[index].mainButton;
    if (!entry) {
        UpdateUpgradesPanelSingleButton(i);
        SetUpgradeEntryResponding(index, true);
        return;
    }
    Ref<UIManager> self = this;
    Transform* t = entry->transform();
    // An earlier scale tween on this entry would pull against the new one.
    Tweens::Kill(t);
    Tweens::Scale(t, 0.0f, kShrinkTime).SetDelay(kShrinkDelay).OnComplete([self, entry, i, index] {
        if (!self || !entry) return;
        self->UpdateUpgradesPanelSingleButton(i);
        Tweens::Scale(entry->transform(), 1.0f, kShrinkTime);
        self->SetUpgradeEntryResponding(index, true);
    });
}

void UIManager::UpdateUpgradesPanelSingleButton(int btnId) {
    std::vector<VehicleType> candidates = UpgradeCandidates();
    if (candidates.empty()) {
        // With the list empty, a later call of UpdateVehicleLevel just hides the panel.
        upgradableVehicles.clear();
        HideUpgradesPanel();
        return;
    }
    const bool inRange = btnId >= 0 && btnId < static_cast<int>(upgradableVehicles.size());
    // With exactly as many candidates as entries the bought vehicle may come back.
    std::vector<VehicleType> remaining;
    // With A, B, C shown and A bought: candidates A to D leave only D to pick; candidates A, B, C
    // leave only A; candidates B, C leave nothing, so A keeps its place for now and is removed
    // below.
    for (VehicleType v : candidates) {
        const bool shown =
            std::find(upgradableVehicles.begin(), upgradableVehicles.end(), v) != upgradableVehicles.end();
        const bool keep = inRange && candidates.size() == upgradableVehicles.size() &&
                          v == upgradableVehicles[static_cast<size_t>(btnId)];
        if (!shown || keep) remaining.push_back(v);
    }
    if (inRange && !remaining.empty()) {
        upgradableVehicles[static_cast<size_t>(btnId)] = GetUniqueAvailableVehicles(remaining, 1).front();
        DrawUpgradeEntry(static_cast<size_t>(btnId), 0.0f);
    }
    // A vehicle at the top level has nothing left to buy: its entry goes (with no other
    // vehicle to take its place it would otherwise stay, priced 0), and the entries after
    // it move up so that entry i still shows vehicle i.
    const size_t before = upgradableVehicles.size();
    upgradableVehicles.erase(std::remove_if(upgradableVehicles.begin(), upgradableVehicles.end(),
                                            [](VehicleType v) { return !Upgradable(SavedLevelOf(v)); }),
                             upgradableVehicles.end());
    if (upgradableVehicles.size() != before)
        for (size_t i = 0; i < upgradableVehicles.size(); ++i)
            DrawUpgradeEntry(i, 0.0f);
    // Goes over all entries, not just the bought one: the cash spent may put another vehicle out
    // of reach, and a shorter list leaves the last entries without a vehicle.
    for (size_t i = 0; i < UpgradeButtons.size(); ++i) {
        SetActive(UpgradeButtons[i].mainButton, i < upgradableVehicles.size());
        ShowBuyOrAd(i);
    }
    if (upgradableVehicles.empty()) HideUpgradesPanel();
}

// The scene button's number is cast unchecked, so it has to be a valid MaterialType value.
void UIManager::ChangePlayerMaterial(int i) {
    if (VehicleController* player = VehicleController::PlayerController.Get())
        player->ChangeMaterial(static_cast<MaterialType>(i));
}
