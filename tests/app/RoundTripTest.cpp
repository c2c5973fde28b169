// The whole round trip without a person: race levels until the park opens, into the park
// from the menu's prompt and after each level end, a visit played there, back to the race
// through the park's way back, and a new run of the game on the same folder that finds the
// park as it was left.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/HeadlessSession.h"
#include "content/park/ParkScene.h"
#include "foundation/AddOns/Prefs.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Data/ParkSaveFile.h"
#include "park/TutorialManager.h"
#include "park/Unlockers/Unlocker.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "sdk/common/RecordFile.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/support/SceneFixture.h"

using AddOns::Prefs;

namespace {
class RoundTrip : public SceneFixture {
protected:
    SessionReport Run(int levels, int parkSeconds) {
        AppOptions o;
        o.headless = true;
        o.autoplay = true;
        o.levels = levels;
        o.seed = 5;
        o.parkSeconds = parkSeconds;
        o.dataDir = data.path();
        return RunHeadlessSession(o);
    }
    // A new run of the game on the same folder.
    void NewRun() {
        EngineOptions next;
        next.dataDir = data.path();
        Engine::ResetForTests(next);
    }
    // Interstitials seen through to their end, asked for at the location.
    static int InterstitialsAt(const std::string& location) {
        int n = 0;
        for (const auto& r : sdk::RecordFile::ReadAll(sdk::bytebrew::ByteBrew::RecordFileName())) {
            if (r.value("name", "") != "adImpressionCompleted") continue;
            bool here = false, interstitial = false;
            for (const auto& p : r["parameters"]) {
                here = here || (p["key"] == "location" && p["value"] == location);
                interstitial = interstitial || (p["key"] == "type" && p["value"] == "interstitial");
            }
            n += here && interstitial ? 1 : 0;
        }
        return n;
    }
    TempDir data;
};
}  // namespace

TEST_F(RoundTrip, TheRaceLeadsIntoTheParkAndBackAndANewRunFindsTheParkAsItWasLeft) {
    // The meta-gameplay test arrives on, as remote configuration would send it.
    std::ofstream(data.path() + "/remote_config.json") << R"({"metaGame": "enabled"})";
    SessionReport r = Run(4, 45);
    ASSERT_EQ(r.levels.size(), 4u) << r.summary;
    // Level 4's menu offers the park's first visit (the saved level is past 3), and from
    // then on each level end hands over to it.
    ASSERT_EQ(r.sceneOneVisits.size(), 2u) << r.summary;
    EXPECT_FALSE(r.levelEnds[2].park) << "level 3's end: the park was never played";
    EXPECT_TRUE(r.levelEnds[3].park);
    for (const SceneOneVisit& v : r.sceneOneVisits) {
        EXPECT_TRUE(v.park);
        EXPECT_TRUE(v.backToRace) << r.summary;
        EXPECT_GT(v.parkOutcome.customersSpawned, 0) << r.summary;
    }
    const ParkOutcome& first = r.sceneOneVisits[0].parkOutcome;
    const ParkOutcome& last = r.sceneOneVisits[1].parkOutcome;
    // The first visit's tutorial gave the first ride's price and went past its first steps.
    EXPECT_GT(first.giftPicked, 0) << r.summary;
    // The gift bought the first ride on its pad, which moved the tutorial on.
    EXPECT_GE(first.padsBought(), 1) << r.summary;
    EXPECT_GE(first.tutorialStep, static_cast<int>(TutorialState::FirstRideUnlocked)) << r.summary;
    // The second visit goes on from what the first left.
    EXPECT_EQ(last.walletAtStart, r.sceneOneVisits[0].walletLeft);
    EXPECT_EQ(last.giftPicked, 0);
    EXPECT_NE(r.summary.find("4 levels; saved level 5"), std::string::npos) << r.summary;
    EXPECT_NE(r.summary.find("2 visits to the park"), std::string::npos) << r.summary;
    // The way back goes through the mode switch's interstitial when one may be shown.
    EXPECT_GE(InterstitialsAt("switchMode"), 1);

    NewRun();
    EXPECT_EQ(Prefs::ArcadeIdlePlayedCount(), 2);
    EXPECT_EQ(Prefs::UserLev(), 5);
    const SceneOneVisit& left = r.sceneOneVisits[1];
    EXPECT_EQ(Prefs::HI_UserCash(), left.walletLeft);
    EXPECT_EQ(Prefs::TutorialNode(), left.tutorialStepLeft);
    const ParkSaveFile::LoadResult saved = ParkSaveFile::Load("ThemeParkData.dat");

    ParkScene::Options o;
    o.monetization = false;
    ParkScene::Register(o);
    SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
    StepFrames(1);
    ParkScene::Scene& park = ParkScene::Current();
    EXPECT_EQ(DataManager::UserCash, left.walletLeft);
    EXPECT_TRUE(SamePark(DataManager::ThemePark(), saved.park));
    // The piles show at once what the file kept of them.
    int lying = 0, kept = 0;
    for (const CashContainerHandler* p : park.piles)
        lying += p->CashValue();
    for (const EntryGate& g : *saved.park.entryGates)
        kept += g.savedCashValue;
    for (const RideZone& z : *saved.park.rideZones)
        kept += z.rideCashValue + z.shopCashValue;
    EXPECT_EQ(lying, kept);
    EXPECT_EQ(lying, left.pileCashLeft);
    EXPECT_EQ(static_cast<int>(TutorialManager::TutState), left.tutorialStepLeft);
    // What the pads bought stands: the car ride among it, at the levels the last visit left.
    int padLevels = 0;
    bool rideOpen = false;
    for (const Unlocker* pad : park.pads.all) {
        padLevels += pad->level();
        rideOpen = rideOpen || (pad->unlockKind() == UnlockType::Ride && pad->level() >= 1);
    }
    EXPECT_EQ(padLevels, last.padLevelsAtEnd);
    EXPECT_TRUE(rideOpen);
    // Past the cash step, the gift and its pile are gone for good.
    EXPECT_FALSE(park.tutorial->tutorialPile());
}
