#pragma once
// The park played without a person: a scripted character runs a visit of the park as a
// player would, by the joystick: it serves the customers waiting at rides without an
// attendant and at gates without a keeper, carries packages from the warehouse to the
// shops whose shelves run low, picks up the cash lying in the piles (the tutorial's gift
// among them), and pays the pads its wallet covers (a ride's first). The visit reports,
// per minute of game time, the customers served, the cash they paid, the products made
// and the pads bought.

#include <cstdint>
#include <string>
#include <vector>

#include "content/park/ParkScene.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CashContainerHandler;
class EntryGateHandler;
class RideHandler;
class Unlocker;
class StackToStorageMover;

// One minute of the visit (the last may be shorter).
struct ParkMinute {
    int minute = 0;
    int customersServed = 0;    // visits that ended in the minute
    int cashEarned = 0;         // paid into the piles by served customers
    int productsMade = 0;       // made in the warehouse
    int cashCollected = 0;      // picked up into the wallet
    int productsDelivered = 0;  // carried onto the shops' shelves
    int padsBought = 0;         // levels bought on pads
};

struct ParkOutcome {
    std::vector<ParkMinute> minutes;
    int customersSpawned = 0;
    int walletAtStart = 0;
    int walletAtEnd = 0;
    int cashSpent = 0;  // paid into pads
    int padLevelsAtStart = 0;
    int padLevelsAtEnd = 0;
    int frames = 0;
    float seconds = 0.0f;
    // What the save file and the wallet preference hold after the game went to the
    // background at the end (only when it did).
    bool saved = false;
    int savedWallet = 0;
    int savedPileCash = 0;  // the cash the saved piles hold
    int pileCashAtEnd = 0;  // the cash lying in the piles when the park was left
    int giftPicked = 0;     // of the cash picked up, what the tutorial's pile gave
    int tutorialStep = 0;   // the tutorial's step when the park was left
    int customersServed() const;
    int cashEarned() const;
    int productsMade() const;
    int cashCollected() const;
    int productsDelivered() const;
    int padsBought() const;
    std::string Describe() const;
};

namespace ParkAutoplay {

// Points the joystick so the character heads for a world point (relative to the camera);
// true once it stands within reach of it (the stick is then released).
bool SteerTowards(ParkScene::Scene& scene, Vector3 target, float reach);

// The scripted player: each frame it keeps to its errand or picks the next one.
class Script {
public:
    explicit Script(ParkScene::Scene& scene);
    // Steers for this frame (call before the frame is run).
    void Step(float dt);
    const std::string& errand() const { return _name; }
    int productsDelivered() const { return _delivered; }
    // Levels bought on the scene's pads so far, counted from their levels.
    int padLevels() const;
    // The cash the pads took since the last call.
    int PadPayments();

private:
    enum class Kind { None, ServeRide, ServeGate, Collect, Refill, Pick, Pay, Idle };
    void Choose();
    bool ChoosePad();
    bool ChooseGate();
    bool ChooseRide();
    bool ChooseProducts();
    bool ChoosePile();
    void Begin(Kind kind, Vector3 approach, Vector3 spot, std::string name);
    bool Done() const;

    ParkScene::Scene& _scene;
    Kind _kind = Kind::None;
    std::string _name;
    // The way: out through where the last errand was entered, to the new one's approach,
    // onto its spot.
    std::vector<Vector3> _route;
    size_t _leg = 0;
    Vector3 _leaveBy;
    float _there = 0.0f;  // seconds on the spot
    // What the script works at may go while it does (the tutorial's pile once picked).
    Ref<RideHandler> _ride;
    Ref<EntryGateHandler> _gate;
    Ref<Unlocker> _pad;
    Ref<StackToStorageMover> _mover;
    Ref<CashContainerHandler> _pile;
    int _delivered = 0;
    struct PadSeen {
        bool known = false;
        uint8_t level = 0;
        int32_t spent = 0;
        int32_t total = 0;
    };
    std::vector<PadSeen> _padsSeen;
    int _turn = 0;  // which kind of work is looked at first
};

// The game always opens on the race, whose start unlocks the starting vehicles and with
// them their ride zones; a run that opens the park directly does that first.
void UnlockStartingVehicles(const std::string& contentDir);

// Plays seconds of game time (or maxFrames frames, when above 0), then, with background,
// pauses the game (which saves the park) and reads back what was saved; without it the
// park is left running, to be saved when it is left.
ParkOutcome Play(ParkScene::Scene& scene, float dt, float seconds, int maxFrames = 0, bool background = true);

}  // namespace ParkAutoplay
