// The meta view around its purchases: the scene rebuilt from "Buildings" at the start, the
// visits' tutorials and the way back, the notices, the cameras and the hop animations.

#include <gtest/gtest.h>

#include "tests/park/Meta/MetaFixture.h"

namespace {

using AddOns::Prefs;

// Adds nothing to the fixture: these tests call OpenView themselves, so each can first write the
// visits, cash and progress it needs.
class MetaView : public MetaFixture {};

// Up to eight purchases fill one image each, however many images there are. The ninth completes
// the bar, so 9 purchases fill all 12 images of a longer bar while 5 fill just 5.
TEST_F(MetaView, TheProgressBarFillsOneImagePerPurchaseAndAllOfThemAtNine) {
    struct Case {
        int purchases;
        int images;
        int full;
    };
    for (Case c :
         {Case{0, 9, 0}, Case{1, 9, 1}, Case{4, 9, 4}, Case{8, 9, 8}, Case{9, 9, 9}, Case{9, 12, 12}, Case{5, 12, 5}}) {
        SCOPED_TRACE(testing::Message() << c.purchases << " of " << c.images);
        ResetEngine();
        PlayerPrefs::DeleteAll();
        cameras.clear();
        Store("0,0,0,0," + std::to_string(c.purchases));
        OpenView(false, c.images);
        StepFrames(1);
        for (int i = 0; i < c.images; ++i)
            EXPECT_FLOAT_EQ(meta->progressBarImages[static_cast<size_t>(i)]->fillAmount(), i < c.full ? 1.0f : 0.0f)
                << i;
    }
}

TEST_F(MetaView, TheStartRebuildsEveryBuildingAsSaved) {
    // The codes decode to the table below: 3 is stage 0, variant 2; 6 is stage 1, variant 2; 8 is
    // stage 2, variant 1.
    Store("3,6,8,0,6");
    OpenView(false);
    StepFrames(1);
    struct Case {
        int b, s, v;
    };
    for (Case built : {Case{0, 0, 2}, Case{1, 1, 2}, Case{2, 2, 1}}) {
        // All nine models of the building are looked at, so a second one left standing next to the
        // right one fails too.
        for (int s = 0; s < 3; ++s)
            for (int v = 0; v < 3; ++v)
                EXPECT_EQ(Shown(built.b, s, v), s == built.s && v == built.v) << built.b << s << v;
        EXPECT_EQ(meta->buildingBlocks[static_cast<size_t>(built.b)].levelId, built.s);
        EXPECT_EQ(meta->buildingBlocks[static_cast<size_t>(built.b)].variantId, built.v);
        EXPECT_TRUE(meta->visitors[static_cast<size_t>(built.b)]->activeSelf());
    }
    // Building 0 keeps the built variant's foundation under every stage.
    for (int s = 0; s < 3; ++s)
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(BaseShown(0, s, v), v == 2) << s << v;
    EXPECT_TRUE(BaseShown(1, 1, 2));
    // The coaster follows building 0's stage, here stage 0, and not its variant.
    EXPECT_TRUE(meta->rollerCoasters[0]->activeSelf());
    EXPECT_FALSE(meta->rollerCoasters[1]->activeSelf());
    EXPECT_EQ(meta->cashText->text(), "0");
    EXPECT_EQ(LiveCamera(), 0);
    EXPECT_EQ(meta->levelsArray(), (std::array<int, 3>{3, 6, 8}));
    // Starting the view is itself counted as a visit, with no call from the test.
    EXPECT_EQ(Prefs::ArcadeIdlePlayedCount(), 1);
}

TEST_F(MetaView, APurchaseSurvivesARestartOfTheGame) {
    Prefs::SetUserCash(1000);
    OpenView(false);
    StepFrames(1);
    meta->SetCurrentBuildingId(2);
    meta->SetupUpgradePanel(3);
    // Entry 2 costs 300 in cash although it is an ad entry, so 700 remain.
    meta->PurchaseBuilding(3);
    EXPECT_EQ(Stored(), "0,0,3,0,1");
    // The restart comes before another frame runs, so the purchase survives only if the call
    // itself saved it and not the end of the animation.
    Restart();
    cameras.clear();
    EXPECT_EQ(Stored(), "0,0,3,0,1");
    EXPECT_EQ(Prefs::UserCash(), 700);
    OpenView(false);
    StepFrames(1);
    EXPECT_TRUE(Shown(2, 0, 2));
    EXPECT_FLOAT_EQ(meta->progressBarImages[0]->fillAmount(), 1.0f);
}

TEST_F(MetaView, EachVisitHasItsTutorialAndTheWayBackComesFromTheSecondVisitOn) {
    struct Case {
        // The count is stored before the view opens, and the start adds one: 0 here is the first
        // visit and 1 the second.
        int visits;  // before this one
        bool tutorial0, tutorial1;
        float switchAfter;  // seconds; 0: not on this visit
    };
    for (Case c : {Case{0, true, false, 0.0f}, Case{1, false, true, 4.0f}, Case{2, false, false, 2.0f},
                   Case{3, false, false, 4.0f}, Case{7, false, false, 4.0f}}) {
        SCOPED_TRACE(c.visits);
        ResetEngine();
        PlayerPrefs::DeleteAll();
        cameras.clear();
        Prefs::SetArcadeIdlePlayedCount(c.visits);
        OpenView(false);
        StepFrames(1);
        EXPECT_EQ(Prefs::ArcadeIdlePlayedCount(), c.visits + 1);
        EXPECT_EQ(meta->tutorials[0]->activeSelf(), c.tutorial0);
        EXPECT_EQ(meta->tutorials[1]->activeSelf(), c.tutorial1);
        EXPECT_FALSE(meta->tutorials[2]->activeSelf());
        if (c.switchAfter == 0.0f) {
            // Eight seconds are twice the longest delay in the table, so a button that was merely
            // late would show up.
            StepSeconds(8.0f);
            EXPECT_FALSE(switchButton->activeSelf());
            continue;
        }
        // The two steps enclose the delay: for 4 seconds the button must be hidden at about 3.9
        // and shown at about 4.1.
        StepSeconds(c.switchAfter - 0.1f);
        EXPECT_FALSE(switchButton->activeSelf());
        StepSeconds(0.2f);
        EXPECT_TRUE(switchButton->activeSelf());
        // A building chosen hides the way back; the refresh after a purchase brings it back.
        meta->SetCurrentBuildingId(0);
        EXPECT_FALSE(switchButton->activeSelf());
        meta->SetupUpgradePanel(1);
        // A purchase that takes no cash, since these visits start with none.
        meta->PurchaseBuildingWithoutAd(1);
        StepSeconds(1.5f);
        EXPECT_TRUE(switchButton->activeSelf());
    }
}

TEST_F(MetaView, TheSecondVisitsTutorialPopsItsLinesInOneAfterAnother) {
    Prefs::SetArcadeIdlePlayedCount(1);
    OpenView(false);
    StepFrames(1);
    // The path goes through the tutorial's second child, the box, to the lines inside it.
    Transform* lines = meta->tutorials[1]->transform()->GetChild(1)->GetChild(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines->GetChild(i)->localScale(), Vector3::zero());
    // At 0.7 seconds the first line has finished and the third has not begun; by 1.4 seconds the
    // third has finished too.
    StepSeconds(0.7f);
    EXPECT_NEAR(lines->GetChild(0)->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(lines->GetChild(2)->localScale(), Vector3::zero());
    StepSeconds(0.7f);
    EXPECT_NEAR(lines->GetChild(2)->localScale().x, 1.0f, 1e-3f);
}

TEST_F(MetaView, FromTheThirdVisitTheButtonsTellWhatTheRaceCashAffords) {
    struct Case {
        int visits;
        int cash;
        bool notices[3];
    };
    // A finished building's notice follows the first stage's price; its button is hidden.
    for (Case c : {Case{2, 150, {true, false, true}}, Case{2, 50, {false, false, false}},
                   Case{1, 5000, {false, false, false}}, Case{5, 450, {true, true, true}}}) {
        SCOPED_TRACE(testing::Message() << c.visits << " visits, cash " << c.cash);
        ResetEngine();
        PlayerPrefs::DeleteAll();
        cameras.clear();
        Prefs::SetArcadeIdlePlayedCount(c.visits);
        Prefs::SetUserCash(c.cash);
        Store("0,2,7,0,4");  // next: 100, 400 (second stage), and 100 for a finished building
        OpenView(false);
        StepSeconds(0.3f);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(NoticeShown(b), c.notices[b]) << b;
    }
}

TEST_F(MetaView, TheWayBackLoadsTheRaceWithAnInterstitialAndTheRestOfTheButtons) {
    BuildAndStart();
    // The interstitial has to be loaded before the switch, or the recorded call location would say
    // nothing about an ad shown.
    ASSERT_TRUE(ads().InterstitialAdAvailable());
    OpenView(false);
    StepFrames(1);
    meta->AddCash();
    EXPECT_EQ(Prefs::UserCash(), 100000);
    EXPECT_EQ(meta->cashText->text(), "100000");
    meta->OpenGameplay();
    EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::SwitchMode);
    StepFrames(1);
    EXPECT_EQ(raceBuilds, 1);

    // After this reset the ad objects are not built again, which sets up the switch without an ad
    // controller.
    ResetEngine();
    cameras.clear();
    raceBuilds = 0;
    OpenView(false);
    StepFrames(1);
    meta->OpenGameplay();  // no ad controller: the race all the same
    StepFrames(1);
    EXPECT_EQ(raceBuilds, 1);
    OpenView(false);
    StepFrames(1);
    meta->RestartMeta();
    StepFrames(1);
    // OpenView builds the view without loading scene 1, so the one load counted comes from
    // RestartMeta.
    EXPECT_EQ(metaBuilds, 1);
}

TEST_F(MetaView, TheCamerasGiveTheViewToTheOneAskedFor) {
    OpenView(false);
    StepFrames(1);
    EXPECT_EQ(LiveCamera(), 0);
    // Cameras that are not live rest at priority 10, below the live one's 20.
    for (VirtualCamera* cam : {cameras[1], cameras[2], cameras[3]})
        EXPECT_EQ(cam->priority, 10);
    cams->SwitchCamera(MetaCameras::Statue);
    EXPECT_EQ(LiveCamera(), 3);
    EXPECT_EQ(cams->currentCam.Get(), cameras[3]);
    // A value outside the enum is logged and ignored, so the statue's camera keeps the view.
    cams->SwitchCamera(static_cast<MetaCameras>(9));
    EXPECT_TRUE(log.Contains(LogType::Error, "metaCameraType 9"));
    EXPECT_EQ(LiveCamera(), 3);
    meta->SwitchBackToMainCamera();
    EXPECT_EQ(LiveCamera(), 0);
}

TEST_F(MetaView, AHopRisesAndSettlesExactlyAndAPopDownHides) {
    OpenView(false);
    Transform* part = nullptr;
    {
        // The inner block ends the build scope before the next frame is stepped.
        BuildScope scope;
        part = GameObject::Create("Sign")->transform();
        part->SetLocalPosition({1, 2, 3});
    }
    StepFrames(1);
    // The arguments are the part, a delay and a duration: this hop starts after 0.1 seconds and
    // ends at 0.4.
    meta->CallPopUpEffect(part, 0.1f, 0.3f);
    // At 0.05 seconds the delay is still running, so the part has not moved.
    StepSeconds(0.05f);
    EXPECT_EQ(part->localPosition(), (Vector3{1, 2, 3}));
    StepSeconds(0.2f);
    // At about 0.25 seconds the hop is halfway: the part is above its resting height of 2 and
    // already more than half its size.
    EXPECT_GT(part->localPosition().y, 2.2f);
    EXPECT_GT(part->localScale().x, 0.5f);
    StepSeconds(0.2f);
    // The position is compared exactly, because a small error left by each hop would add up over
    // many of them.
    EXPECT_EQ(part->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(part->localScale(), Vector3::one());
    EXPECT_TRUE(part->gameObject()->activeSelf());
    meta->CallPopDownEffect(part);
    // Long enough for the pop-down to be under way but not over; a full one is given 0.7 seconds
    // further down.
    StepSeconds(0.3f);
    // A pop-up cutting into the pop-down starts from where the part belongs.
    meta->CallPopUpEffect(part, 0.0f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(part->localPosition(), (Vector3{1, 2, 3}));
    meta->CallPopDownEffect(part);
    StepSeconds(0.7f);
    EXPECT_EQ(part->localScale(), Vector3::zero());
    // The part is put back in its place even though it is hidden, so a later hop starts from the
    // right position.
    EXPECT_EQ(part->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(part->gameObject()->activeSelf());
    // A hop of no time cuts in and ends at once; the next hop still knows where the part belongs.
    meta->CallPopUpEffect(part, 0.0f, 0.6f);
    StepSeconds(0.1f);
    // The hop it interrupts is only 0.1 of its 0.6 seconds in, so the part is away from its
    // resting place when the hop of no time takes over.
    meta->CallPopUpEffect(part, 0.0f, 0.0f);
    StepSeconds(0.1f);
    meta->CallPopUpEffect(part, 0.0f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(part->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(part->localScale(), Vector3::one());
    meta->CallScaleZero(part);
    // No frame runs in between: the scale is set by the call itself and not by an animation.
    EXPECT_EQ(part->localScale(), Vector3::zero());
}

}  // namespace
