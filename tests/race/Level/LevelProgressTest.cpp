// The progress bar's icons along the track and the tutorial-progress events of the
// first levels at a quarter, a half and three quarters of the track.

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

class LevelProgress : public LevelFixture {
protected:
    Vector3 AlongTrack(float share) const {
        Vector3 a = levelManager->_startPoint->position();
        Vector3 b = levelManager->_finishPoint->position();
        return a + (b - a) * share;
    }
    // The progress steps, without the level start that the play button reports.
    static std::vector<std::string> ProgressSteps() {
        std::vector<std::string> out;
        for (const std::string& step : TutorialSteps())
            if (step != "levelStart") out.push_back(step);
        return out;
    }
    // Puts the player's racer at a share of the track, keeping its lane.
    void PlacePlayer(float share) {
        VehicleController* player = race.racers.player;
        Vector3 at = AlongTrack(share);
        player->transform()->SetPosition({at.x, at.y + 0.1f, at.z});
        if (player->rigidbody) player->rigidbody->SetVelocity({});
    }
};

TEST_F(LevelProgress, IconsRunAlongTheBarFromStartToFinish) {
    BuildMiniWith(MakeSet(4));
    ASSERT_GT(levelManager->totalDistance, 0.0f);
    auto* icon = static_cast<RectTransform*>(GameObject::CreateUI("Icon")->transform());
    icon->SetAnchoredPosition({0.0f, -30.0f});
    struct Case {
        float share;
        float x;
        bool audioAd;
    };
    const Case cases[] = {{0.0f, -220.0f, true}, {0.25f, -110.0f, true}, {0.49f, -4.4f, true},
                          {0.5f, 0.0f, false},   {1.0f, 220.0f, false},  {1.6f, 220.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        levelManager->UpdateIconPosition(AlongTrack(c.share), icon, true);
        EXPECT_NEAR(icon->anchoredPosition().x, c.x, 0.01f);
        EXPECT_EQ(icon->anchoredPosition().y, -30.0f);
        EXPECT_EQ(levelManager->canPlayAudioAd, c.audioAd);
    }
    // A computer racer's icon leaves the audio-ad flag alone.
    levelManager->UpdateIconPosition(AlongTrack(0.1f), icon, false);
    EXPECT_NEAR(icon->anchoredPosition().x, -176.0f, 0.01f);
    EXPECT_FALSE(levelManager->canPlayAudioAd);
}

TEST_F(LevelProgress, EveryFrameMovesTheFourIconsOnceThePlayerRuns) {
    BuildRaceAndSettle();
    GameplayPanelHandler* hud = race.hud;
    // Before the player's racer is running the icons stay where they are.
    EXPECT_EQ(hud->playerCharacterIcon->anchoredPosition().x, -220.0f);
    RaceScene::StartLevel(race);
    StepSeconds(3.0f);
    auto expected = [&](VehicleController* r) {
        float p = Vector3::Distance(levelManager->_startPoint->position(), r->transform()->position()) /
                  levelManager->totalDistance;
        return std::clamp(p, 0.0f, 1.0f) * 440.0f - 220.0f;
    };
    // The icons were placed during the last frame; the racers have not moved since.
    EXPECT_NEAR(hud->playerCharacterIcon->anchoredPosition().x, expected(race.racers.player), 0.01f);
    EXPECT_GT(hud->playerCharacterIcon->anchoredPosition().x, -220.0f);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(hud->aiCharacterIcons[i]->anchoredPosition().x, expected(race.racers.computers[i]), 0.01f);
        EXPECT_EQ(hud->aiCharacterIcons[i]->anchoredPosition().y, -30.0f);
    }
}

TEST_F(LevelProgress, TutorialEventsAreSentOncePerThresholdOnePerFrameInOrder) {
    BuildRaceAndSettle();
    ASSERT_EQ(Prefs::CurrentLevelIndexPlaying(), 1);
    RaceScene::StartLevel(race);
    StepFrames(2);
    EXPECT_TRUE(ProgressSteps().empty());
    // The racer jumps past all three thresholds at once: one event per frame.
    PlacePlayer(0.8f);
    StepFrames(1);
    EXPECT_EQ(ProgressSteps(), (std::vector<std::string>{"completion25"}));
    StepFrames(1);
    EXPECT_EQ(ProgressSteps(), (std::vector<std::string>{"completion25", "completion50"}));
    StepFrames(1);
    const std::vector<std::string> all = {"completion25", "completion50", "completion75"};
    EXPECT_EQ(ProgressSteps(), all);
    // Going back and past the thresholds again sends nothing more.
    PlacePlayer(0.1f);
    StepFrames(2);
    PlacePlayer(0.8f);
    StepFrames(5);
    EXPECT_EQ(ProgressSteps(), all);
    EXPECT_TRUE(levelManager->percent25 && levelManager->percent50 && levelManager->percent75);
    for (const auto& p : TrackedEvents("tutorialInProgress"))
        EXPECT_EQ(p.value("stageID", -1), 1);
}

TEST_F(LevelProgress, TutorialEventsOnlyInTheFirstThreeLevels) {
    struct Case {
        int userLevel;
        int index;
        bool sent;
    };
    for (Case c : {Case{3, 3, true}, Case{4, 3, false}, Case{2, 4, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.userLevel << ", index " << c.index);
        Fresh();
        Prefs::SetUserLev(c.userLevel);
        Prefs::SetCurrentLevelIndexPlaying(c.index);
        BuildRaceAndSettle();
        ASSERT_EQ(LevelManager::currentDisplayLevel, c.index);
        RaceScene::StartLevel(race);
        StepFrames(2);
        PlacePlayer(0.3f);
        StepFrames(2);
        EXPECT_EQ(ProgressSteps().size(), c.sent ? 1u : 0u);
    }
}

}  // namespace
