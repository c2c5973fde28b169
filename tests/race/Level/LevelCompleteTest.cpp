// The finish: the player's position from the computer racers already across, the
// level-complete sequence and what it saves and sends, the attribution milestones, the
// replay of the same level, the name plates removed at the finish, and the quit report.

#include <regex>

#include "engine/audio/AudioSource.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Camera/CameraController.h"
#include "race/Level/FinishPointHandler.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Brings racers over the finish line of a running race, or calls LevelComplete directly, and
// checks the place, the saved progress, the events sent and the state of the scene. StartRace gets
// the race into play, and Cross then moves one racer at a time, so the order of the calls is the
// order of arrival. The place is the number of computer racers already across, counted from zero.
// The remaining tests follow what comes after a win: the level end, a replay, the next level and
// the report on quitting.
class LevelFinish : public LevelFixture {
protected:
    // The race scene with every racer running on level index 1.
    void StartRace() {
        BuildRaceAndSettle();
        UIManager::SoundAllowed = true;
        UIManager::DisplayingSplashScreen = false;
        RaceScene::StartLevel(race);
        StepFrames(2);
    }
    // The finish is looked up under the last section at each call, because a rebuild replaces the
    // sections. The result is null if that section has no such child.
    Transform* FinishLine() const {
        Transform* finish = Track()->GetChild(Track()->childCount() - 1);
        return finish->Find("FinishLine");
    }
    // Puts the racer on the finish line (or past it, into the zone where racers stop).
    void Cross(VehicleController* racer, float beyond = 0.0f) {
        // The racer keeps its own x and so its lane; only height and z are taken from the line,
        // with the racer 1.9 below the line object's position.
        Vector3 at = FinishLine()->position();
        racer->transform()->SetPosition({racer->transform()->position().x, at.y - 1.9f, at.z + beyond});
        // Speed from the race so far would carry the racer away from the chosen spot during the
        // frames below.
        if (racer->rigidbody) racer->rigidbody->SetVelocity({});
        // Moving the transform does not by itself report a crossing; the scene has to be stepped
        // for the finish to notice the racer.
        StepFrames(2);
    }
    // Gives the source of the first row with this type, or null if there is none; the caller below
    // uses the result without a check and so needs the row to exist.
    AudioSource* Effect(SoundType type) const {
        for (const SoundData& row : SoundManager::Instance->soundDatas)
            if (row.soundType == type) return row.audioSource.Get();
        return nullptr;
    }
};

// Runs the race with 0, 1, 2 and 3 computer racers ahead of the player. With two ahead the trophy
// index must be 2, which stands for third place.
TEST_F(LevelFinish, ThePositionCountsTheComputerRacersAlreadyAcross) {
    for (int before = 0; before <= 3; ++before) {
        SCOPED_TRACE(before);
        Fresh();
        StartRace();
        ASSERT_NE(FinishLine(), nullptr);
        for (int i = 0; i < before; ++i)
            Cross(race.racers.computers[static_cast<size_t>(i)]);
        // Computer racers reaching the finish do not end the level; only the player's crossing
        // does.
        EXPECT_EQ(levelManager->currentLevelState, LevelState::InPlay);
        Cross(race.racers.player);
        EXPECT_EQ(levelManager->currentLevelState, LevelState::Passed);
        EXPECT_EQ(race.uiManager->TrophyImageIndex, before);
        EXPECT_EQ(Prefs::UserLev(), 2);
        // Those after the player change nothing for the player; the player crossing
        // again completes nothing more.
        for (int i = before; i < 3; ++i)
            Cross(race.racers.computers[static_cast<size_t>(i)]);
        Cross(race.racers.player, 1.0f);
        EXPECT_EQ(race.uiManager->TrophyImageIndex, before);
        EXPECT_EQ(Prefs::UserLev(), 2);
        EXPECT_EQ(TrackedEvents("levelWin").size(), 1u);
        // Computer racers arriving after the player are still marked as finished, though the
        // player's place is settled by then.
        EXPECT_EQ(levelManager->_checkAiFinish, (std::vector<bool>{true, true, true}));
    }
}

