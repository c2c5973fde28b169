// The race controller's start-up on the race scene: the settings switches, the splash, the
// texts and the name, the upgrade panel's gate, the banner, the review prompt, the park
// button, the internet check, the feedback mail and the debug operations.

#include <gtest/gtest.h>

#include "content/race/RaceSandbox.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "race/Level/PcTesting.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/SplashScreenManager.h"
#include "race/UI/UIManager.h"
#include "sdk/android/AndroidBridge.h"
#include "sdk/review/ReviewTesting.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Builds the race scene and steps it through its first frames. Each test writes the saved values
// first, because the start-up reads them, then builds, and then looks at the menu, the store or
// the log.
class RaceStartup : public LevelFixture {
protected:
    // The race scene without the monetization objects, which these rules do not need.
    void Build(bool monetization = false) {
        // Fills both race and ui. After Fresh or Restart they refer to objects of the earlier
        // scene, so a test must build again before it uses them.
        RaceScene::Options o;
        o.monetization = monetization;
        race = RaceScene::Build(o);
        ui = race.uiManager;
    }
    // Frames until the menu shows (the splash has ended), then one more.
    void UntilMenu() {
        // The frame limit makes a splash that does not end show up as a failed check later on
        // instead of a test that hangs.
        for (int i = 0; i < 1000 && UIManager::DisplayingSplashScreen; ++i)
            StepFrames(1);
        StepFrames(1);
    }
    static float Mixer(const char* parameter) {
        // The start value is neither 0 nor 1, so a missing sound manager or mixer fails a
        // comparison with either setting.
        float v = -1.0f;
        if (SoundManager::Instance && SoundManager::Instance->audioMixer)
            SoundManager::Instance->audioMixer->GetFloat(parameter, v);
        return v;
    }
    // The order of the switches is sound, music, haptics, as in the struct below.
    std::string SwitchPicture(size_t i) const { return race.menu.switches[i]->GetComponent<Image>()->sprite; }

    UIManager* ui = nullptr;
};

struct Switches {
    bool sound, music, haptics;
};
// The first two rows set all three alike; the last two set music against the other two, so a
// mix-up between music and a neighbour shows.
const Switches kSwitchCases[] = {{true, true, true}, {false, false, false}, {true, false, true}, {false, true, false}};

void Save(Switches s) {
    Prefs::SetSoundsToggle(s.sound);
    Prefs::SetMusicToggle(s.music);
    Prefs::SetHapticsToggle(s.haptics);
}

void ExpectSaved(Switches s) {
    EXPECT_EQ(Prefs::SoundsToggle(), s.sound);
    EXPECT_EQ(Prefs::MusicToggle(), s.music);
    EXPECT_EQ(Prefs::HapticsToggle(), s.haptics);
}

// [switches]

TEST_F(RaceStartup, TheSwitchesComeOutOfAStartAndARestartAsTheyWentIn) {
    for (const Switches& c : kSwitchCases) {
        SCOPED_TRACE(testing::Message() << c.sound << c.music << c.haptics);
        Fresh();
        Save(c);
        Build();
        StepFrames(2);
        // Bringing the switches to their saved state must not count as a press, which would turn
        // the value over in the store. Reading the store again after the start would reveal that.
        ExpectSaved(c);
        EXPECT_EQ(UIManager::SoundAllowed, c.sound);
        EXPECT_EQ(UIManager::HapticsAllowed, c.haptics);
        EXPECT_EQ(Mixer("SoundFx"), c.sound ? 1.0f : 0.0f);
        EXPECT_EQ(Mixer("MusicFx"), c.music ? 1.0f : 0.0f);
        EXPECT_EQ(SwitchPicture(0), c.sound ? "ToggleOn" : "ToggleOff");
        EXPECT_EQ(SwitchPicture(1), c.music ? "ToggleOn" : "ToggleOff");
        EXPECT_EQ(SwitchPicture(2), c.haptics ? "ToggleOn" : "ToggleOff");
        // A new run of the game (the store written at the quit) reads the same values.
        Restart();
        ExpectSaved(c);
        Build();
        StepFrames(2);
        ExpectSaved(c);
    }
}

