// The event tracker: routing by back-end and readiness, each typed event's name,
// parameters and order, the counters and their saving, and the start-up reports.

#include "tests/monetization/MonetizationFixture.h"

#include <regex>

#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "sdk/firebase/Firebase.h"

namespace {

using namespace vm::EventsTracking;
using nlohmann::json;
using Params = std::vector<std::pair<std::string, json>>;

// Drives the tracker on the virtual clock and reads back what each back-end wrote to its record
// file. A test usually calls StartTracker, which builds the scene objects and lets the services
// start, then calls one of the tracker's methods and compares the last record of the expected
// name. Parameters are kept as an ordered list, so a changed order fails just as a changed value
// does. The counters live partly in statics and partly in PlayerPrefs, which is why some tests
// read a starting value first or write the saved one before building.
class Tracker : public MonetizationFixture {
protected:
    // The back-ends are bits: 1 is ByteBrew, 2 is Firebase and 3 is both. BuildAndStart also sets
    // currentPlayerLevel to 5 and runs four seconds, so a test that wants another player level has
    // to set it after this call.
    void StartTracker(EventsTrackerSDKType backEnds = static_cast<EventsTrackerSDKType>(3)) {
        BuildAndStart([backEnds](AdsSetting& s, MonetizationObjects&) {
            s.eventsSdkType = backEnds;
            s.showLogsOnDevice = true;
            s.userCashPref = "Cash";
        });
    }
    EventsTracker& tracker() { return *objs.eventsTracker.Get(); }

    // Reads the whole file anew on each call, so the result covers everything recorded so far and
    // not just the latest step. User properties carry a name too and are left out, or they would
    // count as events. The defaults given to value() let records without a name or kind pass
    // through without an exception.
    static std::vector<json> Events(const char* file, const std::string& name) {
        std::vector<json> out;
        for (auto& r : sdk::RecordFile::ReadAll(file))
            if (r.value("name", "") == name && r.value("kind", "") != "userProperty") out.push_back(r);
        return out;
    }
    // The parameters of the last Firebase event of that name, in order.
    static Params Firebase(const std::string& name) {
        auto events = Events(sdk::firebase::FirebaseAnalytics::RecordFileName(), name);
        Params out;
        // Calling back() on an empty vector is undefined, so an event that was never sent gives an
        // empty list and the caller's comparison of keys fails cleanly.
        if (events.empty()) return out;
        for (auto& p : events.back()["parameters"])
            out.emplace_back(p["name"], p["value"]);
        return out;
    }
    static Params ByteBrew(const std::string& name) {
        auto events = Events(sdk::bytebrew::ByteBrew::RecordFileName(), name);
        Params out;
        if (events.empty()) return out;
        for (auto& p : events.back()["parameters"])
            out.emplace_back(p["key"], p["value"]);
        return out;
    }
    static std::vector<std::string> Keys(const Params& p) {
        std::vector<std::string> out;
        for (auto& [k, v] : p)
            out.push_back(k);
        return out;
    }
    // A missing key gives a JSON null, which differs from any number or text a test expects, so
    // the check fails with a readable message instead of throwing.
    static json Value(const Params& p, const std::string& key) {
        for (auto& [k, v] : p)
            if (k == key) return v;
        return nullptr;
    }
    static int Count(const char* file, const std::string& name) { return static_cast<int>(Events(file, name).size()); }
};

TEST_F(Tracker, RoutesEachEventByBackEndAndReadiness) {
    struct Case {
        int bits;
        int byteBrew;
        int firebase;
    };
    // The first number is the bit set and the other two are the records expected per event:
    // Case{2, 0, 1} turns on Firebase alone, so ByteBrew gets none and Firebase one.
    for (Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 1, 1}}) {
        SCOPED_TRACE(c.bits);
        ResetEngine();
        // Each round needs empty record files. Without this the last round would find two
        // tutorialStarted records in each file, its own and the one from the single back-end round
        // before it.
        ClearRecords();
        StartTracker(static_cast<EventsTrackerSDKType>(c.bits));
        // Taken after the start so that only the two events below are measured. Each is logged
        // once per back-end that takes it, so bits 3 gives 2 * (1 + 1) = 4 new lines.
        int lines = log.Count(LogType::Log, "EventsTracker: EventLogged");
        tracker().TrackEvent("tutorialStarted");
        tracker().TrackEvent("LowMemoryDetected", {{"count", 2}, {"allocatedRam", 310.5f}});
        EXPECT_EQ(Count(sdk::bytebrew::ByteBrew::RecordFileName(), "tutorialStarted"), c.byteBrew);
        EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "tutorialStarted"), c.firebase);
        EXPECT_EQ(log.Count(LogType::Log, "EventsTracker: EventLogged") - lines, 2 * (c.byteBrew + c.firebase));
        if (c.bits == 0) {
            EXPECT_EQ(log.Count(LogType::Log, "EventLogged"), 0) << "nothing sent, nothing logged";
        }
        // The progression event goes by the same switches.
        tracker().TrackLevelProgression(EventsTracker::ProgressionType::Completed, 4, 6, "main");
        // ByteBrew records a progression under its own kind, so it is counted by kind, while
        // Firebase receives an ordinary event named levelProgression.
        int byteBrewProgressions = 0;
        for (auto& r : sdk::RecordFile::ReadAll(sdk::bytebrew::ByteBrew::RecordFileName()))
            if (r.value("kind", "") == "progression") ++byteBrewProgressions;
        EXPECT_EQ(byteBrewProgressions, c.byteBrew);
        EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "levelProgression"), c.firebase);
    }
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "EventsTracker: EventLogged(GoogleAnalytics):LowMemoryDetected with properties: "
                             "{count : 2, allocatedRam : 310.5}"));
}

