/*
 * Exercises the sound code: one-shot effects, the player's vehicle sounds, the music and the
 * trains. The static calls on SoundManager act through its live instance and obey the two static
 * switches in UIManager, which the fixture puts back around each test. Results are read from the
 * audio sources themselves, by whether they play, which clip they hold and how loud they are, and
 * from the mixer's gains and the log. Trains have their own handler, whose volume follows the
 * sound setting separately from the mixer.
 */
#include <gtest/gtest.h>

#include "content/audio/SoundService.h"
#include "content/audio/SynthesizedSounds.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "foundation/SoundEffects/TrainSoundHandler.h"
#include "race/Level/LevelManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {
constexpr const char* kMissingEffect = "SoundManager: SoundType {0} not found or audio source is not assigned.";
}

class SoundService : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        UIManager::SoundAllowed = true;
        UIManager::DisplayingSplashScreen = false;
    }
    void TearDown() override {
        UIManager::SoundAllowed = true;
        UIManager::DisplayingSplashScreen = false;
        SceneFixture::TearDown();
    }
    SoundManager* Build() { return content::BuildSoundManager(); }
    // Looks up the source by type in the live service. A missing row throws, which fails the test
    // instead of handing back a bad reference. The row must have a source, since the pointer is
    // dereferenced.
    static AudioSource& Effect(SoundType type) {
        for (const SoundData& d : SoundManager::Instance->soundDatas)
            if (d.soundType == type) return *d.audioSource;
        throw std::runtime_error("no row");
    }
    static float Gain(const char* name) {
        // Gains in these tests are 0 or 1, so starting from -1 keeps a value that was never filled
        // in from passing for either.
        float v = -1.0f;
        SoundManager::Instance->audioMixer->GetFloat(name, v);
        return v;
    }
};

TEST_F(SoundService, AnEffectPlaysOnceAndAPlayingOneIsNotRestarted) {
    Build();
    SoundManager::PlaySound(SoundType::TapSound);
    // A second call while the sound is still playing is ignored, so the play count stays at 1.
    // Once the sound has ended, the same call plays it again and the count becomes 2.
    SoundManager::PlaySound(SoundType::TapSound);
    EXPECT_TRUE(Effect(SoundType::TapSound).isPlaying());
    EXPECT_EQ(Effect(SoundType::TapSound).playCount(), 1);
    EXPECT_FALSE(Effect(SoundType::WinSound).isPlaying());

    StepSeconds(3.0f);  // the tap has played out
    EXPECT_FALSE(Effect(SoundType::TapSound).isPlaying());
    SoundManager::PlaySound(SoundType::TapSound);
    EXPECT_EQ(Effect(SoundType::TapSound).playCount(), 2);

    SoundManager::PlaySound(SoundType::FireFighting);
    SoundManager::StopSound(SoundType::FireFighting);
    EXPECT_FALSE(Effect(SoundType::FireFighting).isPlaying());
}

TEST_F(SoundService, TheSwitchesAndTheSplashSilenceEffectsWithoutALog) {
    struct Case {
        bool soundAllowed;
        bool splash;
    };
    // The three combinations in which effects must stay silent. Sound on without the splash is the
    // normal state and is left out.
    for (Case c : {Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundAllowed << " splash " << c.splash);
        ResetEngine();
        log.Clear();
        Build();
        // With the row gone, playing CashCollection would normally log an error. The empty log at
        // the end therefore shows that the switches are checked before the row is looked up.
        SoundManager::Instance->soundDatas.pop_back();  // CashCollection has no row now
        // Started while sound is still allowed, so that the blocked StopSound() below has
        // something it could stop.
        SoundManager::PlaySound(SoundType::BalloonPop);
        UIManager::SoundAllowed = c.soundAllowed;
        UIManager::DisplayingSplashScreen = c.splash;
        SoundManager::StopSound(SoundType::BalloonPop);
        SoundManager::PlaySound(SoundType::RockBreak);
        SoundManager::PlaySound(SoundType::CashCollection);
        EXPECT_TRUE(Effect(SoundType::BalloonPop).isPlaying()) << "not stopped either";
        EXPECT_FALSE(Effect(SoundType::RockBreak).isPlaying());
        EXPECT_EQ(log.Count(LogType::Error), 0);
        // The next row builds a new service and starts BalloonPop before it sets its own switches,
        // so both must be back to normal by then.
        UIManager::SoundAllowed = true;
        UIManager::DisplayingSplashScreen = false;
    }
}