TEST_F(RaceStartup, AKillBeforeTheFirstFrameLeavesTheSwitchesAsSaved) {
    for (const Switches& c : kSwitchCases) {
        SCOPED_TRACE(testing::Message() << c.sound << c.music << c.haptics);
        Fresh();
        Save(c);
        // Puts the chosen values in the store first, so a difference found at the end can only
        // come from building the scene.
        PlayerPrefs::Save();
        Build();
        // The scene is made; the store is written (as a pause would write it) and the game
        // is killed before the controller's first frame.
        PlayerPrefs::Save();
        // No frame has been stepped since Build, so the values compared next are the ones the
        // store held at that early moment.
        ResetEngine();
        ExpectSaved(c);
    }
}

TEST_F(RaceStartup, APressTurnsItsSwitchOverAndReportsIt) {
    Save({true, true, true});
    // Built with the monetization objects, since the reports of the presses are checked at the
    // end.
    Build(true);
    StepSeconds(3.0f);  // the tracker reports settings from 2 s after a load on
    ASSERT_TRUE(race.menu.switches[0]->Click());
    EXPECT_FALSE(Prefs::SoundsToggle());
    EXPECT_FALSE(UIManager::SoundAllowed);
    EXPECT_EQ(Mixer("SoundFx"), 0.0f);
    EXPECT_EQ(SwitchPicture(0), "ToggleOff");
    // Pressed twice, off and on again, to show that a press turns the current value over and does
    // not just switch off.
    ASSERT_TRUE(race.menu.switches[2]->Click());
    EXPECT_FALSE(UIManager::HapticsAllowed);
    ASSERT_TRUE(race.menu.switches[2]->Click());
    EXPECT_TRUE(UIManager::HapticsAllowed);
    EXPECT_TRUE(Prefs::HapticsToggle());
    // One report for each of the three presses, carrying the values after the press. The first one
    // also holds music, so a report covers the switches that were not touched.
    auto events = TrackedEvents("settingsChanged");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].value("sounds", ""), "off");
    EXPECT_EQ(events[0].value("music", ""), "on");
    EXPECT_EQ(events[1].value("haptics", ""), "off");
    EXPECT_EQ(events[2].value("haptics", ""), "on");
}

// [splash]

TEST_F(RaceStartup, TheSplashShowsOnlyEarlyAndLastsByTheRun) {
    // The number of earlier sessions sets the length, 1.425 s for the first run and 6.65 s for a
    // later one, and the time since launch decides whether there is a splash at all: at 4 s it is
    // too late for one.
    struct Case {
        int sessions;
        float loadAt;  // game seconds since launch when the scene is built
        bool splash;
        float length;
    };
    const Case cases[] = {{0, 0.0f, true, 1.425f}, {4, 0.0f, true, 6.65f}, {4, 4.0f, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sessions << " sessions, loaded at " << c.loadAt);
        Fresh();
        Prefs::SetSessionCount(c.sessions);
        // The clock is moved before the scene exists, so that the scene finds this much time gone
        // since the launch. For the first two cases no time passes.
        StepSeconds(c.loadAt);
        Build();
        // Held as Ref, which reads as false once its object is destroyed; a plain pointer would be
        // left dangling.
        Ref<GameObject> splash = race.splash->gameObject();
        Ref<GameObject> backdrop = ui->dummySplashScreen;
        StepFrames(1);
        EXPECT_EQ(UIManager::DisplayingSplashScreen, c.splash);
        // Menu and splash exclude each other: the main panel stays off until the splash has ended.
        EXPECT_EQ(ui->mainPanel->activeSelf(), !c.splash);
        if (!c.splash) {
            // The decision falls in the first frame, but the unused objects are gone only after
            // another.
            StepFrames(1);
            EXPECT_FALSE(splash) << "without a splash it is removed";
            EXPECT_FALSE(backdrop);
            continue;
        }
        EXPECT_TRUE(splash->activeSelf());
        const float start = Time::time();
        // Stops after 10 s as well, so an endless splash fails the length check below.
        while (UIManager::DisplayingSplashScreen && Time::time() - start < 10.0f)
            StepFrames(1);
        EXPECT_NEAR(Time::time() - start, c.length, 0.05f);
        EXPECT_TRUE(ui->mainPanel->activeSelf());
        EXPECT_FALSE(SplashScreenManager::isLoading);
        // The splash flags drop first and the object follows a frame later.
        StepFrames(1);
        EXPECT_FALSE(splash);
    }
}