TEST_F(Tracker, ABackEndNotReadyYetLosesTheEventForThatBackEndOnly) {
    // Has to be set before the start, which is when the service begins to initialize. At 100
    // seconds it is still far from ready when the four seconds of StartTracker are over.
    sdk::bytebrew::ByteBrewTesting::SetInitializationLatency(100.0);
    StartTracker();
    tracker().TrackEvent("tutorialCompleted");
    EXPECT_EQ(Count(sdk::bytebrew::ByteBrew::RecordFileName(), "tutorialCompleted"), 0);
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "tutorialCompleted"), 1);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Event Tracker: Error: LogEvent: Byte Brew Not Initialized"));
    // The progression event follows the same rules.
    tracker().TrackLevelProgression(EventsTracker::ProgressionType::Started, 2, 3, "main");
    // The failure is logged for each lost event: one from tutorialCompleted and one from the
    // progression.
    EXPECT_EQ(log.Count(LogType::Error, "LogEvent: Byte Brew Not Initialized"), 2);
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "levelProgression"), 1);
}

TEST_F(Tracker, FirebaseConvertsEachValueByItsType) {
    StartTracker();
    // int stays an integer, float and double stay floating-point numbers and a string stays a
    // string. The other two types arrive as text: true becomes "True", and the long long 9 becomes
    // "9" although the int 7 is still a number.
    tracker().TrackEvent(
        "mixed",
        {{"i", 7}, {"f", 0.5f}, {"d", 2.25}, {"s", std::string("x")}, {"b", true}, {"l", static_cast<long long>(9)}});
    Params p = Firebase("mixed");
    ASSERT_EQ(Keys(p), (std::vector<std::string>{"i", "f", "d", "s", "b", "l"}));
    EXPECT_TRUE(Value(p, "i").is_number_integer());
    EXPECT_TRUE(Value(p, "f").is_number_float());
    EXPECT_EQ(Value(p, "d"), 2.25);
    EXPECT_EQ(Value(p, "s"), "x");
    EXPECT_EQ(Value(p, "b"), "True") << "anything else goes as its text form";
    EXPECT_EQ(Value(p, "l"), "9");
}

