// The typed events of the tracker: their names, parameters and order.

#include "monetization/EventsTracking/EventsTracker.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/ModeState.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "monetization/VT_Extensions.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization::EventsTracking {

using AddOns::Prefs;
using V = VT_Extensions;

namespace {
// Settings toggles pressed while a scene is still coming up are its own start-up, not the player.
constexpr float kSettingsEventDelayAfterLoad = 2.0f;
// A rewarded ad pays for the item: any cost given with it is a caller mistake.
constexpr const char* kRewardedCostError = "no need to spend coins if user watching rewarded ad";
}  // namespace

// The two unnamed arguments are not used: the level and the stage come from ModeState, so what a
// caller passes for them has no effect on the event.
void EventsTracker::TrackTutorialStepStatus(TutorialStepType tutorialStepType, int, int) {
    EventDictionary p;
    p.Set("level", ModeState::currentPlayerLevel);
    p.Set("currencyBalanceCash", UserCash());
    p.Set("playtime", _totalPlayTime);
    p.Set("stageID", ModeState::currentDisplayLevel);
    p.Set("stepID", V::EnumIndex(tutorialStepType));
    p.Set("stepName", V::FirstLetterSmall(ToString(tutorialStepType)));
    TrackEvent("tutorialInProgress", p);
}

void EventsTracker::TrackGameItemPurchased(int stageID, PurchasableGameItemType purchasableGameItemType,
                                           const std::string& itemName, int itemLevel, int itemCost,
                                           GameItemPurchaseSources gameItemPurchaseSources) {
    // The cost is corrected rather than the event dropped: a call with cost 500 and RewardedAd
    // logs the error and still sends "itemPurchased" with itemCost 0.
    if (itemCost != 0 && gameItemPurchaseSources == GameItemPurchaseSources::RewardedAd) {
        DebugLogError(kRewardedCostError);
        itemCost = 0;
    }
    EventDictionary p;
    // Read straight from Prefs; UserLevel() gives the same number but writes to the engine log on
    // each call.
    p.Set("level", Prefs::UserLev());
    p.Set("stageID", stageID);
    p.Set("currencyBalanceCash", UserCash());
    p.Set("playtime", _totalPlayTime);
    p.Set("itemType", V::FirstLetterSmall(ToString(purchasableGameItemType)));
    p.Set("itemID", itemName);
    p.Set("itemLevel", itemLevel);
    p.Set("itemSystem", V::FirstLetterSmall(ToString(gameItemPurchaseSources)));
    p.Set("itemCost", itemCost);
    TrackEvent("itemPurchased", p);
}

void EventsTracker::TrackItemUnlocking(int stageID, PurchasableGameItemCategory upgradeType,
                                       PurchasableGameItemType purchasableUpgrade, int upgradeLevel, int upgradeCost,
                                       GameItemPurchaseSources gameItemPurchaseSources) {
    // Same rule as for purchases. It has to run before the dictionary is filled, because Set
    // stores the cost as it is at that moment.
    if (upgradeCost != 0 && gameItemPurchaseSources == GameItemPurchaseSources::RewardedAd) {
        DebugLogError(kRewardedCostError);
        upgradeCost = 0;
    }
    EventDictionary p;
    p.Set("level", Prefs::UserLev());
    p.Set("stageID", stageID);
    p.Set("currencyBalanceCash", UserCash());
    p.Set("playtime", _totalPlayTime);
    p.Set("upgradeType", V::FirstLetterSmall(ToString(upgradeType)));
    p.Set("upgradeID", V::FirstLetterSmall(ToString(purchasableUpgrade)));
    p.Set("upgradeLevel", upgradeLevel);
    p.Set("upgradeSystem", V::FirstLetterSmall(ToString(gameItemPurchaseSources)));
    p.Set("upgradeCost", upgradeCost);
    TrackEvent("itemUnlocked", p);
}

void EventsTracker::TrackSpendingTransaction(GameItemPurchaseSources transactionSource, int amount,
                                             int currencyBalanceAfterSpent, PurchasableGameItemType purchasedGameItem,
                                             int stageId) {
    // TrackTransaction takes the stage first and the source third, unlike this method. Stage and
    // amount are both int, so swapping them would compile and report wrong numbers.
    TrackTransaction(stageId, amount, transactionSource, currencyBalanceAfterSpent, true, purchasedGameItem,
                     GameEarningSource::None);
}