TEST_F(RaceStartup, LaterLoadsShowTheLoadingScreenWithItsAdOverTheMenu) {
    using VantrelMonetization::AdsManagement::MrecLoadingScreen;
    using VantrelMonetization::EventsTracking::AdCallLocation;
    Prefs::SetUserLev(5);
    Prefs::SetABTest_Ads_Introduction(1);
    // The loading screen and its ad come with the monetization objects.
    Build(true);
    StepFrames(1);
    EXPECT_FALSE(MrecLoadingScreen::isLoading) << "the launch shows the splash, not the loading screen";
    // Taken before the scene is loaded again and read afterwards, so the test relies on the ad
    // controller living through the load.
    auto* ads = VantrelMonetization::AdsManagement::AdsManager::Instance.Get();
    EXPECT_NE(ads->lastMrecCallLocation, AdCallLocation::LoadingScreen);

    // Moves well past the early seconds in which a scene would show the splash; a load at 4 s
    // already gets none.
    StepSeconds(5.0f);
    // The registered builder goes through Build, so race and ui point to the new scene after the
    // load and the main panel checked below is the new one.
    SceneManager::RegisterScene(RaceScene::kSceneIndex, RaceScene::kSceneName, [this] { Build(true); });
    SceneManager::LoadScene(RaceScene::kSceneIndex);
    StepFrames(2);
    ASSERT_TRUE(MrecLoadingScreen::isLoading);
    EXPECT_EQ(ads->lastMrecCallLocation, AdCallLocation::LoadingScreen);
    EXPECT_FALSE(UIManager::DisplayingSplashScreen);
    EXPECT_TRUE(ui->mainPanel->activeSelf());
    const float start = Time::time();
    while (MrecLoadingScreen::isLoading && Time::time() - start < 10.0f)
        StepFrames(1);
    // The same length as the splash of a later run.
    EXPECT_NEAR(Time::time() - start, 6.65f, 0.1f);
}

TEST_F(RaceStartup, TheNameAndTheInternetCheckWaitForTheSplash) {
    Prefs::SetPlayerName("Tova");
    Prefs::SetABTest_ShowNoInternetPanel(true);
    // The A/B switch is on and the connection is off, so the splash is the one thing left that
    // holds the panel back.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Build();
    StepFrames(1);
    ASSERT_TRUE(UIManager::DisplayingSplashScreen);
    // The name is both submitted in the field and saved by a direct call, and neither may reach
    // the store while the splash shows.
    race.menu.nameField->Submit("Ilse");
    ui->UpdatePlayerName();
    EXPECT_EQ(Prefs::PlayerName(), "Tova");
    // One second is still inside the splash even at its shortest, 1.425 s.
    StepSeconds(1.0f);
    ui->InternetPanelCheck();
    EXPECT_FALSE(race.menu.noInternetPanel->isActive);
}

// [texts and name]

TEST_F(RaceStartup, TheTextsShowTheLevelTheCashTheVersionAndTheName) {
    Prefs::SetUserLev(7);
    Prefs::SetUserCash(1250);
    Prefs::SetPlayerName("Tova");
    Build();
    // A single frame is enough: the texts are written at the start and do not wait for the splash
    // to end.
    StepFrames(1);
    EXPECT_EQ(ui->mainLevelText->text(), "关卡 7");
    EXPECT_EQ(ui->gameplayLevelText->text(), "关卡 7");
    EXPECT_EQ(ui->mainCash->text(), "1250");
    EXPECT_EQ(ui->versionText->text(), "Version: " + Application::version());
    EXPECT_EQ(ui->playerNamePlaceHolderText->text(), "Tova");
}

