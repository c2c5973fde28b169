#pragma once
// The race level's flow: its state, the player's level numbers, the finish.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "race/Level/LevelState.h"

class LevelManager : public Behaviour {
public:
    static Ref<LevelManager> instance;
    // The player's race level number of the running race (the saved level).
    static int currentPlayerLevel;
    // The index of the level data being played.
    static int currentDisplayLevel;
    static Event<> onLevelComplete;

    LevelState currentLevelState = LevelState::ToBeStart;
    // True while the player's progress is below one half of the track.
    bool canPlayAudioAd = true;
    // Where the racers are put back by a reset: the player's point, and one per
    // computer racer by its index among its siblings.
    Ref<Transform> playerStartingPoint;
    std::vector<Ref<Transform>> aiStartingPoint;

protected:
    void Awake() override;
};