void EventsTracker::TrackEarningTransaction(GameItemPurchaseSources transactionSource, int amount,
                                            int currencyBalanceAfterEarning, GameEarningSource gameEarningSource,
                                            int stageId) {
    // An earning has no bought item, so offerID carries the text of Undefined, just as
    // currencySource carries that of None for a spending.
    TrackTransaction(stageId, amount, transactionSource, currencyBalanceAfterEarning, false,
                     PurchasableGameItemType::Undefined, gameEarningSource);
}

void EventsTracker::TrackTransaction(int stageId, int amount, GameItemPurchaseSources source,
                                     int currencyBalanceAfterTransaction, bool spending,
                                     PurchasableGameItemType spentToBuyItem, GameEarningSource earningSource) {
    // Counted before the event is built, so the event includes itself: a saved count of 7 gives
    // transactionCount 8.
    ++_userTransactionCountSoFar;
    std::string currencyName = V::FirstLetterSmall(ToString(source));
    std::string status = spending ? "Sink" : "Source";
    EventDictionary p;
    p.Set("currencySpentID", V::EnumIndex(source));
    p.Set("currencySpentAmount", amount);
    p.Set("currencyName", currencyName);
    p.Set("offerID", V::FirstLetterSmall(ToString(spentToBuyItem)));
    p.Set("currencySource", V::FirstLetterSmall(ToString(earningSource)));
    // This key changes with the currency: the name "rewardedAd" gives "CurrencyBalanceRewardedAd".
    p.Set("CurrencyBalance" + V::FirstLetterCapital(currencyName), currencyBalanceAfterTransaction);
    p.Set("level", Prefs::UserLev());
    p.Set("stageID", stageId);
    p.Set("Playtime", _totalPlayTime);
    p.Set("transactionCount", _userTransactionCountSoFar);
    p.Set("transactionStatus", status);
    // Spending goes out as "transactionSink" and earning as "transactionSource".
    TrackEvent("transaction" + status, p);
}

// Each call counts one more ad, so calling this for an ad that is also reported as Complete with
// its id would count it twice.
void EventsTracker::AdShown(AdType adType, AdCallLocation location, const std::string& adUnitId,
                            const std::string& networkName) {
    EventDictionary p;
    p.Set("type", ToString(adType));
    p.Set("location", V::FirstLetterSmall(ToString(location)));
    p.Set("adUnitId", adUnitId);
    p.Set("network", networkName);
    ++_adCount;
    int slot = V::EnumIndex(adType);
    // The check keeps a type outside the array from writing past it; such an ad still counts in
    // _adCount.
    if (slot >= 0 && slot < kAdTypeCount) ++_adCountsPerType[static_cast<size_t>(slot)];
    TrackEvent("adShown", p);
}

void EventsTracker::TrackAdImpressionStatus(AdsImpressionStatusType status, AdType adType, AdCallLocation location,
                                            double revenue, const std::string& network, const std::string& adUnitId) {
    // Has to come before the dictionary is filled, so that the counts include the ad that just
    // finished: with 4 ads so far, a Complete reports adCount 5, while a Load at that moment would
    // report 4. With an empty id nothing is counted and "adShown" is not sent, but the impression
    // event still goes out.
    if (status == AdsImpressionStatusType::Complete) {
        if (!adUnitId.empty())
            AdShown(adType, location, adUnitId, network);
        else
            DebugLogError("Can't Log Ad Shown event as Ad unit is null ");
    }
    int slot = V::EnumIndex(adType);
    std::string statusName = ToString(status);
    EventDictionary p;
    p.Set("level", Prefs::UserLev());
    p.Set("currencyBalanceCash", UserCash());
    p.Set("playtime", _totalPlayTime);
    p.Set("revenue", revenue);
    p.Set("network", network);
    p.Set("location", V::FirstLetterSmall(ToString(location)));
    p.Set("adCount", _adCount);
    // Falls back to 0 for a type without a slot in the array.
    p.Set("adTypeCount", slot >= 0 && slot < kAdTypeCount ? _adCountsPerType[static_cast<size_t>(slot)] : 0);
    p.Set("type", V::FirstLetterSmall(ToString(adType)));
    p.Set("status", V::FirstLetterSmall(statusName));
    TrackEvent("adImpression" + V::FirstLetterCapital(statusName), p);
}

