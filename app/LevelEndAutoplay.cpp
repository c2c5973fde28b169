/*
 * Plays the menu, the level end and scene 1 by pressing buttons that are on screen between engine
 * frames, and notes what came of it. PlayMenu, PlayLevelEnd and VisitSceneOne step the engine
 * themselves, in loops bounded by a frame count and a quit request. LevelEndPlayer never steps:
 * its driver calls Act, then steps a frame, until Done. It must be built while the finished race
 * scene still stands, because it takes its panels and the saved vehicle levels from that moment,
 * and it learns that the scene has gone from its UIManager reference turning null.
 */
#include "app/LevelEndAutoplay.h"

#include <array>

#include "content/SceneOne.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/TutorialManager.h"
#include "race/Player/VehicleController.h"
#include "race/SO/Vehicle.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/CircleRotation.h"
#include "race/UI/PanelManager.h"
#include "race/UI/UIManager.h"

namespace LevelEndAutoplay {

namespace {
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::AdsManagement::MrecLoadingScreen;

// A button a player could tap: on screen at its full size (its panel popped in) and not
// under a full-screen ad.
bool OnScreen(const GameObject* go) {
    // Null gives false, so callers can pass an unset field or a failed Find straight in. The 0.99
    // leaves room for rounding at the end of a pop-in.
    return go && go->activeInHierarchy() && go->transform()->lossyScale().x >= 0.99f && !Application::isPaused();
}

bool Press(const GameObject* go) {
    if (!OnScreen(go)) return false;
    Button* button = go->GetComponent<Button>();
    // True only when the button took the click; callers rely on this to set their state or to try
    // another button.
    return button && button->Click();
}

bool RewardedReady() {
    AdsManager* ads = AdsManager::Instance.Get();
    return ads && ads->RewardedAdAvailable();
}

void StepSeconds(float seconds, float dt) {
    // Rounds to the nearest frame: 0.6 s at 1/60 s is 36 frames, where plain truncation could give
    // 35 if the quotient fell just under 36.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames && !Application::quitRequested(); ++i)
        Engine::StepFrame(dt);
}

std::array<int, kVehicleTypeCount> SavedLevels() {
    std::array<int, kVehicleTypeCount> out{};
    // The vehicle type's number is the index, so the enumerators must run from 0 to
    // kVehicleTypeCount - 1.
    for (int v = 0; v < kVehicleTypeCount; ++v)
        out[static_cast<size_t>(v)] = Vehicle::SavedLevel(static_cast<VehicleType>(v));
    return out;
}

// The purchase's shrink, refill and growth take 0.5 s.
constexpr float kUpgradeBeat = 0.6f;
// A spin: the ad, its quarter second, the three seconds of the wheel.
constexpr float kSpinLimit = 15.0f;
// The splash, the loading screen and the upgrade panel's pop-in.
constexpr float kMenuLimit = 20.0f;
}  // namespace

MenuOutcome PlayMenu(RaceScene::Scene& s, float dt, bool spin) {
    MenuOutcome out;
    UIManager* ui = s.uiManager;
    if (!ui) return out;
    // The menu shows once the splash and the loading screen have gone; its upgrade panel
    // then pops in, entry after entry.
    const int frames = static_cast<int>(kMenuLimit / dt);
    // Read anew before each frame, since either screen may come or go while the engine steps. This
    // wait and the pop-in wait below each have the full limit, 1200 frames at 1/60 s.
    auto covered = [] { return UIManager::DisplayingSplashScreen || MrecLoadingScreen::isLoading; };
    for (int i = 0; i < frames && covered() && !Application::quitRequested(); ++i)
        Engine::StepFrame(dt);
    GameObject* panel = ui->upgradeVehicles.Get();
    if (panel && panel->activeInHierarchy()) {
        for (int i = 0; i < frames && !Application::quitRequested(); ++i) {
            bool popped = true;
            for (size_t e = 0; e < ui->upgradableVehicles.size() && e < ui->UpgradeButtons.size(); ++e)
                popped = popped && ui->UpgradeButtons[e].mainButton &&
                         ui->UpgradeButtons[e].mainButton->transform()->lossyScale().x >= 0.99f;
            // Full size alone doesn't end the wait; the last entry's tween must be over too, as
            // the entries pop in one after another.
            if (popped && !Tweens::IsTweening(
                              ui->UpgradeButtons.empty() ? nullptr : ui->UpgradeButtons.back().mainButton->transform()))
                break;
            Engine::StepFrame(dt);
        }
    }
    // At most as many purchases a visit as the panel has entries, so a line stays short.
    for (size_t round = 0; round < ui->UpgradeButtons.size(); ++round) {
        // Each round starts again at the first entry, so earlier entries are preferred: with three
        // entries and enough cash, all three purchases may go to the first.
        bool bought = false;
        for (size_t i = 0; i < ui->upgradableVehicles.size() && i < ui->UpgradeButtons.size(); ++i) {
            const VehicleType vehicle = ui->upgradableVehicles[i];
            if (!Press(ui->UpgradeButtons[i].buyButton.Get())) continue;
            // Lets the purchase's animation finish, so the button is back at full size for the
            // next round and the level read below is the new one.
            StepSeconds(kUpgradeBeat, dt);
            out.upgrades.emplace_back(vehicle, Vehicle::SavedLevel(vehicle));
            bought = true;
            break;
        }
        if (!bought) break;
    }
    if (spin && s.colourWheel && s.colourSpinButton && Press(s.colourSpinButton->gameObject())) {
        // Held as a Ref because the wheel may go away while frames are stepped; the loop ends if
        // it does.
        Ref<CircleRotation> wheel = s.colourWheel;
        const int frames = static_cast<int>(kSpinLimit / dt);
        bool started = false;
        for (int i = 0; i < frames && wheel && !Application::quitRequested(); ++i) {
            Engine::StepFrame(dt);
            // The wheel stands still while the ad runs, so "not rotating" means the end only once
            // it has been seen turning. If it never turns within the limit, the spin isn't
            // counted.
            started = started || wheel->isRotating;
            if (started && !wheel->isRotating) break;
        }
        out.spun = started;
    }
    if (VehicleController* player = VehicleController::PlayerController.Get()) out.colour = player->currentMaterialType;
    return out;
}

// The saved levels are copied here, before any unlock is paid out, so that Claimed can tell new
// vehicles from old ones.
LevelEndPlayer::LevelEndPlayer(RaceScene::Scene& s, bool earlyUnlock, bool multiply)
    : _ui(s.uiManager), _earlyUnlock(earlyUnlock), _multiply(multiply), _before(SavedLevels()) {
    if (UIManager* ui = _ui.Get()) {
        _progression = ui->vehicleProgression;
        _complete = ui->levelCompletePanelManager;
    }
}

// Call it only once the payment is in, as it reads the saved cash. A vehicle counts as unlocked
// when its level went from 0 or less to above 0: 0 to 1 counts, 2 to 3 doesn't.
void LevelEndPlayer::Claimed(int multiplier) {
    _outcome.claimed = true;
    _outcome.multiplier = multiplier;
    _outcome.cashAfterClaim = AddOns::Prefs::UserCash();
    const std::array<int, kVehicleTypeCount> after = SavedLevels();
    for (int v = 0; v < kVehicleTypeCount; ++v)
        if (_before[static_cast<size_t>(v)] <= 0 && after[static_cast<size_t>(v)] > 0)
            _outcome.unlocked.push_back(static_cast<VehicleType>(v));
    // The press alone isn't enough: an ad that brought no vehicle doesn't count as an early
    // unlock.
    _outcome.earlyUnlock = _pressedEarly && !_outcome.unlocked.empty();
}

int LevelEndPlayer::Multiplier() const {
    // A reward of 200 with an offer of 600 gives 3. A zero reward, or an offer below the reward,
    // gives 1, which also avoids dividing by zero.
    return _reward > 0 && _offer >= _reward ? _offer / _reward : 1;
}

void LevelEndPlayer::SettleClaim() {
    // A multiplied claim that sends the player to the park is paid in the frame the scene goes.
    if (!_outcome.claimed && _triedMultiplier && AddOns::Prefs::UserCash() != _cashBefore) Claimed(Multiplier());
}

void LevelEndPlayer::SceneOneReached() {
    // Must come before scene 1 is played, or cash spent there would show up in the amount noted
    // after the claim.
    SettleClaim();
    _outcome.park = true;
}

bool LevelEndPlayer::Done() const {
    // The finished race and the next one share a build index, so the old UIManager must be gone
    // and a new one in place before the level end counts as over.
    return !_ui && SceneManager::GetActiveScene().buildIndex == RaceScene::kSceneIndex && UIManager::Instance;
}

// Makes at most one successful press a call. The progression panel goes first; while it is active
// the level-complete panel isn't touched.
void LevelEndPlayer::Act() {
    UIManager* ui = _ui.Get();
    if (!ui) {
        SettleClaim();
        if (SceneManager::GetActiveScene().buildIndex == ParkScene::kSceneIndex) {
            // The park's way back, as soon as it can be tapped (on a first visit through
            // the prompt the Race button opens).
            _outcome.park = true;
            if (!Press(GameObject::Find("PromptRaceButton"))) Press(GameObject::Find("RaceButton"));
        }
        return;
    }
    PanelManager* progression = _progression.Get();
    PanelManager* complete = _complete.Get();
    if (progression && progression->isActive) {
        if (!_pressedUnlock && Press(progression->UnlockButton.Get())) {
            _pressedUnlock = true;
        } else if (_earlyUnlock && !_pressedEarly && RewardedReady() && Press(progression->UnlockNowButton.Get())) {
            _pressedEarly = true;
        } else if ((!_earlyUnlock || (_pressedEarly && ui->_buttonInteraction2)) &&
                   OnScreen(progression->UnlockNowButton.Get())) {
            // Not taking the early unlock (or its ad was refused): no thanks.
            Press(progression->NoThanksButton.Get());
        } else if (_earlyUnlock && !_pressedEarly && !RewardedReady()) {
            // The early unlock was wanted but no ad is ready, so the offer is declined instead of
            // waited on.
            Press(progression->NoThanksButton.Get());
        } else {
            // Reached, for instance, when no early unlock is on offer; Press does nothing until
            // the OK button is on screen.
            Press(progression->OkButton.Get());
        }
        return;
    }
    if (!complete || !complete->isActive || _outcome.claimed) return;
    GameObject* plain = complete->latePopObjRT ? complete->latePopObjRT->gameObject() : nullptr;
    Transform* multiplied =
        complete->mainPanelParent ? complete->mainPanelParent->Find("ClaimMultipliedButton") : nullptr;
    // The plain claim pops in late, and both kinds of claim wait for it.
    if (!OnScreen(plain)) return;
    if (_multiply && !_triedMultiplier && RewardedReady() && multiplied) {
        // Set whatever the press returns, so the multiplier is tried once. Cash, offer and reward
        // are noted before the press, because the payment is recognised by the cash differing from
        // _cashBefore.
        _triedMultiplier = true;
        _cashBefore = AddOns::Prefs::UserCash();
        _offer = complete->adlevelCash;
        _reward = ui->levelCompleteReward;
        Press(multiplied->gameObject());
    } else if (_triedMultiplier && !ui->_buttonInteraction && AddOns::Prefs::UserCash() != _cashBefore) {
        Claimed(Multiplier());
    } else if ((!_triedMultiplier || ui->_buttonInteraction) && Press(plain)) {
        // Taken when the multiplier wasn't tried, or when the buttons work again after a try that
        // paid nothing.
        Claimed(1);
    }
}

LevelEndOutcome LevelEndPlayer::Finish() {
    // A UIManager that is still alive means the scene never went.
    if (_ui) _outcome.stuck = _complete && _complete->isActive ? "on the level-complete panel" : "on the level end";
    return _outcome;
}

LevelEndOutcome PlayLevelEnd(RaceScene::Scene& s, float dt, bool earlyUnlock, bool multiply, float limitSeconds,
                             float parkSeconds, SceneOneVisit* visit) {
    LevelEndPlayer player(s, earlyUnlock, multiply);
    const int frames = static_cast<int>(limitSeconds / dt);
    bool visited = false;
    for (int n = 0; n < frames && !player.Done() && !Application::quitRequested(); ++n) {
        // With parkSeconds at 0 this is skipped, and Act presses the park's way back instead.
        if (parkSeconds > 0.0f && !visited && SceneManager::GetActiveScene().buildIndex == SceneOne::kSceneIndex) {
            player.SceneOneReached();
            visited = true;
            const SceneOneVisit v = VisitSceneOne(dt, parkSeconds, limitSeconds);
            if (visit) *visit = v;
            // The visit stepped its own frames under its own limit, so it costs this loop a single
            // count.
            continue;
        }
        player.Act();
        Engine::StepFrame(dt);
    }
    LevelEndOutcome out = player.Finish();
    // The new scene's first frames, as its menu before the play button.
    Engine::StepFrames(2, dt);
    return out;
}

bool TakeMenuParkPrompt(RaceScene::Scene& s) {
    UIManager* ui = s.uiManager;
    return ui && Press(ui->arcadeIdleTutorial.Get());
}

SceneOneVisit VisitSceneOne(float dt, float parkSeconds, float limitSeconds) {
    SceneOneVisit v;
    // Taken from what is registered, so it is set even when scene 1 never loads and the visit
    // returns early.
    v.park = SceneOne::Registered() == SceneOne::Kind::Park;
    const int frames = static_cast<int>(limitSeconds / dt);
    auto inSceneOne = [] { return SceneManager::GetActiveScene().buildIndex == SceneOne::kSceneIndex; };
    for (int n = 0; n < frames && !inSceneOne() && !Application::quitRequested(); ++n)
        Engine::StepFrame(dt);
    if (!inSceneOne()) return v;
    if (v.park)
        // A player who taps Race: the park saves as it is left, not in the background.
        v.parkOutcome = ParkAutoplay::Play(ParkScene::Current(), dt, parkSeconds, 0, false);
    else
        v.meta = MetaAutoplay::Play(dt);
    auto raceStands = [] {
        return SceneManager::GetActiveScene().buildIndex == RaceScene::kSceneIndex && UIManager::Instance;
    };
    // Needs the park still standing, since it reads the piles. It runs before each step and starts
    // the pile sum from 0, so the values of the last frame in the park remain.
    auto noteThePark = [&v] {
        v.walletLeft = DataManager::UserCash;
        v.pileCashLeft = 0;
        for (const CashContainerHandler* p : ParkScene::Current().piles)
            if (p) v.pileCashLeft += p->CashValue() + p->pendingCashValue();
        v.tutorialStepLeft = static_cast<int>(TutorialManager::TutState);
    };
    for (int n = 0; n < frames && !raceStands() && !Application::quitRequested(); ++n) {
        if (v.park && inSceneOne()) noteThePark();
        if (inSceneOne() && !Press(GameObject::Find("PromptRaceButton"))) Press(GameObject::Find("RaceButton"));
        Engine::StepFrame(dt);
    }
    v.backToRace = raceStands();
    // The race scene's first frames, as its menu before the play button.
    Engine::StepFrames(2, dt);
    return v;
}

std::string Describe(const LevelOutcome& race, const MenuOutcome& menu, const LevelEndOutcome& end) {
    std::string out = race.Describe();
    // Without a place there is no level end to tell of, and the default values in end would read
    // like results.
    if (race.place == 0) return out;
    if (!end.claimed) return out + "; no claim (" + (end.stuck.empty() ? "no level end" : end.stuck) + ")";
    out += text::Format("; cash {0} after the claim (x{1})", end.cashAfterClaim, end.multiplier);
    out += "; unlocked ";
    if (end.unlocked.empty()) out += "none";
    for (size_t i = 0; i < end.unlocked.size(); ++i)
        out += (i ? ", " : "") + std::string(ToString(end.unlocked[i])) + (end.earlyUnlock ? " early" : "");
    out += "; upgraded ";
    if (menu.upgrades.empty()) out += "none";
    for (size_t i = 0; i < menu.upgrades.size(); ++i)
        out += text::Format("{0}{1} to {2}", i ? ", " : "", ToString(menu.upgrades[i].first), menu.upgrades[i].second);
    if (menu.spun) out += "; colour " + ToString(menu.colour);
    if (end.park) out += "; to the park and back";
    return out;
}

void Tally::Add(const MenuOutcome& menu, const LevelEndOutcome& end) {
    ++levels;
    upgrades += static_cast<int>(menu.upgrades.size());
    unlocked += static_cast<int>(end.unlocked.size());
    earlyUnlocks += end.earlyUnlock ? 1 : 0;
    multipliedClaims += end.claimed && end.multiplier > 1 ? 1 : 0;
    spins += menu.spun ? 1 : 0;
    // Counts visits from the level end only; RunHeadlessSession adds those through the menu's
    // prompt itself.
    parkVisits += end.park ? 1 : 0;
}

std::string Tally::Describe(int savedLevel, int cash) const {
    return text::Format(
        "autoplay: {0} levels; saved level {1}, cash {2}; {3} upgrades; {4} vehicles unlocked ({5} early); {6} "
        "multiplied claims; {7} colour spins; {8} visits to the park",
        levels, savedLevel, cash, upgrades, unlocked, earlyUnlocks, multipliedClaims, spins, parkVisits);
}

}  // namespace LevelEndAutoplay
