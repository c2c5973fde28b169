// Audio ads: the first ad of a session, the gap in play and in the first half of the
// track, lowering the mixer while one plays, and the result tables.

#include "tests/monetization/MonetizationFixture.h"

#include "foundation/AddOns/Prefs.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/UI/UIManager.h"
#include "sdk/audioads/AudioAdsPlugin.h"
#include "sdk/firebase/Firebase.h"

namespace {

using AddOns::Prefs;
using sdk::audioads::AudioAdsTesting;

// Tests drive the manager from two sides: through race state and stepped time, with the scripted
// plugin answering, or by raising the plugin's callbacks directly. Results are read from the mixer
// gains, the recorded events and the manager's own timer.
class AudioAds : public MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        MakeScene();
    }
    // The race scene's side: the sound service's mixer, the level flow and the debug texts.
    void MakeScene() {
        mixer = std::make_shared<AudioMixer>("Main");
        mixer->AddGroup("Sfx");
        mixer->AddGroup("Music");
        mixer->ExposeParameter("SoundFx", 1.0f, {"Sfx"});
        mixer->ExposeParameter("MusicFx", 1.0f, {"Music"});
        {
            BuildScope scope;
            auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
            sound->audioMixer = mixer;
            level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            ui = GameObject::Create("UI")->AddComponent<UIManager>();
            // The manager's callback texts are read at index 11, so twelve entries are the least
            // this list can hold.
            for (int i = 0; i < 12; ++i)
                ui->playerPrefValueText.push_back(GameObject::CreateUI("t")->AddComponent<Text>());
        }
        // The step lengths in the tests are built on these two numbers: a request made at time 0
        // starts playing at 0.5 s and its ad ends at 10.5 s. Changing either one shifts nearly
        // every timed expectation.
        AudioAdsTesting::Script().adSeconds = 10.0;
        AudioAdsTesting::Script().requestLatency = 0.5;
    }
    void StartWith(bool abOn) {
        // The switch is stored before the build because the manager decides while starting whether
        // to subscribe to the plugin. Set afterwards, it would have no effect until an A/B test
        // completion is announced.
        Prefs::SetABTest_AudioAds(abOn);
        BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
            s.eventsSdkType = static_cast<vm::EventsTracking::EventsTrackerSDKType>(2);
        });
    }
    // Used between table rows. It replaces the mixer and level pointers and empties the records,
    // so event counts start from zero, but it builds no manager: StartWith has to follow before
    // audio() is used.
    void Fresh() {
        ResetEngine();
        ClearRecords();
        log.Clear();
        MakeScene();
    }
    AudioAdsManager& audio() { return *objs.audioAds.Get(); }
    // The level is put in play and inside the first half before the manager hears of the start,
    // since both conditions must hold for the gap to run.
    void StartRace() {
        level->currentLevelState = LevelState::InPlay;
        level->canPlayAudioAd = true;
        audio().Starting();
    }
    float Gain(const char* name) {
        // -1 is a gain no test expects, so a lookup that leaves v untouched fails the comparison
        // instead of passing by chance.
        float v = -1;
        mixer->GetFloat(name, v);
        return v;
    }
    // Reads the whole record file again on each call and counts exact name matches. Records
    // without a name fall back to an empty string and are not counted.
    int Impressions(const std::string& name) {
        int n = 0;
        for (auto& r : sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()))
            if (r.value("name", "") == name) ++n;
        return n;
    }

    AudioMixerRef mixer;
    LevelManager* level = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(AudioAds, WithTheTestOffNothingIsAskedOrReported) {
    StartWith(false);
    StartRace();
    EXPECT_TRUE(log.Contains(LogType::Log, "AudioAdsTesting- Pref Value Starting :False"));
    StepSeconds(30.0f);
    EXPECT_EQ(AudioAdsTesting::requests(), 0);
    // With the switch off no request leads to these callbacks, so they are raised by hand to show
    // that the manager is not listening: no impression is recorded and the mixer keeps its gain.
    AudioAdsTesting::RaisePlaybackStarted(0.1f);
    AudioAdsTesting::RaisePlaybackCompleted(0);
    EXPECT_EQ(Impressions("adImpressionShow"), 0);
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 1.0f);
}

