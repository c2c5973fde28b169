#pragma once
// One level of a shipped level set raced headless from a fresh engine, for outcomes that
// must hold across changes of the engine and the racers: each racer's place, the frame on
// which it crossed the finish line and every shape it took.
//
// The race is built from the parts the race scene is made of (the level manager with its
// start points, the AI manager with the four racers, the level generator on the shipped
// section templates) without the HUD and without the level end, so it stays the same race
// while those change: the racers are initialised and started directly, a scripted player
// switches to the vehicle the game recommends through the racer itself, and the finish
// line only records who crosses it and when.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/VehicleType.h"

namespace RaceOutcomes {

// The frame of the headless session, and the limit after which a level is given up.
inline constexpr float kFrameTime = 1.0f / 60.0f;
inline constexpr float kLimitSeconds = 120.0f;

struct RacerOutcome {
    std::string name;
    int place = 0;                    // 1 to 4 in the order of crossing the finish line; 0 when not crossed
    int finishFrame = -1;             // frames from the racers' start to the frame of the crossing
    std::vector<VehicleType> shapes;  // the starting shape, then every shape changed to
};

struct RaceOutcome {
    std::string set;  // the level set's file name
    int levelIndex = 0;
    uint64_t seed = 0;
    int frames = 0;                      // frames stepped from the start
    std::array<RacerOutcome, 4> racers;  // the player first, then the computer racers
    // A digest of every racer's position, rotation and velocity bits after every frame.
    uint64_t trajectoryHash = 0;
};

struct Request {
    std::string contentDir;
    std::string set;
    int levelIndex = 0;
    uint64_t seed = 1;
    std::string dataDir;  // a folder for the run's preferences; the engine is reset on it
    int racers = 4;       // the player and the first racers - 1 computer racers race; the others stay out
    float frameTime = kFrameTime;
};

// One race, frame by frame. Starting resets the engine, builds the level and starts the
// racers; the engine is left with the race in it.
class Race {
public:
    explicit Race(const Request& request);
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;
    ~Race();

    // The scripted player's choice, then one frame.
    void StepFrame();
    // Every racer has crossed the finish line, or the limit has passed.
    bool over() const;
    const RaceOutcome& outcome();

private:
    struct State;
    std::unique_ptr<State> _state;
};

// Races the level until it is over.
RaceOutcome Run(const Request& request);

// The number of levels in a set of the content folder.
int LevelCount(const std::string& contentDir, const std::string& set);

// The shipped level sets by file name.
std::vector<std::string> ShippedSets();

nlohmann::json ToJson(const RaceOutcome& outcome);
// Without the trajectory digest, which is not part of the recorded outcome.
RaceOutcome FromJson(const nlohmann::json& j);

}  // namespace RaceOutcomes