TEST_F(SoundService, AnEffectWithoutARowOrASourceIsLogged) {
    Build();
    SoundManager::Instance->soundDatas.pop_back();
    // Row 0 is the TapSound row. The two ways to fail, no row at all and a row without a source,
    // give the same message, and StopSound() reports it just as PlaySound() does.
    SoundManager::Instance->soundDatas[0].audioSource = nullptr;
    SoundManager::PlaySound(SoundType::CashCollection);
    SoundManager::StopSound(SoundType::TapSound);
    EXPECT_TRUE(log.Contains(LogType::Error, text::Format(kMissingEffect, "CashCollection")));
    EXPECT_TRUE(log.Contains(LogType::Error, text::Format(kMissingEffect, "TapSound")));
}

TEST_F(SoundService, WithoutALiveServiceTheStaticCallsDoNothing) {
    SoundManager* sounds = Build();
    Object::Destroy(sounds->gameObject());
    // The instance reads as empty once this frame has completed the destruction. The three static
    // calls then return quietly, which lets callers use them without checking for a service first.
    StepFrames(1);
    ASSERT_FALSE(SoundManager::Instance);
    SoundManager::PlaySound(SoundType::TapSound);
    SoundManager::StopSound(SoundType::TapSound);
    SoundManager::SetVehicleSounds(true);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SoundService, AShapeChangeShiftsOnceAndThenRuns) {
    SoundManager* sounds = Build();
    // One call sets both sources: the shifting clip plays once, and the running clip loops
    // alongside it from the start rather than waiting for it to end.
    sounds->ShiftingToVehicle(VehicleType::Boat);
    AudioSource& shifting = *sounds->shiftingToVehicleAudioSource;
    AudioSource& running = *sounds->vehicleRunningAudioSource;
    EXPECT_EQ(shifting.clip, content::ShiftingClip(VehicleType::Boat));
    EXPECT_EQ(running.clip, content::RunningClip(VehicleType::Boat));
    EXPECT_TRUE(shifting.isPlaying());
    EXPECT_FALSE(shifting.loop);
    EXPECT_TRUE(running.isPlaying());
    EXPECT_TRUE(running.loop);
    StepSeconds(5.0f);
    EXPECT_FALSE(shifting.isPlaying()) << "the shifting sound plays once";
    EXPECT_TRUE(running.isPlaying());

    // Stopping leaves the clip in place, unlike the missing-row case below, which clears it.
    sounds->StopVehicleSounds();
    EXPECT_FALSE(running.isPlaying());
    EXPECT_EQ(running.clip, content::RunningClip(VehicleType::Boat));

    // A vehicle without a row is silent and logged.
    sounds->vehicleSoundDatas.erase(sounds->vehicleSoundDatas.begin());
    sounds->ShiftingToVehicle(VehicleType::Human);
    EXPECT_TRUE(log.Contains(LogType::Error, "No vehicle Sound Data was found against Vehicle Type : Human"));
    EXPECT_FALSE(shifting.isPlaying());
    EXPECT_FALSE(running.isPlaying());
    EXPECT_EQ(running.clip, nullptr);
}