// The computer racers are known for what they are: another object beside them under the
// AI manager, or a new order of its children, changes nobody's entry or the place.
TEST_F(LevelFinish, EachComputerRacerIsCountedWhereverItsObjectSits) {
    struct Case {
        const char* what;
        bool markerFirst;  // else the third racer's object is moved first
        std::vector<size_t> crossing;
        std::vector<bool> finished;
    };
    const Case cases[] = {
        {"an object before the racers", true, {0, 1, 2}, {true, true, true}},
        {"the third racer's object first", false, {2}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        StartRace();
        Transform* manager = race.racers.aiManager->transform();
        // Either move separates a child's place under the manager from the racer's number, so code
        // that used one for the other would mark the wrong entry.
        if (c.markerFirst)
            GameObject::Create("LaneMarker", manager)->transform()->SetSiblingIndex(0);
        else
            race.racers.computers[2]->transform()->SetSiblingIndex(0);
        for (size_t i : c.crossing)
            Cross(race.racers.computers[i]);
        Cross(race.racers.computers[c.crossing[0]], 1.0f);  // a second crossing changes nothing
        EXPECT_EQ(levelManager->_checkAiFinish, c.finished);
        Cross(race.racers.player);
        EXPECT_EQ(levelManager->currentLevelState, LevelState::Passed);
        EXPECT_EQ(race.uiManager->TrophyImageIndex, static_cast<int>(c.crossing.size()));
    }
}

// Uses BuildRace alone, because the settling in StartRace would already have run the first frame.
// Marks left from an earlier race would otherwise count as racers ahead of the player.
TEST_F(LevelFinish, TheFinishLineClearsTheFinishedRacersOnItsFirstFrame) {
    BuildRace();
    levelManager->_checkAiFinish = {true, false, true};
    StepFrames(1);
    EXPECT_EQ(levelManager->_checkAiFinish, (std::vector<bool>{false, false, false}));
}

TEST_F(LevelFinish, LevelCompleteRunsTheWholeSequence) {
    StartRace();
    int raised = 0;
    LevelManager::onLevelComplete.Add("counter", [&] { ++raised; });
    // Both icons get an x away from the start and a y of their own: the finish must bring x back
    // to -220 and leave y alone.
    race.hud->aiCharacterIcons[1]->SetAnchoredPosition({90.0f, -45.0f});
    race.hud->playerCharacterIcon->SetAnchoredPosition({40.0f, 5.0f});
    // One racer of each kind leaves the human shape first, so that the check on all shapes after
    // the finish has something to show.
    race.racers.player->UpdateVehicle(VehicleType::Car);
    race.racers.computers[0]->UpdateVehicle(VehicleType::Car);
    ASSERT_EQ(Prefs::CurrentLevelIndexPlaying(), 1);

    // Called directly with a place of 2, without any racer crossing, so the effects up to the next
    // step of time come from this one call.
    levelManager->LevelComplete(2);

    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), 1);
    EXPECT_EQ(Prefs::UserLev(), 2);
    EXPECT_EQ(levelManager->currentLevelState, LevelState::Passed);
    EXPECT_EQ(race.uiManager->TrophyImageIndex, 2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(race.camera->target);
    EXPECT_TRUE(race.camera->victoryParticle->activeSelf());
    EXPECT_TRUE(Effect(SoundType::WinSound)->isPlaying());
    EXPECT_EQ(race.hud->playerCharacterIcon->anchoredPosition(), Vector2(-220.0f, 5.0f));
    EXPECT_EQ(race.hud->aiCharacterIcons[1]->anchoredPosition(), Vector2(-220.0f, -45.0f));
    for (VehicleController* racer : race.all())
        EXPECT_EQ(racer->currentVehicleType, VehicleType::Human);

    auto wins = TrackedEvents("levelWin");
    ASSERT_EQ(wins.size(), 1u);
    // The event names the level just won (1), although the saved user level has already moved on
    // to 2.
    EXPECT_EQ(wins[0].value("stageID", -1), 1);
    EXPECT_EQ(wins[0].value("itemUsed", ""), "none");
    EXPECT_EQ(wins[0].value("itemUsedCOST", ""), "none");
    EXPECT_EQ(wins[0].value("levelType", ""), "main");
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"levelStart", "levelComplete"}))
        << "the play button reports the start";

    // One second later the level end takes over, with the vehicle sounds off.
    StepSeconds(0.9f);
    EXPECT_FALSE(race.uiManager->levelEndOpened());
    // The level end opens between 0.9 s and 1.1 s after the finish.
    StepSeconds(0.2f);
    EXPECT_TRUE(race.uiManager->levelEndOpened());
    EXPECT_FALSE(SoundManager::Instance->vehicleRunningAudioSource->isPlaying());
    EXPECT_FALSE(SoundManager::Instance->shiftingToVehicleAudioSource->isPlaying());
}