TEST_F(Tracker, TheTypedEventsNamesAndParameters) {
    // Three different numbers tell the sources of a level apart: 6 is the saved user level, 4 the
    // displayed level and 5 the player level in LevelManager. A parameter taken from the wrong one
    // shows up at once.
    AddOns::Prefs::SetUserLev(6);
    AddOns::Prefs::SetUserCash(1200);
    LevelManager::currentDisplayLevel = 4;
    StartTracker();
    LevelManager::currentPlayerLevel = 5;
    // No frame is stepped after this, so the counter stands still and the event must carry exactly
    // this value.
    int playtime = EventsTracker::_totalPlayTime;

    // The two 99s must not turn up in the event: level is 5 from currentPlayerLevel and stageID is
    // 4 from currentDisplayLevel.
    tracker().TrackTutorialStepStatus(TutorialStepType::completion25, 99, 99);
    Params p = Firebase("tutorialInProgress");
    EXPECT_EQ(Keys(p),
              (std::vector<std::string>{"level", "currencyBalanceCash", "playtime", "stageID", "stepID", "stepName"}));
    EXPECT_EQ(Value(p, "level"), 5);
    EXPECT_EQ(Value(p, "stageID"), 4);
    EXPECT_EQ(Value(p, "stepID"), 2);
    EXPECT_EQ(Value(p, "stepName"), "completion25");
    EXPECT_EQ(Value(p, "currencyBalanceCash"), 1200);
    EXPECT_EQ(Value(p, "playtime"), playtime);

    // Unlike the tutorial event, this one takes its level from the saved user level, 6, and its
    // stageID from the first argument. The key order differs as well, with stageID in second
    // place.
    tracker().TrackGameItemPurchased(4, PurchasableGameItemType::VehicleUpgrade, "Car", 3, 250,
                                     GameItemPurchaseSources::Cash);
    p = Firebase("itemPurchased");
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"level", "stageID", "currencyBalanceCash", "playtime", "itemType",
                                                 "itemID", "itemLevel", "itemSystem", "itemCost"}));
    EXPECT_EQ(Value(p, "level"), 6);
    EXPECT_EQ(Value(p, "itemType"), "vehicleUpgrade");
    EXPECT_EQ(Value(p, "itemID"), "Car");
    EXPECT_EQ(Value(p, "itemSystem"), "cash");
    EXPECT_EQ(Value(p, "itemCost"), 250);

    // The price of 90 is passed on purpose with a rewarded ad as the source. The tracker logs an
    // error, still sends the event and puts 0 in upgradeCost.
    tracker().TrackItemUnlocking(4, PurchasableGameItemCategory::MetaBuilding, PurchasableGameItemType::MetaBuilding, 2,
                                 90, GameItemPurchaseSources::RewardedAd);
    p = Firebase("itemUnlocked");
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"level", "stageID", "currencyBalanceCash", "playtime", "upgradeType",
                                                 "upgradeID", "upgradeLevel", "upgradeSystem", "upgradeCost"}));
    EXPECT_EQ(Value(p, "upgradeType"), "metaBuilding");
    EXPECT_EQ(Value(p, "upgradeSystem"), "rewardedAd");
    EXPECT_EQ(Value(p, "upgradeCost"), 0) << "a rewarded ad costs no cash";
    EXPECT_TRUE(log.Contains(LogType::Error, "no need to spend coins if user watching rewarded ad"));

    // The start has already run four seconds, longer than the two seconds after a scene load in
    // which settings changes are dropped.
    tracker().TrackSettingChanges(4);
    p = Firebase("settingsChanged");
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"level", "currencyBalanceCash", "playtime", "stageID", "music",
                                                 "sounds", "haptics"}));
    EXPECT_EQ(Value(p, "music"), "on");
}

TEST_F(Tracker, AnEarningTransaction) {
    AddOns::Prefs::SetUserLev(3);
    StartTracker();
    // The counter is saved between runs, so the test works from its present value. The event
    // carries the count after the increment.
    int before = tracker()._userTransactionCountSoFar;
    tracker().TrackEarningTransaction(GameItemPurchaseSources::Cash, 500, 1200, GameEarningSource::LevelCompletion, 4);
    Params p = Firebase("transactionSource");
    // Key comparison is case-sensitive, and this event spells CurrencyBalanceCash and Playtime
    // with capitals where the other events do not. Lookups by key have to use the same spelling.
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"currencySpentID", "currencySpentAmount", "currencyName", "offerID",
                                                 "currencySource", "CurrencyBalanceCash", "level", "stageID",
                                                 "Playtime", "transactionCount", "transactionStatus"}));
    EXPECT_EQ(Value(p, "currencySpentID"), 1);
    EXPECT_EQ(Value(p, "currencySpentAmount"), 500);
    EXPECT_EQ(Value(p, "currencyName"), "cash");
    EXPECT_EQ(Value(p, "offerID"), "undefined");
    EXPECT_EQ(Value(p, "currencySource"), "levelCompletion");
    EXPECT_EQ(Value(p, "CurrencyBalanceCash"), 1200);
    EXPECT_EQ(Value(p, "stageID"), 4);
    EXPECT_EQ(Value(p, "transactionCount"), before + 1);
    EXPECT_EQ(Value(p, "transactionStatus"), "Source");

    // Spending fills the same fields the other way round: offerID names the item type and
    // currencySource is "none", while an earning has offerID "undefined" and names its source.
    // Both kinds share one counter, hence before + 2.
    tracker().TrackSpendingTransaction(GameItemPurchaseSources::Cash, 300, 900, PurchasableGameItemType::VehicleUpgrade,
                                       4);
    p = Firebase("transactionSink");
    EXPECT_EQ(Value(p, "offerID"), "vehicleUpgrade");
    EXPECT_EQ(Value(p, "currencySource"), "none");
    EXPECT_EQ(Value(p, "transactionCount"), before + 2);
}

