#pragma once
// The game played without a person: the race scene's computer racers drive by their own
// rules and the player's racer takes the vehicle the game recommends, as a player who
// follows the tutorial hand would. The player starts each level with the play button and
// now and then takes the power-up the HUD offers.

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
    std::string powerUp;  // the power-up taken in the level ("Hoverboard", "Sleigh"), if any
    bool allFinished() const;
    // "level 3 (set index 3): 1. Player 17.32 s, 2. AI_2 17.90 s, ..., player's place 1",
    // then "; power-up Sleigh" when one was taken.
    std::string Describe() const;
};

namespace RaceAutoplay {

// Presses "Continue" on the privacy popup when it is up, as a player would before anything
// else; false when there is no popup.
bool AcceptPrivacyPolicy();

// Presses the button of the recommended vehicle when the player's shape differs from it
// (a locked or hidden button does nothing, as for a player); once a power-up has been
// taken the game recommends nothing more, and the fastest offered shape for the section
// is taken instead.
bool PressRecommended(RaceScene::Scene& scene);
// Presses the power-up button on show, once it has popped in; false when none is offered.
bool PressPowerUp(RaceScene::Scene& scene);
// Whether the player takes the power-up offered in a level: in every other level.
bool TakesPowerUpIn(int levelNumber);

// Starts the level of the scene with its play button and steps frames of dt until every
// racer has finished, the simulated time limit is reached, or maxFrames (when positive) are
// stepped.
LevelOutcome PlayLevel(RaceScene::Scene& scene, float dt, float limitSeconds, int maxFrames = 0);

}  // namespace RaceAutoplay