TEST_F(LevelFinish, LevelCompleteReportsTheItemAndHidesTheEffectWhenParticlesAreOff) {
    Prefs::SetUserLev(5);
    Prefs::SetCurrentLevelIndexPlaying(5);
    StartRace();
    race.uiManager->canPlayParticles = false;
    // The effect is switched on beforehand, so the finish has to hide it actively; merely not
    // starting it would fail.
    race.camera->victoryParticle->SetActive(true);
    race.uiManager->itemUsed = "Hoverboard";
    levelManager->LevelComplete(0);
    EXPECT_FALSE(race.camera->victoryParticle->activeSelf());
    auto wins = TrackedEvents("levelWin");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].value("stageID", -1), 5);
    EXPECT_EQ(wins[0].value("itemUsed", ""), "Hoverboard");
    // The cost goes with the item: "none" when nothing was used, as in the test above, and
    // "RewardedAd" when there is an item.
    EXPECT_EQ(wins[0].value("itemUsedCOST", ""), "RewardedAd");
    // Past the first levels no tutorial step is sent.
    EXPECT_TRUE(TutorialSteps().empty());
    EXPECT_EQ(Prefs::UserLev(), 6);
    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), 5);
}

// Only the user level is set here, so the token depends on it and not on the index being played.
// Both the tokens sent and the direct lookup are checked, and the lookup answers an empty string
// for a level without one.
TEST_F(LevelFinish, MilestoneLevelsSendTheirAttributionToken) {
    struct Case {
        int level;
        const char* token;  // null: none
    };
    // Tokens belong to every fifth level from 15 to 40. Level 14 is the telling row: finishing it
    // raises the user level to 15, and still nothing may be sent, so the token must be chosen by
    // the level just played.
    const Case cases[] = {{15, "qx4wz1"}, {20, "bn7rk2"}, {25, "hv3pm8"}, {30, "tc9sy5"}, {35, "gj2la6"},
                          {40, "uf8oe3"}, {21, nullptr},  {14, nullptr},  {1, nullptr},   {45, nullptr}};
    const std::regex shape("[a-z0-9]{6}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        Prefs::SetUserLev(c.level);
        BuildMiniWith(MakeSet(3));
        levelManager->LevelComplete(1);
        std::vector<std::string> expected;
        if (c.token) expected.push_back(c.token);
        EXPECT_EQ(AttributionTokens(), expected);
        EXPECT_EQ(LevelManager::MilestoneToken(c.level), c.token ? c.token : "");
        if (c.token) {
            EXPECT_TRUE(std::regex_match(std::string(c.token), shape));
        }
    }
}