TEST_F(Tracker, AdImpressionsAndAdsShown) {
    StartTracker();
    // One call with the Complete status sends two events, adShown for the ad itself and
    // adImpressionComplete for the impression.
    tracker().TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::Interstitial, AdCallLocation::LevelEnd,
                                      0.02, "AdNet", "unit-i");
    auto all = Names(sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()));
    auto shown = std::find(all.begin(), all.end(), "adShown");
    auto complete = std::find(all.begin(), all.end(), "adImpressionComplete");
    // Both must be found before their positions are compared, since an end iterator would make the
    // order check meaningless.
    ASSERT_NE(shown, all.end());
    ASSERT_NE(complete, all.end());
    EXPECT_LT(shown, complete) << "adShown goes first";
    Params s = Firebase("adShown");
    EXPECT_EQ(Keys(s), (std::vector<std::string>{"type", "location", "adUnitId", "network"}));
    // The two events write the ad type differently: "Interstitial" here and "interstitial" in
    // adImpressionComplete.
    EXPECT_EQ(Value(s, "type"), "Interstitial");
    EXPECT_EQ(Value(s, "location"), "levelEnd");
    Params c = Firebase("adImpressionComplete");
    EXPECT_EQ(Keys(c), (std::vector<std::string>{"level", "currencyBalanceCash", "playtime", "revenue", "network",
                                                 "location", "adCount", "adTypeCount", "type", "status"}));
    EXPECT_EQ(Value(c, "adCount"), 1);
    EXPECT_EQ(Value(c, "adTypeCount"), 1);
    EXPECT_EQ(Value(c, "type"), "interstitial");
    EXPECT_EQ(Value(c, "status"), "complete");

    // An empty ad unit id stops only adShown, with an error. The impression is still sent, so
    // adShown stays at 1 while adImpressionComplete goes from 1 to 2.
    tracker().TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::Audio, AdCallLocation::Auto, 0.0,
                                      "AudioMob", "");
    EXPECT_TRUE(log.Contains(LogType::Error, "Can't Log Ad Shown event as Ad unit is null "));
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "adShown"), 1);
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "adImpressionComplete"), 2);
    // The status decides the event's name, so Show is recorded as adImpressionShow.
    tracker().TrackAdImpressionStatus(AdsImpressionStatusType::Show, AdType::Audio, AdCallLocation::Auto, 0.0,
                                      "AudioMob", "");
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "adImpressionShow"), 1);
}

// The shipped build's event log shows every ad unit id as "***"; what is sent keeps it.
TEST_F(Tracker, TheShippedBuildsEventLogHidesAdUnitIds) {
    StartTracker();
    EXPECT_EQ(tracker().maskAdUnitIdsInLog, !AddOns::Debugger::enabled) << "masked exactly in the shipped build";
    for (bool shipped : {false, true}) {
        SCOPED_TRACE(shipped ? "shipped build" : "development build");
        // Cleared in each round so that lines written under the other setting are not judged by
        // this one. The records need no clearing because Firebase() takes the last event.
        log.Clear();
        tracker().maskAdUnitIdsInLog = shipped;
        tracker().TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::Rewarded, AdCallLocation::Unlocker,
                                          0.01, "AdNet", "ca-unit-4471");
        EXPECT_EQ(Value(Firebase("adShown"), "adUnitId"), "ca-unit-4471");
        int lines = 0;
        for (const auto& e : log.entries()) {
            // Only the event log's adShown lines are held to the rule. The colon and the trailing
            // space tie the match to the event name and not to a mention elsewhere in a message.
            if (e.message.find("EventLogged") == std::string::npos || e.message.find(":adShown ") == std::string::npos)
                continue;
            ++lines;
            // One comparison serves both rounds: the id must be present when shipped is false and
            // absent when it is true, and the next line asks the opposite of the stars.
            EXPECT_EQ(e.message.find("ca-unit-4471") != std::string::npos, !shipped) << e.message;
            EXPECT_EQ(e.message.find("***") != std::string::npos, shipped) << e.message;
        }
        // Without this a log with no matching line would skip every check above and still pass.
        EXPECT_GE(lines, 1) << "the event log was on";
    }
}