TEST_F(RaceStartup, ANameIsSavedAsNineCharactersAndBlankInputChangesNothing) {
    struct Case {
        const char* typed;
        const char* saved;  // what the store holds afterwards
    };
    // Blanks at the ends are dropped, then nine characters are kept. Cutting at nine bytes would
    // turn the second name into Zoë Ång, since ë and Å take two bytes each. Input with nothing
    // visible in it leaves the old name.
    const Case cases[] = {
        {"Bartholomew", "Bartholom"}, {"Zoë Ångström", "Zoë Ångst"},  // characters, not bytes
        {"  Ilse  ", "Ilse"},         {"李小龍", "李小龍"},          {"", "Tova"}, {"    ", "Tova"},
        {"\xE2\x80\x8B", "Tova"},  // what an emptied field holds
        {"<i>Ty</i>", "<i>Ty</i>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Fresh();
        Prefs::SetPlayerName("Tova");
        Build();
        // A name given during the splash is ignored, so the menu has to be up first.
        UntilMenu();
        // Written straight into the text object, past the input field and its own limit of nine
        // characters, so that the cut made by UpdatePlayerName is what gets tested.
        ui->playerNameText->SetText(c.typed);
        ui->UpdatePlayerName();
        EXPECT_EQ(Prefs::PlayerName(), c.saved);
        VehicleController* player = race.racers.player;
        ASSERT_TRUE(player->playerNameText);
        EXPECT_EQ(player->playerNameText->text(), c.saved);
        // The name plate shows the name as typed, markup and all.
        EXPECT_EQ(player->playerNameText->visibleText(), c.saved);
    }
}

TEST_F(RaceStartup, ClosingTheSettingsSavesTheTypedName) {
    Prefs::SetPlayerName("Tova");
    Build();
    UntilMenu();
    ASSERT_TRUE(race.menu.settingsButton->Click());
    StepSeconds(1.0f);
    race.menu.nameField->ActivateInputField();
    race.menu.nameField->AppendText("Ilse Ångström-Berg");
    EXPECT_EQ(race.menu.nameField->text(), "Ilse Ångs") << "the field takes nine characters";
    // The test does not call UpdatePlayerName itself. Closing the panel has to save the name, even
    // though the field was left active and not submitted.
    ASSERT_TRUE(race.menu.closeSettingsButton->Click());
    EXPECT_EQ(Prefs::PlayerName(), "Ilse Ångs");
}

// [upgrade panel and power-up gate]

TEST_F(RaceStartup, TheUpgradePanelOpensFromTheEndOfLevelTwo) {
    // Either number above 2 opens the panel: level 3 with index 2, or level 2 with index 3. Level
    // 2 with index 2 means the second level is not finished yet, and everything stays shut.
    struct Case {
        int level;
        int completedIndex;
        bool open;
    };
    for (Case c : {Case{1, 0, false}, Case{2, 2, false}, Case{3, 2, true}, Case{2, 3, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", completed index " << c.completedIndex);
        Fresh();
        Prefs::SetUserLev(c.level);
        Prefs::SetPreviousLevelIndexCompleted(c.completedIndex);
        Build();
        // The upgrade panel itself comes with its screen; here it is a plain panel.
        GameObject* panel = GameObject::CreateUI("UpgradeVehicles", ui->transform());
        // Starts inactive so that an open panel must have been switched on by the start-up. The
        // two buttons start active for the opposite reason: in the closed cases the start-up has
        // to switch them off.
        panel->SetActive(false);
        auto* manager = panel->AddComponent<SimplePanelManager>();
        ui->upgradeVehicles = panel;
        ui->RandomColorAdButton = GameObject::CreateUI("RandomColorAdButton", ui->transform());
        ui->hoverBoardButton->SetActive(true);
        StepFrames(1);
        EXPECT_EQ(panel->activeSelf(), c.open);
        EXPECT_EQ(manager->isActive, c.open);
        EXPECT_EQ(ui->RandomColorAdButton->activeSelf(), c.open);
        EXPECT_EQ(ui->hoverBoardButton->activeSelf(), c.open) << "no power-up before the end of level 2";
    }
}

// [banner and review]

TEST_F(RaceStartup, TheBannerIsAskedForFiveSecondsAfterTheFirstFrame) {
    Prefs::SetUserLev(5);
    Prefs::SetABTest_Ads_Introduction(1);
    Build(true);
    auto* ads = VantrelMonetization::AdsManagement::AdsManager::Instance.Get();
    ASSERT_NE(ads, nullptr);
    StepFrames(1);
    // The five seconds count from here and not from the build. The banner must still be missing at
    // 4.9 s and must have been asked for by 5.1 s.
    const float first = Time::time();
    while (Time::time() - first < 4.9f)
        StepFrames(1);
    EXPECT_EQ(ads->lastBannerCallLocation, VantrelMonetization::EventsTracking::AdCallLocation::None);
    StepSeconds(0.2f);
    EXPECT_EQ(ads->lastBannerCallLocation, VantrelMonetization::EventsTracking::AdCallLocation::Banner);
}

TEST_F(RaceStartup, TheReviewPromptComesAtLevelSixAndEveryTenLevelsAfter) {
    // The prompt comes at 6, 16, 26 and so on, where level minus 6 divides by 10. Level -4 gives
    // -10, which divides as well, so it checks that levels below 6 are kept out. Level 36 fits the
    // pattern but has been reviewed already.
    struct Case {
        int level;
        bool reviewed;
        bool open;
    };
    for (Case c : {Case{5, false, false}, Case{6, false, true}, Case{7, false, false}, Case{16, false, true},
                   Case{26, false, true}, Case{36, true, false}, Case{-4, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.reviewed ? ", reviewed" : ""));
        Fresh();
        Prefs::SetUserLev(c.level);
        Prefs::SetUserReviewed(c.reviewed);
        Build();
        StepFrames(1);
        EXPECT_EQ(race.menu.reviewPanel->isActive, c.open);
        if (c.open) {
            // A fresh prompt shows the stars and keeps the thanks hidden; rating may swap the two.
            EXPECT_TRUE(ui->reviewStarHolder->activeSelf());
            EXPECT_FALSE(ui->feedbackThanks->activeSelf());
        }
    }
}

TEST_F(RaceStartup, FewStarsAreThankedForAndManyGoToTheStore) {
    // The line runs between three and four stars. Both of its sides are tested, and five as the
    // top value.
    struct Case {
        int stars;
        bool store;
    };
    for (Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        Fresh();
        // The counts below are compared with 0 and 1 for each case, so calls from the case before
        // must not add up.
        sdk::review::ReviewTesting::Reset();
        Prefs::SetUserLev(16);
        Build();
        UntilMenu();
        ASSERT_TRUE(race.menu.reviewPanel->isActive);
        // Star buttons are indexed from 0, so a rating of 3 is button 2 and lights pictures 0 to
        // 2.
        ASSERT_TRUE(race.menu.reviewStars[static_cast<size_t>(c.stars - 1)]->Click());
        EXPECT_TRUE(Prefs::UserReviewed());
        for (size_t i = 0; i < ui->rateUsStarImages.size(); ++i)
            EXPECT_EQ(ui->rateUsStarImages[i]->sprite, static_cast<int>(i) < c.stars ? "StarLit" : "StarUnlit") << i;
        // With few stars the panel stays open and the thanks take the place of the stars. With
        // many it closes as it is and the store's own dialog takes over.
        EXPECT_EQ(race.menu.reviewPanel->isActive, !c.store);
        EXPECT_EQ(ui->feedbackThanks->activeSelf(), !c.store);
        EXPECT_EQ(ui->reviewStarHolder->activeSelf(), c.store);
        // The request and the launch follow each other over several frames, so their calls are
        // counted after a wait.
        StepSeconds(2.0f);
        EXPECT_EQ(sdk::review::ReviewTesting::Count("requestReviewFlow"), c.store ? 1 : 0);
        EXPECT_EQ(sdk::review::ReviewTesting::Count("launchReviewFlow"), c.store ? 1 : 0);
        // Once rated, neither a second rating nor a later prompt counts.
        ui->RateUs(1);
        // Each case gave at least three stars, so picture 1 is lit. Had the second rating of one
        // star been taken, it would now be unlit.
        EXPECT_EQ(ui->rateUsStarImages[1]->sprite, c.stars > 1 ? "StarLit" : "StarUnlit");
        // The rating has to survive a new run. Level 26 would bring the prompt to a player who has
        // not rated.
        Restart();
        Prefs::SetUserLev(26);
        Build();
        StepFrames(1);
        EXPECT_FALSE(race.menu.reviewPanel->isActive);
    }
}

TEST_F(RaceStartup, AFailedReviewRequestEndsQuietly) {
    // The script makes the request step fail, so the launch that depends on its result must not
    // happen, and the failure must not reach the log as an error.
    sdk::review::ReviewTesting::Script().requestError = sdk::review::ReviewErrorCode::NoNetwork;
    Prefs::SetUserLev(6);
    Build();
    UntilMenu();
    ui->RateUs(5);
    StepSeconds(3.0f);
    EXPECT_EQ(sdk::review::ReviewTesting::Count("requestReviewFlow"), 1);
    EXPECT_EQ(sdk::review::ReviewTesting::Count("launchReviewFlow"), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// [park button]

TEST_F(RaceStartup, TheParkButtonAndItsPrompt) {
    // The button needs the meta switch, a level above 3 and at least one visit to the park.
    // Without a visit the prompt comes in its place. At level 3, or with the switch off, neither
    // shows.
    struct Case {
        int level;
        int parkPlayed;
        bool meta;
        bool button;
        bool prompt;
    };
    for (Case c : {Case{4, 1, true, true, false}, Case{4, 0, true, false, true}, Case{3, 1, true, false, false},
                   Case{4, 1, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.parkPlayed << " " << c.meta);
        Fresh();
        Prefs::SetUserLev(c.level);
        Prefs::SetArcadeIdlePlayedCount(c.parkPlayed);
        Prefs::SetABTest_MetaGameplay(c.meta);
        Build();
        // Both are checked only once the menu is up after the splash.
        UntilMenu();
        EXPECT_EQ(ui->arcadeIdleButton->activeSelf(), c.button);
        EXPECT_EQ(ui->arcadeIdleTutorial->activeSelf(), c.prompt);
        // The logged line has to carry the values the choice was made from, along with the limit
        // of 3.
        EXPECT_TRUE(log.Contains(LogType::Log, text::Format("Check_Meta_Status: Prefs.ArcadeIdlePlayedCount {0}, "
                                                            "Prefs.UserLev {1}, _showArcadeIdleAfterLevel 3",
                                                            c.parkPlayed, c.level)));
    }
}

// [internet]

TEST_F(RaceStartup, TheNoInternetPanelFollowsTheConnection) {
    Prefs::SetABTest_ShowNoInternetPanel(true);
    Build();
    UntilMenu();
    SimplePanelManager* panel = race.menu.noInternetPanel;
    EXPECT_FALSE(panel->isActive);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The connection is looked at once per interval, so a change shows only after the next check.
    // The extra 0.1 s makes sure that check has run.
    StepSeconds(ui->internetCheckTime + 0.1f);
    EXPECT_TRUE(panel->isActive);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(ui->internetCheckTime + 0.1f);
    EXPECT_FALSE(panel->isActive);

    // With its A/B switch off the check ends after its first wait.
    Fresh();
    Prefs::SetABTest_ShowNoInternetPanel(false);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Build();
    UntilMenu();
    // Three intervals with no connection: had the check gone on repeating, it would have opened
    // the panel by now.
    StepSeconds(3 * ui->internetCheckTime);
    // Read from race again, because the pointer taken above belongs to the scene before Fresh.
    EXPECT_FALSE(race.menu.noInternetPanel->isActive);
}

// [feedback and debug operations]

TEST_F(RaceStartup, TheFeedbackLinkIsAMailToTheSupportAddress) {
    Build();
    UntilMenu();
    ASSERT_TRUE(race.menu.settingsButton->Click());
    StepSeconds(1.0f);
    ASSERT_TRUE(race.menu.feedbackButton->Click());
    // The size must be right before the first entry is read, and it also shows that one press
    // opens one address.
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "mailto:" + ui->supportMailAddress + "?subject=Velkaro%20Feedback&body=");
}

TEST_F(RaceStartup, TheDebugOperationsMoveTheSavedLevel) {
    Prefs::SetUserLev(4);
    Prefs::SetCurrentLevelIndexPlaying(4);
    Prefs::SetPreviousLevelIndexCompleted(3);
    Prefs::SetUserCash(50);
    // These operations load the scene again, so it must be registered. Each load brings a new
    // controller, which is why the test asks for Instance every time and does not keep a pointer.
    RaceScene::Register({VELKARO_CONTENT_DIR, false});
    SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
    StepFrames(1);
    // Adds 10000 to the 50 saved above. The store changes, but the text keeps the amount it showed
    // at the start.
    UIManager::Instance->AddCash();
    EXPECT_EQ(Prefs::UserCash(), 10050);
    EXPECT_EQ(UIManager::Instance->mainCash->text(), "50") << "the texts are left alone";
    UIManager::Instance->NextLevel();
    // The load takes place in the next frame; the saved numbers are compared after the new scene
    // has been built.
    StepFrames(1);
    // All three numbers move up by one: the completed index from 3 to 4, the played index and the
    // level from 4 to 5.
    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), 4);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 5);
    EXPECT_EQ(Prefs::UserLev(), 5);
    EXPECT_EQ(RaceScene::Current().generator->currentLevelIndex, 5) << "scene 0 was loaded anew";
    // The index goes down at once; the level build then decides what it plays.
    UIManager::Instance->PreviousLevel();
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 4);
    // Lets the load finish before the index is set to 2, as the level build could otherwise change
    // it afterwards.
    StepFrames(1);
    Prefs::SetCurrentLevelIndexPlaying(2);
    UIManager::Instance->PreviousLevel();
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 2) << "no lower than index 2";
    StepFrames(1);
    UIManager::Instance->ClearValues();
    StepFrames(1);
    // Checked after the reload, so these are the values a new start finds: no cash and level 1.
    EXPECT_EQ(Prefs::UserCash(), 0);
    EXPECT_EQ(Prefs::UserLev(), 1);
}

