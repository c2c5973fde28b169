#pragma once
// The park played without a person: the character walks a scripted route from pile to
// pile by the joystick, as a player would, and waits at each until it is picked.

#include <string>
#include <vector>

#include "content/park/ParkScene.h"
#include "engine/math/Vector3.h"

struct PilePick {
    std::string pile;
    int amount = 0;     // cash the pick added to the wallet
    int wallet = 0;     // the wallet after it
    float seconds = 0;  // game time of the pick
};

struct ParkOutcome {
    std::vector<PilePick> picks;
    int walletAtStart = 0;
    int walletAtEnd = 0;
    int billsFlown = 0;
    int frames = 0;
    // What the save file and the wallet preference hold after the park was left.
    int savedWallet = 0;
    std::vector<int> savedPiles;  // gate, ride, shop
    int collected() const;
    std::string Describe() const;
};

namespace ParkAutoplay {

// Points the joystick so the character heads for a world point (relative to the camera);
// true once it stands within reach of it (the stick is then released).
bool SteerTowards(ParkScene::Scene& scene, Vector3 target, float reach);

// Walks the route rounds times over the piles, then pauses the game (which saves the park)
// and reads back what was saved.
ParkOutcome Play(ParkScene::Scene& scene, float dt, int rounds, int maxFrames = 0);

}  // namespace ParkAutoplay