TEST_F(Tracker, LevelEventsAndTheirProgression) {
    AddOns::Prefs::SetUserLev(8);
    StartTracker();
    struct Case {
        LevelProgStatusType status;
        const char* progression;  // null: none
    };
    for (Case c : {Case{LevelProgStatusType::Start, "Started"}, Case{LevelProgStatusType::Win, "Completed"},
                   Case{LevelProgStatusType::Failed, "Failed"}, Case{LevelProgStatusType::Quit, nullptr},
                   Case{LevelProgStatusType::Retry, "Retry"}}) {
        // The event name is built from the status text, and the same text comes back as endReason.
        std::string name = "level" + ToString(c.status);
        SCOPED_TRACE(name);
        int progressions = Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "levelProgression");
        // The 7 becomes the event's stageID, while its level comes from the saved user level, 8.
        // The call also sends the matching progression, so the count is taken just before it.
        tracker().TrackLevelProgressionStatus(c.status, 7, "none", "none", "main");
        Params p = Firebase(name);
        EXPECT_EQ(Keys(p),
                  (std::vector<std::string>{"level", "stageID", "currencyBalanceCash", "playtimeTotal",
                                            "playTimeSession", "sessionCount", "levelType", "totalLevelsTypePlayed",
                                            "itemUsed", "itemUsedCOST", "endReason"}));
        EXPECT_EQ(Value(p, "level"), 8);
        EXPECT_EQ(Value(p, "stageID"), 7);
        EXPECT_EQ(Value(p, "endReason"), ToString(c.status));
        // Quit is the one status that sends its level event without a progression, so its count
        // must not move.
        EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "levelProgression"),
                  progressions + (c.progression ? 1 : 0));
        if (c.progression) {
            Params g = Firebase("levelProgression");
            // The progression carries both numbers as text, "7" and "8", although the level event
            // above holds them as numbers.
            EXPECT_EQ(
                g,
                (Params{{"ProgType", c.progression}, {"Environment", "main"}, {"Stage", "7"}, {"LevelNumber", "8"}}));
        }
    }
    auto records = sdk::RecordFile::ReadAll(sdk::bytebrew::ByteBrew::RecordFileName());
    int byteBrewProgressions = 0;
    for (auto& r : records)
        if (r["kind"] == "progression") {
            ++byteBrewProgressions;
            EXPECT_EQ(r["stage"], "7");
        }
    // Five statuses were sent and Quit has no progression, which leaves four.
    EXPECT_EQ(byteBrewProgressions, 4);
    EXPECT_TRUE(log.Contains(LogType::Log, "UserLevel (v): 8"));

    // All Firebase records are counted, whatever their name, so the check also catches an event
    // sent before the unknown status is rejected.
    int before = static_cast<int>(sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()).size());
    EXPECT_THROW(tracker().TrackLevelProgressionStatus(static_cast<LevelProgStatusType>(9), 1, "", "", "main"),
                 ArgumentOutOfRangeException);
    EXPECT_EQ(static_cast<int>(sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()).size()),
              before)
        << "nothing is sent";
}

TEST_F(Tracker, SettingsChangesAreIgnoredForTwoSecondsAfterASceneLoad) {
    StartTracker();
    SceneManager::RegisterScene(0, "Race", [] { GameObject::Create("Race"); });
    SceneManager::LoadScene(0);
    StepFrames(1);
    // With the frame before it this is about 1.92 s after the load, still inside the two seconds.
    // The 0.1 s further down brings it to about 2.02 s, where the same call goes through.
    StepSeconds(1.9f);
    tracker().TrackSettingChanges(1);
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "settingsChanged"), 0);
    StepSeconds(0.1f);
    tracker().TrackSettingChanges(1);
    EXPECT_EQ(Count(sdk::firebase::FirebaseAnalytics::RecordFileName(), "settingsChanged"), 1);
}

TEST_F(Tracker, PlayTimeCountsFromTheFirstFrameAndStandsStillWhilePaused) {
    // Build is used without the four-second start so that the very first frame can be observed.
    Build();
    StepFrames(1);
    EXPECT_EQ(EventsTracker::_totalPlayTime, 1) << "the first count comes on the first frame";
    // The next counts fall about 1.02 s and 2.04 s after the first, and the one after would need
    // 3.06 s, so 2.2 s takes the total from 1 to 3.
    StepSeconds(2.2f);  // each count takes a second and the frame that notices it
    EXPECT_EQ(EventsTracker::_totalPlayTime, 3);
    Time::SetTimeScale(0.0f);
    // About four seconds of frames pass here, enough for several counts if play time did not
    // follow the scaled clock.
    StepFrames(200);
    EXPECT_EQ(EventsTracker::_totalPlayTime, 3);
    EXPECT_EQ(objs.eventsTracker->_sessionPlayTime, 3);
}

