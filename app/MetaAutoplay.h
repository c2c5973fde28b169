#pragma once
// The meta view played without a person, through the scene's own buttons: it buys the
// cheapest stage the race cash covers, building after building, until none is affordable,
// then takes the way back to the race (on a first visit, the tutorial's Continue first,
// which opens the next visit).

#include <set>
#include <string>

#include "content/meta/MetaScene.h"

class MetaManager;

struct MetaOutcome {
    int stagesBought = 0;
    int cashAtStart = 0;
    int cashAtEnd = 0;
    std::string buildings;  // the "Buildings" value when the view was left
    bool backToRace = false;
    int frames = 0;
    std::string Describe() const;
};

class MetaPlayer {
public:
    // One tap at most, for the frame just run; true once it has tapped the way back.
    bool Act(MetaScene::Scene& scene);

private:
    const MetaManager* _view = nullptr;
    std::set<int> _unaffordable;  // buildings whose panel offered nothing the cash covers
    int _asked = -1;              // the building whose panel was opened last
};

namespace MetaAutoplay {

// Plays the scene standing at scene 1 until it hands back to the race (or maxFrames, 0 for
// a generous limit).
MetaOutcome Play(float dt, int maxFrames = 0);

}  // namespace MetaAutoplay