TEST_F(RaceStartup, AShippedSceneBindsNoDebugOperation) {
    for (bool tools : {true, false}) {
        SCOPED_TRACE(tools);
        Fresh();
        RaceScene::Options o;
        o.monetization = false;
        o.debugTools = tools;
        race = RaceScene::Build(o);
        StepFrames(1);
        // Adds up the bindings of the five debug operations over all buttons. Inactive buttons are
        // searched too, since the debug panel starts switched off and its buttons would be missed
        // otherwise.
        int bound = 0;
        for (Button* b : FindObjectsOfType<Button>(true))
            for (auto op : {&UIManager::AddCash, &UIManager::ClearValues, &UIManager::NextLevel,
                            &UIManager::PreviousLevel, &UIManager::RestartScene})
                bound += b->onClick.CountOf(race.uiManager, op);
        EXPECT_EQ(bound, tools ? 5 : 0);
        EXPECT_EQ(race.debugButton != nullptr, tools);
        EXPECT_EQ(race.uiManager->GetComponent<PcTesting>() != nullptr, tools) << "the editor's test keys";
        // The panel itself is there with and without the tools; only what is bound to it differs.
        ASSERT_NE(race.debugPanel, nullptr);
        EXPECT_FALSE(race.debugPanel->activeSelf()) << "the diagnostics start switched off";
    }
}