TEST_F(Tracker, CountersAreSavedOnPauseAndByTheLiveInstanceOnly) {
    // The saved values are written before Build because the tracker picks them up when it is
    // created.
    PlayerPrefs::SetInt("TotalPlayTime", 100);
    PlayerPrefs::SetInt("UserTransactionCountSoFar", 4);
    Build();
    EXPECT_EQ(objs.eventsTracker->_sessionCount, 1);
    // Counts come on the first frame and about 1.02 s and 2.04 s later; a fourth would fall just
    // past three seconds. So 100 becomes 103.
    StepSeconds(3.0f);
    objs.eventsTracker->TrackEarningTransaction(GameItemPurchaseSources::Cash, 5, 5, GameEarningSource::LevelCompletion,
                                                1);
    // Pausing is what writes the counters: the transaction count of 4 plus the one earning above
    // is saved as 5.
    Application::SetPaused(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalPlayTime"), 103);
    EXPECT_EQ(PlayerPrefs::GetInt("UserTransactionCountSoFar"), 5);
    Application::SetPaused(false);

    PlayerPrefs::SetInt("TotalPlayTime", 7);  // a copy must not write its own view back
    MonetizationObjects copy;
    {
        BuildScope scope;
        // A second set is built while the first still lives. Its tracker must go away within the
        // two frames, and neither its start nor its removal may replace the saved 7.
        copy = BuildMonetizationObjects();
    }
    StepFrames(2);
    EXPECT_FALSE(copy.eventsTracker);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalPlayTime"), 7);

    // The session count saved at the pause was 1, so the next start makes it 2.
    Restart();
    Build();
    EXPECT_EQ(objs.eventsTracker->_sessionCount, 2);
}

TEST_F(Tracker, TheStartUpReportsInstallDateOnceThenNetworkAndSessions) {
    StartTracker();
    // Reads the file again on each call, so the later result still includes the properties of the
    // first run.
    auto props = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& r : sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()))
            if (r["kind"] == "userProperty") out.emplace_back(r["name"], r["value"]);
        return out;
    };
    auto first = props();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].first, "InstallDate");
    // Only the shape is checked, a date with the time at midnight, so the test does not depend on
    // the day it runs.
    EXPECT_TRUE(std::regex_match(first[0].second, std::regex(R"(\d{1,2}/\d{1,2}/\d{4} 12:00:00 AM)")));
    EXPECT_EQ(first[1], (std::pair<std::string, std::string>{"Network", "undefined"}));
    EXPECT_EQ(first[2], (std::pair<std::string, std::string>{"Sessions", "1"}));
    EXPECT_TRUE(log.Contains(LogType::Log, "EventsTracker: Log: Events SDKs Initialized"));
    EXPECT_TRUE(log.Contains(LogType::Log, "EventsTracker: SettingUserProperty(ByteBrew): Sessions, 1"));

    // Without the pause the first session would not be saved here, and the second run could not
    // report 2.
    Application::SetPaused(true);  // the run ends as an app is sent away
    Restart();
    StartTracker();
    auto later = props();
    // The first run left three records and the second adds only Network and Sessions, so Sessions
    // is at index 4.
    ASSERT_EQ(later.size(), 5u) << "the install date is not sent again";
    EXPECT_EQ(later[4], (std::pair<std::string, std::string>{"Sessions", "2"}));
}

TEST_F(Tracker, WithoutFirebaseTheStartUpWaitsForever) {
    // Set before the start, because the dependency check runs during it.
    sdk::firebase::FirebaseTesting::SetDependencyStatus(sdk::firebase::DependencyStatus::UnavailableOther);
    StartTracker();
    StepSeconds(5.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Could not resolve all Firebase dependencies: UnavailableOther"));
    // With the start this covers nine seconds of waiting. The repeated message shows that the
    // tracker keeps polling and does not give up or carry on with ByteBrew alone.
    EXPECT_GE(log.Count(LogType::Log, "Firebase not Initialized, waiting for Initialization"), 10);
    EXPECT_FALSE(log.Contains(LogType::Log, "Events SDKs Initialized"));
}

}  // namespace
