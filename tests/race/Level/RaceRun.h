#pragma once
// Runs a level of the race scene headless: the three computer racers by their own rules
// and a scripted player who presses the button of the vehicle the game recommends.

#include <algorithm>
#include <array>
#include <vector>

#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

struct RaceResult {
    bool playerFinished = false;
    std::array<bool, 3> computersFinished{};
    int position = -1;  // the trophy index the level end shows
    float playerTime = 0.0f;
    std::array<float, 3> computerTimes{};
    float seconds = 0.0f;
    int presses = 0;
    bool allFinished() const {
        return playerFinished &&
               std::all_of(computersFinished.begin(), computersFinished.end(), [](bool b) { return b; });
    }
};

using RaceAutoplay::PressRecommended;

// Steps fixed frames of dt until every racer has finished or the time limit is reached.
inline RaceResult RunLevel(RaceScene::Scene& s, float limitSeconds, float dt = 0.02f) {
    RaceResult r;
    RaceScene::StartLevel(s);
    float start = Time::time();
    while (Time::time() - start < limitSeconds && !r.allFinished()) {
        if (!r.playerFinished && PressRecommended(s)) ++r.presses;
        Engine::StepFrame(dt);
        float now = Time::time() - start;
        LevelManager* lm = s.levelManager;
        if (!r.playerFinished && lm->currentLevelState == LevelState::Passed) {
            r.playerFinished = true;
            r.playerTime = now;
        }
        for (size_t i = 0; i < 3 && i < lm->_checkAiFinish.size(); ++i)
            if (!r.computersFinished[i] && lm->_checkAiFinish[i]) {
                r.computersFinished[i] = true;
                r.computerTimes[i] = now;
            }
    }
    r.seconds = Time::time() - start;
    if (s.uiManager) r.position = s.uiManager->TrophyImageIndex;
    return r;
}
