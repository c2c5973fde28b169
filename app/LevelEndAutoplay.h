#pragma once
// The level end and the menu played without a person, as a player would: on the menu the
// upgrades the cash covers are bought and now and then the colour wheel is spun; after the
// finish the progression panel is answered (now and then with the early unlock for an ad),
// the level's cash is claimed (now and then through the multiplier ad), and the coins are
// followed until the game loads the next level, or the park, whose way back is taken at once.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/MetaAutoplay.h"
#include "app/ParkAutoplay.h"
#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"
#include "race/Player/MaterialType.h"

class PanelManager;
class UIManager;

struct MenuOutcome {
    std::vector<std::pair<VehicleType, int>> upgrades;  // each vehicle bought, with its new level
    bool spun = false;
    MaterialType colour = MaterialType::Yellow;  // the player's colour when the menu is left
};

struct LevelEndOutcome {
    bool claimed = false;
    int multiplier = 1;      // 1 for the plain claim
    int cashAfterClaim = 0;  // the saved race cash once the claim was paid
    std::vector<VehicleType> unlocked;
    bool earlyUnlock = false;
    bool park = false;  // the level end went on to the park and back
    // Where it stopped when the next level never came ("" when it did).
    std::string stuck;
};

// A visit of the scene at index 1 that the race led to, played through.
struct SceneOneVisit {
    bool park = false;  // the park stood at scene 1 (else the meta view)
    ParkOutcome parkOutcome;
    MetaOutcome meta;
    bool backToRace = false;  // its way back was taken and the race stands again
    // The park as it stood in its last frame: the wallet, the cash lying in its piles and
    // the tutorial's step (it may have changed after the visit's own save, on the way out).
    int walletLeft = 0;
    int pileCashLeft = 0;
    int tutorialStepLeft = 0;
};

namespace LevelEndAutoplay {

// Buys, while the cash covers one, the upgrade on show, and spins the wheel when asked to
// and it is on show.
MenuOutcome PlayMenu(RaceScene::Scene& scene, float dt, bool spin);

// The player's answers to one level end, frame by frame: the window's autoplay asks it
// after each frame; the headless one through PlayLevelEnd.
class LevelEndPlayer {
public:
    LevelEndPlayer(RaceScene::Scene& scene, bool earlyUnlock, bool multiply);
    // Presses what the player presses in this frame, if anything.
    void Act();
    // Scene 1 has taken over and is played by someone else: what the claim paid is noted.
    void SceneOneReached();
    // The level end's scene has gone and the race scene stands anew.
    bool Done() const;
    // What happened; "stuck" names where, when the scene never went.
    LevelEndOutcome Finish();

private:
    void Claimed(int multiplier);
    int Multiplier() const;
    void SettleClaim();

    Ref<UIManager> _ui;
    Ref<PanelManager> _progression;
    Ref<PanelManager> _complete;
    bool _earlyUnlock = false;
    bool _multiply = false;
    std::array<int, kVehicleTypeCount> _before{};
    bool _pressedEarly = false;
    bool _pressedUnlock = false;
    bool _triedMultiplier = false;
    int _cashBefore = 0;
    int _offer = 0;
    int _reward = 0;
    LevelEndOutcome _outcome;
};

// From the finish until the race scene has been loaded anew (through the park when the
// game goes there, played for parkSeconds of game time when above 0).
LevelEndOutcome PlayLevelEnd(RaceScene::Scene& scene, float dt, bool earlyUnlock, bool multiply, float limitSeconds,
                             float parkSeconds = 0.0f, SceneOneVisit* visit = nullptr);

// Taps the menu's prompt that leads into the park's first visit, when it is on show; true
// when it did (scene 1 then loads at the end of the frame).
bool TakeMenuParkPrompt(RaceScene::Scene& scene);

// Plays the scene that stands (or is about to stand) at scene 1: the park's scripted
// character for parkSeconds of game time, or the meta view's purchases; then takes its way
// back (through the first visit's prompt when it asks) until the race scene stands anew.
SceneOneVisit VisitSceneOne(float dt, float parkSeconds, float limitSeconds);

// One line of a level played through: the race's line, then "; cash 1700 after the claim
// (x1); unlocked Bicycle; upgraded Car to 3, Boat to 5; colour Red".
std::string Describe(const LevelOutcome& race, const MenuOutcome& menu, const LevelEndOutcome& end);

// What a whole autoplay did, for its closing line.
struct Tally {
    int levels = 0;
    int upgrades = 0;
    int unlocked = 0;
    int earlyUnlocks = 0;
    int multipliedClaims = 0;
    int spins = 0;
    int parkVisits = 0;
    void Add(const MenuOutcome& menu, const LevelEndOutcome& end);
    // "autoplay: 15 levels; saved level 16, cash 4210; 9 upgrades; 5 vehicles unlocked (1
    // early); 4 multiplied claims; 3 colour spins; 0 visits to the park".
    std::string Describe(int savedLevel, int cash) const;
};

}  // namespace LevelEndAutoplay
