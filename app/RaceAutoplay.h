#pragma once
// The game played without a person: the race scene's computer racers drive by their own
// rules and the player's racer takes the vehicle the game recommends, as a player who
// follows the tutorial hand would.

#include <array>
#include <string>

#include "content/race/RaceScene.h"

struct RacerFinish {
    std::string name;
    bool finished = false;
    float seconds = 0.0f;  // from the start of the level
};

struct LevelOutcome {
    int levelNumber = 0;                // the level the player is shown (the saved level count)
    int levelIndex = -1;                // the level's place in the level set
    int place = 0;                      // the player's place at the finish, 1 to 4; 0 when not finished
    std::array<RacerFinish, 4> racers;  // the player first, then the computer racers
    int frames = 0;
    int presses = 0;
    bool allFinished() const;
    // "level 3 (set index 3): 1. Player 17.32 s, 2. AI_2 17.90 s, ..., player's place 1"
    std::string Describe() const;
};

namespace RaceAutoplay {

// Presses "Continue" on the privacy popup when it is up, as a player would before anything
// else; false when there is no popup.
bool AcceptPrivacyPolicy();

// Presses the button of the recommended vehicle when the player's shape differs from it.
bool PressRecommended(RaceScene::Scene& scene);

// Starts the level of the scene and steps frames of dt until every racer has finished,
// the simulated time limit is reached, or maxFrames (when positive) are stepped.
LevelOutcome PlayLevel(RaceScene::Scene& scene, float dt, float limitSeconds, int maxFrames = 0);

}  // namespace RaceAutoplay