void EventsTracker::TrackLevelProgressionStatus(LevelProgStatusType levelProgStatusType, int stage,
                                                const std::string& itemUsed, const std::string& itemUsedCost,
                                                const std::string& environment) {
    // Checks the status before anything is logged or sent, so a refused value leaves no
    // half-reported level. A new status has to be listed here and, if it needs a progression
    // event, in the switch below as well.
    switch (levelProgStatusType) {
        case LevelProgStatusType::Start:
        case LevelProgStatusType::Win:
        case LevelProgStatusType::Failed:
        case LevelProgStatusType::Quit:
        case LevelProgStatusType::Retry:
            break;
        default:
            throw ArgumentOutOfRangeException("levelProgStatusType");
    }
    int level = UserLevel();
    switch (levelProgStatusType) {
        case LevelProgStatusType::Start:
            TrackLevelProgression(ProgressionType::Started, stage, level, environment);
            break;
        case LevelProgStatusType::Win:
            TrackLevelProgression(ProgressionType::Completed, stage, level, environment);
            break;
        case LevelProgStatusType::Failed:
            TrackLevelProgression(ProgressionType::Failed, stage, level, environment);
            break;
        case LevelProgStatusType::Retry:
            TrackLevelProgression(ProgressionType::Retry, stage, level, environment);
            break;
        // Quit has no progression event; it is reported just through the custom event at the end.
        case LevelProgStatusType::Quit:
            break;
    }
    std::string statusName = ToString(levelProgStatusType);
    EventDictionary p;
    p.Set("level", level);
    p.Set("stageID", stage);
    p.Set("currencyBalanceCash", UserCash());
    p.Set("playtimeTotal", _totalPlayTime);
    p.Set("playTimeSession", _sessionPlayTime);
    p.Set("sessionCount", _sessionCount);
    p.Set("levelType", environment);
    p.Set("totalLevelsTypePlayed", level);
    p.Set("itemUsed", itemUsed);
    p.Set("itemUsedCOST", itemUsedCost);
    p.Set("endReason", statusName);
    // Apart from Quit, this is the second event for the same status, after the progression call
    // above.
    TrackEvent("level" + statusName, p);
}

void EventsTracker::TrackLevelProgression(ProgressionType type, int stage, int levNum, const std::string& environment) {
    // The table is indexed by the SDK enum's number, so its order must follow that enum. A number
    // past the end goes as digits, for example 4 as "4". The name is for Firebase alone; ByteBrew
    // gets the enum value.
    static const char* names[] = {"Started", "Completed", "Failed", "Retry"};
    int t = static_cast<int>(type);
    std::string typeName = t >= 0 && t < 4 ? names[t] : std::to_string(t);
    // The same back-end switches and readiness tests as every other event.
    if (LogOnByteBrew()) {
        if (!sdk::bytebrew::ByteBrew::IsByteBrewInitialized()) {
            DebugLogError("LogEvent: Byte Brew Not Initialized");
        } else {
            sdk::bytebrew::ByteBrew::NewProgressionEvent(type, environment, std::to_string(stage),
                                                         std::to_string(levNum));
        }
    }
    if (LogOnGoogleAnalytics()) {
        if (!AdsManagement::FirebaseManager::hasInitialized) {
            DebugLogError("LogEvent: Firebase Not Initialized");
        } else {
            EventDictionary p;
            p.Set("ProgType", typeName);
            p.Set("Environment", environment);
            p.Set("Stage", std::to_string(stage));
            p.Set("LevelNumber", std::to_string(levNum));
            std::vector<sdk::firebase::Parameter> params;
            // std::get throws for a value that is not text, so whatever is added to p above has to
            // be a string; both numbers therefore go through std::to_string.
            for (const auto& [k, v] : p)
                params.emplace_back(k, std::get<std::string>(v));
            sdk::firebase::FirebaseAnalytics::LogEvent("levelProgression", params);
            LogSent(SDKType::GoogleAnalytics, "levelProgression", &p);
        }
    }
}

void EventsTracker::TrackSettingChanges(int stageId) {
    // A call 1.9 s after the load is ignored, one at 2.0 s goes through.
    if (Time::timeSinceLevelLoad() < kSettingsEventDelayAfterLoad) return;
    // The toggles are read back from PlayerPrefs, so the new value has to be stored before this is
    // called. A toggle with no stored value reads as 1 and counts as "on"; a value other than 1 is
    // "off".
    auto onOff = [](const std::string& key) { return std::string(PlayerPrefs::GetInt(key, 1) == 1 ? "on" : "off"); };
    EventDictionary p;
    p.Set("level", Prefs::UserLev());
    p.Set("currencyBalanceCash", UserCash());
    p.Set("playtime", _totalPlayTime);
    p.Set("stageID", stageId);
    p.Set("music", onOff(musicSettingPref));
    p.Set("sounds", onOff(soundSettingsPref));
    p.Set("haptics", onOff(hapticSettingPref));
    TrackEvent("settingsChanged", p);
}

}  // namespace VantrelMonetization::EventsTracking