// [scene handles]

TEST_F(RaceStartup, TheCurrentSceneReadsWhatStillStands) {
    // Before a scene is loaded the handles are null, so a caller has to check them.
    EXPECT_EQ(RaceScene::Current().uiManager, nullptr);
    RaceScene::Register({VELKARO_CONTENT_DIR, false});
    SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
    // A copy of the handles at this moment. It does not follow the next load, so Current must be
    // asked again after each one.
    RaceScene::Scene first = RaceScene::Current();
    ASSERT_NE(first.uiManager, nullptr);
    EXPECT_EQ(first.uiManager, UIManager::Instance.Get());
    EXPECT_EQ(first.racers.computers.size(), 3u);
    // The Ref can tell that the old controller is destroyed, which the plain pointer in the copy
    // cannot.
    Ref<UIManager> old = first.uiManager;
    SceneManager::LoadScene(RaceScene::kSceneIndex);
    StepFrames(1);
    EXPECT_FALSE(old);
    RaceScene::Scene second = RaceScene::Current();
    ASSERT_NE(second.uiManager, nullptr);
    EXPECT_EQ(second.uiManager, UIManager::Instance.Get()) << "the new scene's controller, not the old one's";
    // The handles are kept outside a single test, so a reset has to clear them or the next test
    // would find pointers to destroyed objects.
    ResetEngine();
    EXPECT_EQ(RaceScene::Current().uiManager, nullptr) << "a reset between tests forgets the scene";
    EXPECT_EQ(RaceScene::Current().menu.playButton, nullptr);
}

}  // namespace

