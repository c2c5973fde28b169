/*
 * Holds the state and the public face of the analytics component. Game code reaches the live
 * object through Instance and calls a typed Track method, which fills an EventDictionary, often
 * with the shared counters, and passes it on to TrackEvent; level progression also uses an SDK
 * call of its own. SetSettings picks the back-ends and the log outputs, and since sdkType starts
 * as None, a back-end has to be picked before events go out. The cash and toggle values come from
 * PlayerPrefs, under keys that SetPrefs can change.
 */
#pragma once
// The one way the game reports analytics: named events with parameters, user properties
// and level progression, routed to ByteBrew, Firebase or both, with the counters that
// many events carry (play time, sessions, transactions, ads shown). Kept across scenes.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/AdCallLocation.h"
#include "monetization/AdsManagement/AdType.h"
#include "monetization/EventsTracking/AdsImpressionStatusType.h"
#include "monetization/EventsTracking/EventDictionary.h"
#include "monetization/EventsTracking/EventsTrackerSDKType.h"
#include "monetization/EventsTracking/GameEarningSource.h"
#include "monetization/EventsTracking/GameItemPurchaseSources.h"
#include "monetization/EventsTracking/LevelProgStatusType.h"
#include "monetization/EventsTracking/PurchasableGameItemCategory.h"
#include "monetization/EventsTracking/PurchasableGameItemType.h"
#include "monetization/EventsTracking/TutorialStepType.h"
#include "sdk/bytebrew/ByteBrew.h"

namespace VantrelMonetization::EventsTracking {

class EventsTracker : public Behaviour {
public:
    using SDKType = EventsTrackerSDKType;
    using ProgressionType = sdk::bytebrew::ByteBrewProgressionTypes;

    // Read as a set of bits, so one value can select both back-ends.
    SDKType sdkType = SDKType::None;
    bool showLogsOnEditor = false;
    bool showLogsOnDevice = false;
    bool showLogsOnAndroidToast = false;
    // The event log shows "adUnitId" as "***": always in the shipped build, so that a log
    // switched on there never carries an ad unit's id.
#ifdef VELKARO_RELEASE_BUILD
    bool maskAdUnitIdsInLog = true;
#else
    // Other builds log the id in full.
    bool maskAdUnitIdsInLog = false;
#endif
    // These are PlayerPrefs keys, not values; a sound, music or haptics toggle whose key is
    // missing is reported as on.
    std::string userCashPref = "UserCash";
    std::string soundSettingsPref = "SoundToggle";
    std::string musicSettingPref = "MusicToggle";
    std::string hapticSettingPref = "HapticsToggle";
    std::string userLevPref = "Level";

    static Ref<EventsTracker> Instance;

    // Starts from 0 in Awake and is not stored, unlike the total.
    int _sessionPlayTime = 0;
    int _sessionCount = 0;
    // Raised in AdShown and not saved, so it starts from 0 with each new tracker.
    int _adCount = 0;
    int _userTransactionCountSoFar = 0;
    // Whole seconds over all sessions; the revenue reports read it.
    static int _totalPlayTime;
    float _oneSecondTimer = 0.0f;
    // Indexed by the ad type's EnumIndex, which has to be checked against kAdTypeCount before each
    // access.
    std::array<int, kAdTypeCount> _adCountsPerType{};

    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const EventDictionary& parameters);

    void TrackTutorialStepStatus(TutorialStepType tutorialStepType, int stageID, int userLevel);
    void TrackGameItemPurchased(int stageID, PurchasableGameItemType purchasableGameItemType,
                                const std::string& itemName, int itemLevel, int itemCost,
                                GameItemPurchaseSources gameItemPurchaseSources);
    void TrackItemUnlocking(int stageID, PurchasableGameItemCategory upgradeType,
                            PurchasableGameItemType purchasableUpgrade, int upgradeLevel, int upgradeCost,
                            GameItemPurchaseSources gameItemPurchaseSources);
    // The balance is sent as given and the amount is not subtracted here, so the caller passes the
    // balance that is left after the spending.
    void TrackSpendingTransaction(GameItemPurchaseSources transactionSource, int amount, int currencyBalanceAfterSpent,
                                  PurchasableGameItemType purchasedGameItem, int stageId);
    void TrackEarningTransaction(GameItemPurchaseSources transactionSource, int amount, int currencyBalanceAfterEarning,
                                 GameEarningSource gameEarningSource, int stageId);
    void TrackTransaction(int stageId, int amount, GameItemPurchaseSources source, int currencyBalanceAfterTransaction,
                          bool spending, PurchasableGameItemType spentToBuyItem, GameEarningSource earningSource);
    void TrackAdImpressionStatus(AdsImpressionStatusType status, AdType adType, AdCallLocation location, double revenue,
                                 const std::string& network, const std::string& adUnitId);
    void AdShown(AdType adType, AdCallLocation location, const std::string& adUnitId, const std::string& networkName);
    // Throws ArgumentOutOfRangeException ("levelProgStatusType") for a value it does not list.
    void TrackLevelProgressionStatus(LevelProgStatusType levelProgStatusType, int stage, const std::string& itemUsed,
                                     const std::string& itemUsedCost, const std::string& environment);
    // Sends just the progression event; TrackLevelProgressionStatus calls it and then adds the
    // custom event with the level's details.
    void TrackLevelProgression(ProgressionType type, int stage, int levNum, const std::string& environment);
    void TrackSettingChanges(int stageId);

    // The value is sent as its text, so 12 arrives as "12". Unlike TrackEvent, this does not test
    // readiness, so the back-ends have to be up before the call.
    void SetUserProperty(const std::string& key, const EventValue& value);
    void SetSettings(SDKType eventsSdkType, bool logsOnEditor, bool logsOnDevice, bool logsOnAndroidToast);
    // All five keys are strings, so two given in the wrong order still compile and make the events
    // report the wrong setting. Sound comes before music here.
    void SetPrefs(const std::string& cashPref, const std::string& soundPref, const std::string& musicPref,
                  const std::string& hapticPref, const std::string& levPref);

    // Looks at the selection alone; whether the SDK is ready is a separate test made before an
    // event is sent.
    bool LogOnByteBrew() const {
        return HasBit(sdkType, SDKType::ByteBrew);
    }
    bool LogOnGoogleAnalytics() const {
        return HasBit(sdkType, SDKType::GoogleAnalytics);
    }
    static std::string InstallSource();
    int UserCash() const;
    // Each read also writes "UserLevel (v): {0}" to the engine log.
    int UserLevel() const;
    // Asks ByteBrew to initialize again, without restarting the routine that sets the user
    // properties.
    void CallInitializations();

    // The tracker's own log, behind its three switches.
    void DebugLog(const std::string& message) const;
    void DebugLogError(const std::string& message) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Coroutine AdsInitializationRoutine();
    void Route(const std::string& eventName, const EventDictionary* parameters);
    void LogSent(SDKType backEnd, const std::string& eventName, const EventDictionary* parameters) const;
    void LogDeviceLine(const std::string& line) const;
    void SaveCounters() const;
    // Set in Awake for the object that becomes Instance; it keeps a duplicate from counting time
    // or saving.
    bool _liveInstance = false;
};

}  // namespace VantrelMonetization::EventsTracking