TEST_F(SoundService, NoVehicleSoundsOnceTheLevelIsPassedOrWithSoundOff) {
    SoundManager* sounds = Build();
    AudioSource& running = *sounds->vehicleRunningAudioSource;
    sounds->ShiftingToVehicle(VehicleType::Car);

    // With sound off the call returns before it touches the sources, so the Car keeps running. A
    // passed level is handled differently: both sources stop and lose their clips.
    UIManager::SoundAllowed = false;
    sounds->ShiftingToVehicle(VehicleType::Drill);
    EXPECT_EQ(running.clip, content::RunningClip(VehicleType::Car)) << "sound off changes nothing";
    EXPECT_TRUE(running.isPlaying());
    UIManager::SoundAllowed = true;

    auto* level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    // The level manager is created with sound allowed again, so the passed state is the only thing
    // left that can hold the Drill's sound back.
    level->currentLevelState = LevelState::Passed;
    sounds->ShiftingToVehicle(VehicleType::Drill);
    EXPECT_FALSE(running.isPlaying());
    EXPECT_FALSE(sounds->shiftingToVehicleAudioSource->isPlaying());
    EXPECT_EQ(running.clip, nullptr);
    EXPECT_EQ(sounds->shiftingToVehicleAudioSource->clip, nullptr);
}

TEST_F(SoundService, TheRunningSoundFollowsThePlayersRacer) {
    SoundManager* sounds = Build();
    sounds->ShiftingToVehicle(VehicleType::Car);
    AudioSource& running = *sounds->vehicleRunningAudioSource;
    VehicleController* player = nullptr;
    {
        // The scope stays open until isPlayer is set, so the controller already counts as the
        // player's when it registers itself as PlayerController.
        BuildScope scope;
        player = GameObject::Create("Player")->AddComponent<VehicleController>();
        player->isPlayer = true;
    }
    ASSERT_EQ(VehicleController::PlayerController.Get(), player);

    struct Case {
        bool initialized;
        bool value;
        bool playing;
    };
    // The sound runs only if the racer is initialised and the value is true. An uninitialised
    // racer is silent even when true is asked for.
    for (Case c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "initialised " << c.initialized << " value " << c.value);
        // Starts the source anew for each row, so a silent result means that SetVehicleSounds()
        // stopped it and not that the row before had left it stopped.
        running.Play();
        player->isInitialized = c.initialized;
        SoundManager::SetVehicleSounds(c.value);
        EXPECT_EQ(running.isPlaying(), c.playing);
    }

    Object::Destroy(player->gameObject());
    StepFrames(1);
    // The last row left the source stopped, so this checks that true does not start it again once
    // the player's racer has been destroyed.
    SoundManager::SetVehicleSounds(true);
    EXPECT_FALSE(running.isPlaying()) << "a racer that is gone is not initialised";
}

TEST_F(SoundService, TheSwitchesSetTheMixersGains) {
    SoundManager* sounds = Build();
    SoundManager::PlaySound(SoundType::WinSound);
    // The volume with both switches on is the reference. Effects must keep exactly this value when
    // only the music is turned off, and drop to 0 with their own group.
    float loud = Effect(SoundType::WinSound).effectiveVolume();
    ASSERT_GT(loud, 0.0f);

    sounds->SetEnableMusic(false);
    EXPECT_EQ(Gain("MusicFx"), 0.0f);
    EXPECT_EQ(sounds->musicAudioSource->effectiveVolume(), 0.0f);
    EXPECT_EQ(Effect(SoundType::WinSound).effectiveVolume(), loud) << "music off leaves the effects";
    sounds->SetEnableMusic(true);
    EXPECT_EQ(Gain("MusicFx"), 1.0f);

    // Despite the method's name this sets the gain of the whole SoundFx group, so WinSound falls
    // silent with it, while the music has a gain of its own and plays on.
    sounds->SetEnableVehicleSound(false);
    EXPECT_EQ(Gain("SoundFx"), 0.0f);
    EXPECT_EQ(Effect(SoundType::WinSound).effectiveVolume(), 0.0f) << "the whole effects group";
    EXPECT_GT(sounds->musicAudioSource->effectiveVolume(), 0.0f);
    sounds->SetEnableVehicleSound(true);
    EXPECT_EQ(Gain("SoundFx"), 1.0f);
}