namespace {

// For static calls that must work with no race scene built and no controller present.
class RaceControllerStatics : public SceneFixture {};

TEST_F(RaceControllerStatics, AToastGoesToTheEditorsLogOrTheDevicesUiThread) {
    using sdk::android::AndroidBridge;
    // Platform, bridge and activity are set separately. The editor writes the log line, a device
    // with an activity shows the toast, and a device without an activity does neither.
    struct Case {
        RuntimePlatform platform;
        bool android, activity;
        bool logged;
        size_t toasts;
    };
    for (Case c : {Case{RuntimePlatform::LinuxEditor, false, false, true, 0},
                   Case{RuntimePlatform::Android, true, true, false, 1},
                   Case{RuntimePlatform::Android, true, false, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        ResetEngine();
        log.Clear();
        Application::SetPlatformForTests(c.platform);
        AndroidBridge::SetIsAndroid(c.android);
        AndroidBridge::SetHasCurrentActivity(c.activity);
        UIManager::ShowAndroidToast("Saved");
        EXPECT_EQ(log.ContainsExactly(LogType::Log, "ANDROID TOAST: Saved"), c.logged);
        ASSERT_EQ(AndroidBridge::toasts().size(), c.toasts);
        if (c.toasts) {
            EXPECT_EQ(AndroidBridge::toasts()[0].message, "Saved");
            EXPECT_EQ(AndroidBridge::toasts()[0].length, 0) << "the short duration";
        }
    }
}

TEST_F(RaceControllerStatics, AHurriedSplashRunsFastUntilItsBarIsNearlyFull) {
    // Called while there is no splash: the call must report this in the log and return.
    SplashScreenManager::FillImmediately();
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Splash Screen Instance was not found"));

    Prefs::SetSessionCount(4);  // a later run: 7 s nominal
    RectTransform* fill = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::CreateUI("Splash");
        fill = static_cast<RectTransform*>(GameObject::CreateUI("Fill", go->transform())->transform());
        // The bar starts 720 units left of its full position, and its progress is read from this
        // offset.
        fill->SetAnchoredPosition({-720, 0});
        go->AddComponent<SplashScreenManager>()->loadingFillRT = fill;
    }
    // Already true before the first frame, so the flag is raised when the object is created.
    ASSERT_TRUE(SplashScreenManager::isLoading);
    StepFrames(5);
    EXPECT_LT(fill->anchoredPosition().x, -600.0f);
    EXPECT_GT(fill->anchoredPosition().x, -720.0f) << "the bar slides towards 0";
    SplashScreenManager::FillImmediately();
    // 15 times faster up to 0.925, then the last part at its own pace: about 1.4 s in all
    // instead of 6.65 s.
    Ref<RectTransform> bar = fill;
    // The splash removes itself at the end and takes the bar with it, so the position is noted in
    // each frame while the bar still exists.
    float last = fill->anchoredPosition().x;
    const float start = Time::time();
    while (SplashScreenManager::isLoading && Time::time() - start < 10.0f) {
        StepFrames(1);
        if (bar) last = bar->anchoredPosition().x;
    }
    // The two limits enclose the mixed pace. At normal speed the splash takes 6.65 s; hurried all
    // the way it would take 6.65 / 15, about 0.44 s, which the lower limit rules out.
    EXPECT_LT(Time::time() - start, 1.5f);
    EXPECT_GT(Time::time() - start, 1.0f) << "the last 7.5 % is not hurried";
    EXPECT_NEAR(last, 0.0f, 1.0f) << "the fill has slid all the way";
    EXPECT_FALSE(bar) << "the full splash removes itself";
}

}  // namespace

namespace {

class ReducedRaceScene : public SceneFixture {};

// The reduced race scene of the tests and the benchmark has a race controller and no
// splash: nothing would ever end a splash state, and sounds and pop-ins would stay off.
TEST_F(ReducedRaceScene, AControllerWithoutASplashShowsNone) {
    RaceSandbox::Build({});
    // The choice for or against a splash is made in the controller's first frame, so the flag is
    // final after this step.
    StepFrames(1);
    EXPECT_FALSE(UIManager::DisplayingSplashScreen);
}

}  // namespace