TEST_F(AudioAds, TheFirstAdOfASessionAndTheGapAfterIt) {
    StartWith(true);
    ASSERT_TRUE(audio().subscribedToSdk());
    StartRace();
    StepFrames(2);
    EXPECT_EQ(AudioAdsTesting::requests(), 1) << "asked as soon as the race starts";
    StepSeconds(1.0f);
    EXPECT_TRUE(AudioAdsTesting::playing());
    EXPECT_TRUE(audio().isFirstAudioAdPlayed);
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 0.5f);
    EXPECT_FLOAT_EQ(Gain("MusicFx"), 0.5f);
    EXPECT_EQ(ui->playerPrefValueText[11]->text(), "Audio Mob Started Callback Received");
    EXPECT_EQ(Impressions("adImpressionShow"), 1);

    StepSeconds(10.0f);
    EXPECT_FALSE(AudioAdsTesting::playing());
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 1.0f);
    EXPECT_EQ(Impressions("adImpressionComplete"), 1);
    EXPECT_EQ(Impressions("adShown"), 0) << "audio impressions carry no ad unit";
    EXPECT_EQ(ui->playerPrefValueText[11]->text(), "Audio Mob Completed Callback Received");

    // The ad ended at about 10.5 s and restarted the 20 s gap, which therefore runs out near 30.5
    // s. This step stops at 30 s, just short of it. The next one reaches 33.6 s, past the 2.5 s
    // re-check that is due at about 33 s.
    StepSeconds(19.0f);
    EXPECT_EQ(AudioAdsTesting::requests(), 1) << "the 20 s gap still runs";
    StepSeconds(3.6f);
    EXPECT_EQ(AudioAdsTesting::requests(), 2) << "the gap's end and 2.5 s of the re-check";
}

TEST_F(AudioAds, TheGapRunsOnlyInPlayAndInTheFirstHalf) {
    StartWith(true);
    StartRace();
    // Set before the first frame is stepped, so the request made at the race start already ends
    // without an ad half a second later.
    AudioAdsTesting::Script().requestResult = sdk::audioads::AdRequestResult::NoAdAvailable;
    StepSeconds(1.0f);
    EXPECT_TRUE(audio().isFirstAudioAdPlayed) << "a request without an ad counts as the first";
    float left = audio().adGapTimer;
    EXPECT_NEAR(left, 19.5f, 0.05f) << "restarted at 20 s when the request ended, half a second ago";

    level->canPlayAudioAd = false;  // past half the track
    StepSeconds(25.0f);
    // The timer is paused, not reset: after 25 s past half the track, and another 25 s after the
    // level is passed, it still holds the value it had before.
    EXPECT_FLOAT_EQ(audio().adGapTimer, left);
    level->canPlayAudioAd = true;
    level->currentLevelState = LevelState::Passed;
    StepSeconds(25.0f);
    EXPECT_FLOAT_EQ(audio().adGapTimer, left);
    level->currentLevelState = LevelState::InPlay;
    // About 19.5 s were left, so 19.6 s of play just finishes the gap. The following 2.6 s then
    // cover the 2.5 s re-check that makes the request.
    StepSeconds(19.6f);
    EXPECT_TRUE(audio().adsGapOver);
    int asked = AudioAdsTesting::requests();
    StepSeconds(2.6f);
    EXPECT_EQ(AudioAdsTesting::requests(), asked + 1);
    level->canPlayAudioAd = false;
    StepSeconds(10.0f);
    EXPECT_EQ(AudioAdsTesting::requests(), asked + 1) << "the re-check ends past half the track";
}