TEST_F(LevelFinish, AReplayRebuildsTheSameLevel) {
    // Index 6 with 5 completed describes a player about to play the next level in order.
    Prefs::SetCurrentLevelIndexPlaying(6);
    Prefs::SetPreviousLevelIndexCompleted(5);
    StartRace();
    ASSERT_EQ(generator->currentLevelIndex, 6);
    const std::vector<std::string> sections = SectionNames();
    // A copy is needed, since the replay builds the level again and fills the generator's list
    // anew.
    const std::vector<VehicleType> offered = generator->availableVehicles;
    levelManager->LevelComplete(0);
    StepSeconds(1.5f);
    // The win has now been saved, so an ordinary new race would go on to level 7. The replay has
    // to stay on 6 in spite of that.
    ASSERT_EQ(Prefs::PreviousLevelIndexCompleted(), 6);

    race.uiManager->Replay();
    StepFrames(1);
    EXPECT_EQ(generator->currentLevelIndex, 6);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 6);
    EXPECT_EQ(LevelManager::currentDisplayLevel, 6);
    EXPECT_EQ(generator->availableVehicles, offered);
    EXPECT_EQ(SectionNames(), sections);
    EXPECT_EQ(levelManager->currentLevelState, LevelState::ToBeStart);
    // The finish had taken the camera's target away, so the replay has to give it back.
    EXPECT_EQ(race.camera->target.Get(), race.racers.player->transform());

    // The next race scene plays the next level.
    Restart();
    BuildRace();
    EXPECT_EQ(generator->currentLevelIndex, 7);
}

TEST_F(LevelFinish, TheFinishRemovesEachNamePlateAndNothingWritesToItAfterwards) {
    StartRace();
    std::vector<VehicleController*> racers = race.all();
    for (VehicleController* racer : racers)
        ASSERT_TRUE(racer->worldCanvas);
    // Into the zone past the line, where the racers stop; each racer enters twice.
    for (VehicleController* racer : racers) {
        Cross(racer, 6.0f);
        // On the second entry the name plate is already gone, and removing it again must do no
        // harm.
        Cross(racer, 7.0f);
    }
    for (VehicleController* racer : racers) {
        EXPECT_FALSE(racer->worldCanvas);
        EXPECT_FALSE(racer->playerNameText);
        EXPECT_FALSE(racer->isInitialized);
    }
    // Only errors from the calls below are to count. Each of them may want to write a name, and
    // the plates that showed the names no longer exist.
    log.Clear();
    Prefs::SetPlayerName("Tova");
    for (VehicleController* racer : racers)
        racer->AssignFlagsAndNames();
    race.racers.player->UpdatePlayerName();
    // The replay sets the racers up again after their plates were removed, so it belongs to the
    // same check.
    race.uiManager->Replay();
    StepSeconds(0.5f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(LevelFinish, QuittingAPlayedLevelIsReported) {
    struct Case {
        LevelState state;
        bool reported;
    };
    for (Case c :
         {Case{LevelState::InPlay, true}, Case{LevelState::ToBeStart, false}, Case{LevelState::Passed, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Fresh();
        StartRace();
        // The state is forced just before shutdown, so the rows differ in nothing else: a level
        // not yet started or already won is not reported as quit.
        levelManager->currentLevelState = c.state;
        // The report is sent while the engine shuts down, which is why the events are read only
        // afterwards.
        Engine::Shutdown();
        auto quits = TrackedEvents("levelQuit");
        ASSERT_EQ(quits.size(), c.reported ? 1u : 0u);
        if (!c.reported) continue;
        EXPECT_EQ(quits[0].value("stageID", -1), 1);
        EXPECT_EQ(quits[0].value("itemUsed", ""), "none");
        EXPECT_EQ(quits[0].value("itemUsedCOST", ""), "none");
        EXPECT_EQ(quits[0].value("levelType", ""), "main");
    }
}

}  // namespace