TEST_F(SoundService, TheFirstServiceIsKeptAcrossScenesAndALaterCopyGoes) {
    SoundManager* first = Build();
    EXPECT_TRUE(first->musicAudioSource->loop);
    EXPECT_TRUE(first->musicAudioSource->isPlaying());
    // The service remembers the volumes its sources start with. They match the sources' current
    // volumes, as nothing has changed those yet.
    EXPECT_FLOAT_EQ(first->_musicVol, first->musicAudioSource->volume);
    EXPECT_FLOAT_EQ(first->_vehicleRunningAS_vol, first->vehicleRunningAudioSource->volume);

    SoundManager* copy = Build();
    // The copy destroys itself within a frame and the raw pointer is no use after that. The Ref
    // turns false instead and can still be tested.
    Ref<SoundManager> copyRef = copy;
    EXPECT_TRUE(copy->musicAudioSource->loop) << "the doomed copy still sets its music up";
    StepFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(SoundManager::Instance.Get(), first);

    // The scene's builder is empty, so a service found after the load can only be the one carried
    // over from before.
    SceneManager::RegisterScene(7, "Other", [] {});
    SceneManager::LoadScene("Other");
    StepFrames(2);
    EXPECT_EQ(SoundManager::Instance.Get(), first);
}

TEST_F(SoundService, TheTrainLoopsAndMutesWithTheSoundSetting) {
    // Sound is off before the train is built. Its source plays all the same, with the volume still
    // untouched, and is muted only in its first frame.
    UIManager::SoundAllowed = false;
    GameObject* train = content::BuildTrainSound(nullptr);
    auto* handler = train->GetComponent<TrainSoundHandler>();
    EXPECT_EQ(TrainSoundHandler::Instance.Get(), handler);
    AudioSource& source = *handler->_audioSource;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop);
    float volume = handler->_audSourceVol;
    ASSERT_GT(volume, 0.0f);
    EXPECT_EQ(source.volume, volume) << "until its first frame";
    StepFrames(1);
    EXPECT_EQ(source.volume, 0.0f);
    // Muting sets the source's volume to 0 and keeps the original in _audSourceVol, which is how
    // the exact value can be restored here.
    handler->SetEnableSound(true);
    EXPECT_EQ(source.volume, volume);

    GameObject* later = content::BuildTrainSound(nullptr);
    EXPECT_EQ(TrainSoundHandler::Instance.Get(), later->GetComponent<TrainSoundHandler>()) << "the latest wins";
}

TEST_F(SoundService, EveryLiveTrainFollowsTheSoundSwitch) {
    UIManager::SoundAllowed = true;
    std::vector<TrainSoundHandler*> trains;
    for (int i = 0; i < 3; ++i)
        trains.push_back(content::BuildTrainSound(nullptr)->GetComponent<TrainSoundHandler>());
    StepFrames(1);
    // Reads the list by reference on each call, so a train set to null later shows up as -1, a
    // volume that no source has.
    auto volumes = [&] {
        std::vector<float> out;
        for (TrainSoundHandler* t : trains)
            out.push_back(t ? t->_audioSource->volume : -1.0f);
        return out;
    };
    const float v = trains[0]->_audSourceVol;
    ASSERT_GT(v, 0.0f);
    TrainSoundHandler::SetEnableSoundOfAll(false);
    EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    TrainSoundHandler::SetEnableSoundOfAll(true);
    EXPECT_EQ(volumes(), (std::vector<float>{v, v, v}));

    Object::Destroy(trains[1]->gameObject());
    StepFrames(1);
    // These are raw pointers that do not notice the destruction, so the entry is cleared by hand
    // before volumes() reads the list again.
    trains[1] = nullptr;
    TrainSoundHandler::SetEnableSoundOfAll(false);
    EXPECT_EQ(volumes(), (std::vector<float>{0.0f, -1.0f, 0.0f})) << "a train that is gone is left out";
}

// The missing source is reported when the component is added. The first frame and SetEnableSound()
// must then get by without one.
TEST_F(SoundService, ATrainWithoutASourceLogsAndStaysInert) {
    auto* handler = GameObject::Create("Train")->AddComponent<TrainSoundHandler>();
    EXPECT_TRUE(log.Contains(LogType::Error, "TrainSoundHandler: no audio source on Train."));
    StepFrames(2);
    handler->SetEnableSound(true);
    EXPECT_FALSE(handler->_audioSource);
}