// Any frame that takes the timer to 0 or below ends the gap, also one that carries it
// from above 0 to -1 or further (a long frame at a high time scale).
TEST_F(AudioAds, TheGapEndsWheneverTheTimerReachesZero) {
    struct Case {
        float left;
        float timeScale;
        float frame;  // real seconds
        bool over;
    };
    // What counts is scaled time. With 0.5 s left, a 0.25 s frame at scale 6 takes 1.5 s off and
    // lands on -1.0; with 0.1 s left, 0.3 s at scale 10 lands on -2.9. In the third row 0.25 minus
    // 0.25 is exactly 0, which also ends the gap.
    for (Case c : {Case{0.5f, 1.0f, 0.25f, false}, Case{0.2f, 1.0f, 0.25f, true}, Case{0.25f, 1.0f, 0.25f, true},
                   Case{0.5f, 6.0f, 0.25f, true}, Case{0.1f, 10.0f, 0.3f, true}}) {
        SCOPED_TRACE(testing::Message() << c.left << " s left, a frame of " << c.frame * c.timeScale << " s");
        Fresh();
        StartWith(true);
        StartRace();
        AudioAdsTesting::Script().requestResult = sdk::audioads::AdRequestResult::NoAdAvailable;
        StepSeconds(1.0f);
        // The timer may be overwritten only once the first request has ended and a normal gap is
        // running; otherwise the row would measure the opening wait instead.
        ASSERT_TRUE(audio().isFirstAudioAdPlayed);
        ASSERT_FALSE(audio().adsGapOver);
        audio().adGapTimer = c.left;
        Time::SetTimeScale(c.timeScale);
        Engine::StepFrame(c.frame);
        // Put back right after the one measured frame, so that later stepping does not run at the
        // row's scale.
        Time::SetTimeScale(1.0f);
        EXPECT_EQ(audio().adsGapOver, c.over) << "timer at " << audio().adGapTimer;
    }
}

TEST_F(AudioAds, ALaterRaceStartWaitsBeforeTheFirstAd) {
    AudioAdsTesting::Script().volumeAudible = false;
    StartWith(true);
    StartRace();
    StepFrames(2);
    EXPECT_EQ(audio().firstAdCallingCount, 1);
    EXPECT_EQ(AudioAdsTesting::requests(), 0) << "nothing is asked while the volume is not audible";
    // The first start used up the immediate request without asking for anything. The second start
    // therefore waits 1.5 s: nothing has been asked at 1.4 s, and the request is there at 1.6 s.
    AudioAdsTesting::Script().volumeAudible = true;
    StartRace();
    StepSeconds(1.4f);
    EXPECT_EQ(AudioAdsTesting::requests(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(AudioAdsTesting::requests(), 1);
    // The timer still reads 1.5 after 1.6 s of play, so it does not count down before the first
    // ad; the opening delay is measured apart from it.
    EXPECT_FLOAT_EQ(audio().adGapTimer, 1.5f) << "every race start sets the timer to 1.5 s";
}

TEST_F(AudioAds, ARaceSceneBuiltAgainIsTakenAtTheNextRaceStart) {
    StartWith(true);
    StartRace();
    StepSeconds(1.0f);
    ASSERT_TRUE(AudioAdsTesting::playing());
    Object::Destroy(level->gameObject());
    Object::Destroy(ui->gameObject());
    // Destroyed objects go away with the frame, so one has to pass before the view can be asked
    // about the missing level.
    StepFrames(1);
    EXPECT_FALSE(RaceView().CanPlayAudioAd()) << "the gone level flow is not held on to";
    StepSeconds(10.0f);  // the ad ends while no race scene is there
    EXPECT_FALSE(AudioAdsTesting::playing());
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 1.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    {
        // Only the level flow is rebuilt. The ui pointer still refers to the destroyed object and
        // must not be read from here on.
        BuildScope scope;
        level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    }
    StartRace();
    // The race start sets the timer to 1.5 s and the re-check takes 2.5 s more, so the second
    // request is due at about 4.0 s.
    StepSeconds(4.1f);
    EXPECT_EQ(AudioAdsTesting::requests(), 2) << "the new race's gap runs and its re-check asks again";
}

TEST_F(AudioAds, OnlyTheSwitchedOnChannelsAreLowered) {
    Prefs::SetSoundsToggle(false);
    // The gain is put at 0 to match the muted switch. Lowering this channel without looking at the
    // switch would raise it to 0.5, and restoring it would raise it to 1, so both steps are
    // checked for zero.
    mixer->SetFloat("SoundFx", 0.0f);
    StartWith(true);
    StartRace();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 0.0f);
    EXPECT_FLOAT_EQ(Gain("MusicFx"), 0.5f);
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 0.0f);
    EXPECT_FLOAT_EQ(Gain("MusicFx"), 1.0f);
}

