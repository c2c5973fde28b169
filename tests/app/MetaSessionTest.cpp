/*
 * Runs the meta scene headless and checks what autoplay buys, what it leaves unspent and which
 * scene it ends in. Both sessions of the first test use the fixture's data folder, so the second
 * builds on the first one's cash and buildings.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Meta/MetaManager.h"
#include "tests/support/SceneFixture.h"

namespace {

class HeadlessMeta : public SceneFixture {
protected:
    AppOptions Options() {
        AppOptions o;
        o.headless = true;
        o.autoplay = true;
        o.scene = "meta";
        o.sceneOne = "meta";
        o.dataDir = dataDir;
        return o;
    }
};

TEST_F(HeadlessMeta, AutoplayBuysWhatTheRaceCashCoversGoesBackAndTheNextVisitBuildsOn) {
    AddOns::Prefs::SetUserCash(1000);
    // Saved before the session starts, so that the cash is in the data folder for it to read.
    PlayerPrefs::Save();
    SessionReport first = RunHeadlessSession(Options());
    // 300 for the coaster's first stage, 350 for the shop's, then 400 for the statue's is
    // more than the 350 left.
    EXPECT_EQ(first.meta.stagesBought, 2) << first.summary;
    EXPECT_EQ(first.meta.cashAtStart, 1000);
    EXPECT_EQ(first.meta.cashAtEnd, 350);
    EXPECT_EQ(first.meta.buildings, "1,1,0,0,2");
    EXPECT_TRUE(first.meta.backToRace);
    EXPECT_NE(first.summary.find("meta autoplay: 2 stages bought"), std::string::npos) << first.summary;
    EXPECT_NE(first.summary.find("scene 'Race'"), std::string::npos) << first.summary;

    ResetEngine();
    // 350 left plus 400 makes 750, which now covers the statue's 400: the third number of the
    // buildings goes from 0 to 1 and the last from 2 to 3.
    AddOns::Prefs::SetUserCash(AddOns::Prefs::UserCash() + 400);
    PlayerPrefs::Save();
    SessionReport second = RunHeadlessSession(Options());
    EXPECT_EQ(second.meta.cashAtStart, 750);
    EXPECT_EQ(second.meta.buildings, "1,1,1,0,3") << second.summary;
    EXPECT_TRUE(second.meta.backToRace);
}

TEST_F(HeadlessMeta, WithoutAutoplayTheViewStandsForItsFrames) {
    AppOptions o = Options();
    o.autoplay = false;
    o.frames = 30;
    SessionReport r = RunHeadlessSession(o);
    // Without autoplay nothing leads back to the race, so the session ends in the scene it began
    // in.
    EXPECT_NE(r.summary.find("scene 'Meta'"), std::string::npos) << r.summary;
    EXPECT_EQ(r.frames, 30);
}

}  // namespace