TEST_F(AudioAds, PlaybackResults) {
    struct Case {
        int result;
        bool inPlayFirstHalf;
        bool gapRestarted;
        bool completeReported;
        bool errorLogged;
    };
    // Results 4 and 9 restart the gap in play but not once the level is passed, while result 2
    // restarts it even then. Result 0 alone reports a completed impression, and 9 stands for a
    // number outside the known set, which is logged as an error.
    for (Case c :
         {Case{0, true, true, true, false}, Case{1, true, true, false, false}, Case{2, false, true, false, false},
          Case{3, true, true, false, false}, Case{4, true, true, false, false}, Case{4, false, false, false, false},
          Case{9, true, true, false, true}, Case{9, false, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << " in play " << c.inPlayFirstHalf);
        Fresh();
        StartWith(true);
        audio().Starting();
        level->currentLevelState = c.inPlayFirstHalf ? LevelState::InPlay : LevelState::Passed;
        AudioAdsTesting::RaisePlaybackStarted(0.25f);
        EXPECT_FLOAT_EQ(Gain("MusicFx"), 0.5f);
        // 3 differs from both the 1.5 s of a race start and the 20 s of a fresh gap. No frame is
        // stepped afterwards, so comparing with exactly 20.0f is sound.
        audio().adGapTimer = 3.0f;
        AudioAdsTesting::RaisePlaybackCompleted(c.result);
        EXPECT_FLOAT_EQ(Gain("MusicFx"), 1.0f) << "every result restores the mixer";
        EXPECT_EQ(audio().adGapTimer == 20.0f, c.gapRestarted);
        EXPECT_EQ(Impressions("adImpressionComplete"), c.completeReported ? 1 : 0);
        EXPECT_EQ(log.Contains(LogType::Error, "unknown result 9"), c.errorLogged);
    }
}

TEST_F(AudioAds, RequestResults) {
    struct Case {
        int result;
        bool inPlayFirstHalf;
        bool gapRestarted;
    };
    // Result 1 neither restarts the gap nor counts as the first ad, even in play. The others
    // listed do both in play, including the unknown result 0, and 5 shows that nothing restarts
    // once the level is passed.
    for (Case c : {Case{1, true, false}, Case{2, true, true}, Case{3, true, true}, Case{4, true, true},
                   Case{5, true, true}, Case{5, false, false}, Case{0, true, true}}) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << " in play " << c.inPlayFirstHalf);
        Fresh();
        StartWith(true);
        level->currentLevelState = c.inPlayFirstHalf ? LevelState::InPlay : LevelState::Passed;
        audio().Starting();
        // No playback was started, so the gain is lowered by hand; otherwise the check that each
        // request result restores it would hold without any work by the manager.
        mixer->SetFloat("SoundFx", 0.5f);
        AudioAdsTesting::RaiseRequestCompleted(c.result);
        EXPECT_FLOAT_EQ(Gain("SoundFx"), 1.0f);
        EXPECT_EQ(audio().isFirstAudioAdPlayed, c.gapRestarted);
        EXPECT_EQ(audio().adGapTimer == 20.0f, c.gapRestarted);
        EXPECT_EQ(log.Contains(LogType::Error, "unknown result"), c.result == 0);
    }
}

TEST_F(AudioAds, TheCallbacksAreTakenWhenTheSwitchTurnsOnMidSession) {
    StartWith(false);
    EXPECT_FALSE(audio().subscribedToSdk());
    // The stored switch alone changes nothing. The manager subscribes when the completed test is
    // announced, so the value has to be in place before the event is invoked.
    Prefs::SetABTest_AudioAds(true);
    ABTester::OnABTestCompleted.Invoke();
    EXPECT_TRUE(audio().subscribedToSdk());
    EXPECT_TRUE(sdk::audioads::AudioAdsPlugin::Instance()->activeSelf());
    StartRace();
    StepSeconds(1.0f);
    EXPECT_TRUE(audio()._isAdCurrentlyPlaying) << "the playback start reached the manager";
    EXPECT_FLOAT_EQ(Gain("SoundFx"), 0.5f);
}

}  // namespace
