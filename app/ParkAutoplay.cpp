/*
 * Drives the park's character by the joystick and measures what a visit yields. Script holds one
 * errand at a time: Choose picks it, Begin lays out its route, Step walks the legs and then waits
 * on the spot until Done says the work there is over or has taken too long. Play calls Step before
 * each engine frame, then compares wallet, pads and counters with their earlier values to fill the
 * per-minute figures. Since those figures are differences, the starting values must be read after
 * the first frame has loaded the park's data and before the loop begins.
 */
#include "app/ParkAutoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "content/race/VehicleAssets.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Camera/CameraManager.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Customer/CustomerManager.h"
#include "park/Data/DataManager.h"
#include "park/Data/ParkSaveFile.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/AutoProductMaker.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/StackHandler.h"
#include "park/ProductionSystem/StackToStorageMover.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"
#include "park/Unlockers/Unlocker.h"

namespace {
constexpr float kReach = 0.45f;
// An errand that takes longer than this (the way blocked) is given up.
constexpr float kWalkLimit = 25.0f;
// A pile is worth the walk from this much cash.
constexpr int kPileWorthPicking = 10;
const Vector3 kIdleSpot{0, 0, 12};

// Height is ignored, so a spot set above or below the character still counts as reached.
float Flat(Vector3 a, Vector3 b) {
    return Vector2{a.x - b.x, a.z - b.z}.magnitude();
}

// From a place of a ride zone towards the avenue.
Vector3 Out(Vector3 place) {
    // A place at x = -6 gives +1 and one at x = 6 gives -1, so both point towards x = 0.
    return {place.x < 0.0f ? 1.0f : -1.0f, 0, 0};
}

StackHandler* Carried(ParkScene::Scene& scene) {
    return scene.player ? scene.player->GetComponent<StackHandler>() : nullptr;
}

// The field is a pointer to a ParkMinute member, so one loop serves all the totals and they agree
// with the minutes listed.
template <class F>
int Sum(const std::vector<ParkMinute>& minutes, F field) {
    int n = 0;
    for (const ParkMinute& m : minutes)
        n += m.*field;
    return n;
}
}  // namespace

int ParkOutcome::customersServed() const {
    return Sum(minutes, &ParkMinute::customersServed);
}
int ParkOutcome::cashEarned() const {
    return Sum(minutes, &ParkMinute::cashEarned);
}
int ParkOutcome::productsMade() const {
    return Sum(minutes, &ParkMinute::productsMade);
}
int ParkOutcome::cashCollected() const {
    return Sum(minutes, &ParkMinute::cashCollected);
}
int ParkOutcome::productsDelivered() const {
    return Sum(minutes, &ParkMinute::productsDelivered);
}
int ParkOutcome::padsBought() const {
    return Sum(minutes, &ParkMinute::padsBought);
}

std::string ParkOutcome::Describe() const {
    std::string out;
    for (const ParkMinute& m : minutes)
        out += text::Format(
            "minute {0}: {1} customers served, {2} cash earned, {3} products made ({4} cash picked up, {5} products "
            "shelved), {6} pads bought\n",
            m.minute, m.customersServed, m.cashEarned, m.productsMade, m.cashCollected, m.productsDelivered,
            m.padsBought);
    out += text::Format(
        "park autoplay: {0} customers came, {1} served, {2} cash earned, {3} products made, {4} shelved, {5} pads "
        "bought; wallet {6} -> {7} ({8} of it the tutorial's gift); tutorial step {9}",
        customersSpawned, customersServed(), cashEarned(), productsMade(), productsDelivered(), padsBought(),
        walletAtStart, walletAtEnd, giftPicked, tutorialStep);
    if (saved) out += text::Format("; saved wallet {0}, {1} cash saved in the piles", savedWallet, savedPileCash);
    return out;
}

namespace ParkAutoplay {

void UnlockStartingVehicles(const std::string& contentDir) {
    VehicleAssets::Load(contentDir)->ReadVehicleStat();
}

// Works in the ground plane and must be called each frame, since the direction is recomputed from
// the current position and camera.
bool SteerTowards(ParkScene::Scene& scene, Vector3 target, float reach) {
    if (!scene.player || !scene.joystick) return false;
    const Vector3 at = scene.player->transform()->position();
    const Vector3 way{target.x - at.x, 0.0f, target.z - at.z};
    if (way.magnitude() <= reach) {
        scene.joystick->Release();
        return true;
    }
    const Camera* camera = CameraManager::MainCamera();
    const float cameraYaw = camera ? camera->transform()->eulerAngles().y : 0.0f;
    // The world heading is turned by the camera's yaw because the stick is relative to the view.
    // With the target along +x and the camera yawed 90 degrees, atan2 gives 90, the difference is
    // 0, and the stick is held at (0, 1), straight ahead.
    const float angle = (std::atan2(way.x, way.z) * Mathf::Rad2Deg - cameraYaw) * Mathf::Deg2Rad;
    scene.joystick->Hold({std::sin(angle), std::cos(angle)});
    return false;
}

Script::Script(ParkScene::Scene& scene) : _scene(scene) {
    // Starting from the character's own position keeps the first errand from adding a way-out leg.
    if (scene.player) _leaveBy = scene.player->transform()->position();
    // Every package that reaches a shop's shelf came from the character's stack.
    for (const ParkLayout::Zone& z : scene.layout.zones)
        if (z.shop && z.shop->productStorage) z.shop->productStorage->onItemAdded = [this] { ++_delivered; };
}

// Lays out one to three legs: the last errand's approach, the new approach and the spot itself.
// The player must exist; Step checks that before any errand is chosen.
void Script::Begin(Kind kind, Vector3 approach, Vector3 spot, std::string name) {
    _kind = kind;
    _name = std::move(name);
    _route.clear();
    const Vector3 at = _scene.player->transform()->position();
    // The way out is walked only when the character is over 1 unit from it and the new spot is not
    // where it already stands. After serving a ride it is 2 units from its approach, so it first
    // steps back out the way it came.
    if (Flat(at, _leaveBy) > 1.0f && Flat(at, spot) > 1.0f) _route.push_back(_leaveBy);
    // Pads and piles pass the same point twice and get a single leg.
    if (Flat(approach, spot) > 0.1f) _route.push_back(approach);
    _route.push_back(spot);
    _leg = 0;
    // Kept for the next errand, which leaves through this point.
    _leaveBy = approach;
    _there = 0.0f;
}

// Levels are summed afresh, so purchases show up as a rise between two calls.
int Script::padLevels() const {
    int n = 0;
    for (const Unlocker* pad : _scene.pads.all)
        if (pad) n += pad->level();
    return n;
}

int Script::PadPayments() {
    // What the pads took since the last call: the rest of a level's price when its level
    // rose, otherwise the growth of what was paid towards it.
    _padsSeen.resize(_scene.pads.all.size());
    // Newly added entries have known = false, so a pad met for the first time only sets its
    // baseline and adds nothing to the sum.
    int paid = 0;
    for (size_t i = 0; i < _scene.pads.all.size(); ++i) {
        const Unlocker* pad = _scene.pads.all[i];
        if (!pad) continue;
        PadSeen& seen = _padsSeen[i];
        // With a price of 100 and 80 seen paid, a rise in level with 5 already paid towards the
        // next one gives 100 - 80 + 5 = 25.
        if (seen.known && pad->level() > seen.level)
            paid += seen.total - seen.spent + pad->spent();
        else if (seen.known)
            paid += pad->spent() - seen.spent;
        // The total is stored too, because after a level rise the pad reports the next level's
        // price and the old one is needed for the sum above.
        seen = {true, pad->level(), pad->spent(), pad->total()};
    }
    return paid;
}

bool Script::ChoosePad() {
    // A shown pad the wallet covers, in cash: a ride's first, then the cheapest.
    Unlocker* best = nullptr;
    for (Unlocker* pad : _scene.pads.all) {
        if (!pad || !pad->gameObject()->activeInHierarchy() || pad->upgraded() || pad->unlocking() || pad->adMode())
            continue;
        // The whole remainder must be covered: a pad with 60 left is passed over at a wallet of
        // 50, even though it could take part payment.
        if (pad->remainingAmount() <= 0 || pad->remainingAmount() > DataManager::UserCash) continue;
        // Rank is compared before price, so a ride pad at 400 beats another kind at 50 when the
        // wallet covers both.
        auto rank = [](const Unlocker* p) { return p->unlockKind() == UnlockType::Ride ? 0 : 1; };
        if (!best || rank(pad) < rank(best) ||
            (rank(pad) == rank(best) && pad->remainingAmount() < best->remainingAmount()))
            best = pad;
    }
    if (!best) return false;
    _pad = best;
    const Vector3 spot = best->transform()->position();
    Begin(Kind::Pay, spot, spot, "pay " + best->gameObject()->name);
    return true;
}

// Takes the nearest open gate that has a customer waiting and no keeper. It relies on Choose
// having cleared _gate, since a leftover value would pass for a find.
bool Script::ChooseGate() {
    const Vector3 at = _scene.player->transform()->position();
    float nearest = std::numeric_limits<float>::max();
    for (EntryGateHandler* g : _scene.layout.gates) {
        if (!g || g->level == 0 || g->aiLevel != 0 || !g->waitingCustomer() || !g->playerProcessingSpot) continue;
        const Vector3 spot = g->playerProcessingSpot->transform()->position();
        if (Flat(at, spot) < nearest) {
            nearest = Flat(at, spot);
            _gate = g;
        }
    }
    if (!_gate) return false;
    const Vector3 spot = _gate->playerProcessingSpot->transform()->position();
    // The approach lies 2 units further along z, so the spot is entered and left from that side.
    Begin(Kind::ServeGate, spot + Vector3{0, 0, 2.0f}, spot, "let customers in at " + _gate->gameObject()->name);
    return true;
}

// Same search as for gates, over rides without an attendant; _ride must likewise be cleared
// beforehand.
bool Script::ChooseRide() {
    const Vector3 at = _scene.player->transform()->position();
    float nearest = std::numeric_limits<float>::max();
    for (const ParkLayout::Zone& z : _scene.layout.zones) {
        RideHandler* r = z.ride;
        if (!r || r->level == 0 || r->aiLevel != 0 || !r->waitingCustomer || !r->playerProcessingSpot) continue;
        const Vector3 spot = r->playerProcessingSpot->transform()->position();
        if (Flat(at, spot) < nearest) {
            nearest = Flat(at, spot);
            _ride = r;
        }
    }
    if (!_ride) return false;
    const Vector3 spot = _ride->playerProcessingSpot->transform()->position();
    Begin(Kind::ServeRide, spot + Out(spot) * 2.0f, spot,
          "serve the " + std::string(ToString(_ride->rideVehicleType)) + " ride");
    return true;
}

// One errand of a two-part job: with empty hands it fetches packages, and with a loaded stack it
// takes them to a shop. A later call sees the stack filled by the first errand and goes on to the
// second.
bool Script::ChooseProducts() {
    const ParkLayout::Layout& park = _scene.layout;
    const StackHandler* stack = Carried(_scene);
    const int carried = stack ? stack->StackedItemsCount() : 0;
    // The open shop with the emptiest shelf.
    const ParkLayout::Zone* shop = nullptr;
    for (const ParkLayout::Zone& z : park.zones) {
        const ProductStorage* shelf = z.shop ? z.shop->productStorage.Get() : nullptr;
        // A shop counts only if it is open, has a mover and has room on its shelf. If none does,
        // nothing is fetched either, so the character does not load up with no place to unload.
        if (!z.mover || !shelf || z.shop->level == 0 || !shelf->HasCapacity()) continue;
        // The strict comparison keeps the earlier zone on a tie: shelves holding 3, 1 and 1 give
        // the second.
        if (!shop || shelf->StackedItemCount() < shop->shop->productStorage->StackedItemCount()) shop = &z;
    }
    if (!shop) return false;
    if (carried > 0) {
        _mover = shop->mover;
        const Vector3 spot = _mover->transform()->position();
        Begin(Kind::Refill, spot + Out(spot) * 3.5f, spot,
              "refill the " + std::string(ToString(shop->vehicle)) + " shop");
        return true;
    }
    if (!park.warehouse || park.warehouse->StackedItemCount() == 0) return false;
    const Vector3 spot = park.warehouse->transform()->position();
    Begin(Kind::Collect, spot + Vector3{0, 0, -1.5f}, spot, "collect packages");
    return true;
}

bool Script::ChoosePile() {
    // Starting one below the threshold lets the strict comparison accept a pile of exactly 10 and
    // refuse one of 9.
    int most = kPileWorthPicking - 1;
    auto consider = [&](CashContainerHandler* p) {
        // A pile still receiving cash is left for a later look.
        if (p && p->CashValue() > most && !p->isAdding()) {
            most = p->CashValue();
            _pile = p;
        }
    };
    for (CashContainerHandler* p : _scene.layout.piles)
        consider(p);
    if (_scene.tutorial) consider(_scene.tutorial->tutorialPile());
    if (!_pile) return false;
    const Vector3 spot = _pile->transform()->position();
    Begin(Kind::Pick, spot, spot, "pick up " + _pile->gameObject()->name);
    return true;
}

// The targets are cleared first because the choosers and Done read them as the current errand's
// own. Idle is the fallback, so an errand is always set on return.
void Script::Choose() {
    _ride = nullptr;
    _mover = nullptr;
    _pile = nullptr;
    _gate = nullptr;
    _pad = nullptr;
    // Cash is there to be spent: a pad the wallet covers comes first.
    if (ChoosePad()) return;
    // The other kinds of work take turns, so that no one of them starves the others.
    for (int k = 0; k < 4; ++k) {
        // With _turn at 2 the order is piles, gates, rides, products. If a gate is then chosen,
        // _turn becomes 0 and rides are looked at first next time.
        const int kind = (_turn + k) % 4;
        if ((kind == 0 && ChooseRide()) || (kind == 1 && ChooseProducts()) || (kind == 2 && ChoosePile()) ||
            (kind == 3 && ChooseGate())) {
            _turn = (kind + 1) % 4;
            return;
        }
    }
    Begin(Kind::Idle, kIdleSpot, kIdleSpot, "wait");
}

// Until the route is walked an errand is not done; Step deals with walks that take too long. On
// the spot, each kind ends when its work is over or at its own time limit, so none can hold the
// character for good.
bool Script::Done() const {
    const bool arrived = _leg >= _route.size();
    if (!arrived) return false;
    const StackHandler* stack = Carried(_scene);
    switch (_kind) {
        case Kind::ServeRide:
            // The 0.3 seconds keep the errand from ending the moment the character arrives; 15
            // seconds end it even if customers keep coming.
            return (_there > 0.3f && (!_ride || !_ride->waitingCustomer)) || _there > 15.0f;
        case Kind::ServeGate:
            // A keeper hired in the meantime also ends the errand, as the gate no longer needs the
            // character.
            return (_there > 0.3f && (!_gate || !_gate->waitingCustomer() || _gate->aiLevel != 0)) || _there > 10.0f;
        case Kind::Pay:
            // An empty wallet ends the wait only after a second. The pad going away or being fully
            // upgraded ends it at once.
            return !_pad || _pad->upgraded() || !_pad->gameObject()->activeInHierarchy() ||
                   (DataManager::UserCash <= 0 && _there > 1.0f) || _there > 20.0f;
        case Kind::Collect: {
            const ProductStorage* w = _scene.layout.warehouse;
            const bool full = !stack || stack->StackedItemsCount() >= stack->stackCapacity;
            // A full stack ends it at once, while an empty warehouse must last past half a second
            // on the spot. A missing stack counts as full, so the errand does not wait for
            // packages that cannot be carried.
            return full || (w && w->StackedItemCount() == 0 && _there > 0.5f) || _there > 8.0f;
        }
        case Kind::Refill: {
            const ProductStorage* shelf = _mover ? _mover->productStorage.Get() : nullptr;
            // Over when the hands are empty or the shelf is full; packages left over stay on the
            // stack for the next refill.
            return (stack && stack->StackedItemsCount() == 0) || !shelf || !shelf->HasCapacity() || _there > 8.0f;
        }
        case Kind::Pick:
            // A pile at 0 is still waited for while its picking is under way.
            return !_pile || (_pile->CashValue() == 0 && !_pile->isPicking()) || _there > 3.0f;
        case Kind::Idle:
            return _there > 1.0f;
        case Kind::None:
            return true;
    }
    return true;
}

// A finished errand is replaced and its successor's first leg steered within the same call.
void Script::Step(float dt) {
    if (!_scene.player || !_scene.joystick) return;
    if (_kind == Kind::None || Done()) Choose();
    if (_leg < _route.size()) {
        if (SteerTowards(_scene, _route[_leg], kReach)) ++_leg;
        // While walking, the timer counts the time for the whole route, not for one leg; on
        // arrival it restarts to count time on the spot.
        _there += dt;
        // Walking too long: the way is blocked; think again from here.
        if (_there > kWalkLimit) {
            // The next errand starts from here instead of heading back to an approach that may lie
            // beyond the obstacle.
            _leaveBy = _scene.player->transform()->position();
            _kind = Kind::None;
        }
        if (_leg >= _route.size()) _there = 0.0f;
        return;
    }
    _scene.joystick->Release();
    _there += dt;
}

ParkOutcome Play(ParkScene::Scene& scene, float dt, float seconds, int maxFrames, bool background) {
    ParkOutcome o;
    Script script(scene);
    CustomerManager* customers = scene.layout.customers;
    AutoProductMaker* maker = scene.layout.warehouseMaker;
    // A park without a customer manager or a product maker reports 0 for that figure.
    auto served = [&] { return customers ? customers->visitsCompleted() : 0; };
    auto made = [&] { return maker ? maker->producedCount() : 0; };

    // The park's first frame loads its data; the splash shows the restored piles.
    Engine::StepFrame(dt);
    ++o.frames;
    o.walletAtStart = DataManager::UserCash;
    // The tutorial's gift, told apart from what customers paid: its pile reports 0 once picked.
    auto gift = std::make_shared<std::pair<int, int>>(0, 0);  // held, picked
    if (CashContainerHandler* pile = scene.tutorial ? scene.tutorial->tutorialPile() : nullptr) {
        gift->first = pile->CashValue();
        // The callback receives the pile's new total. A pile going from 50 to 0 adds 50 to the
        // picked amount, while a rise only updates what is held. The pair is shared, so the
        // callback keeps it alive for as long as it is held itself.
        pile->InitializeCashSaving(
            [gift](int total) {
                if (total == 0) gift->second += gift->first;
                gift->first = total;
            },
            0);
    }
    ParkMinute current;
    current.minute = 1;
    int lastServed = served(), lastEarned = HI_UIManager::TotalIncome, lastMade = made(), lastDelivered = 0;
    int lastPads = script.padLevels();
    o.padLevelsAtStart = lastPads;
    // The result is dropped on purpose: this call records what the pads had already been paid, so
    // that it is not counted as spent in this visit.
    script.PadPayments();
    float minuteStart = Time::time();
    // Ends a minute: stores the growth since the last close, then takes the present values as the
    // next baseline. Skipping a baseline would count the same growth twice.
    auto close = [&] {
        current.customersServed = served() - lastServed;
        current.cashEarned = HI_UIManager::TotalIncome - lastEarned;
        current.productsMade = made() - lastMade;
        current.productsDelivered = script.productsDelivered() - lastDelivered;
        current.padsBought = script.padLevels() - lastPads;
        o.minutes.push_back(current);
        lastPads = script.padLevels();
        lastServed = served();
        lastEarned = HI_UIManager::TotalIncome;
        lastMade = made();
        lastDelivered = script.productsDelivered();
        current = ParkMinute{};
        current.minute = static_cast<int>(o.minutes.size()) + 1;
        minuteStart = Time::time();
    };
    const float start = Time::time();
    while (Time::time() - start < seconds && (maxFrames <= 0 || o.frames < maxFrames) &&
           !Application::quitRequested()) {
        script.Step(dt);
        // Read just before the frame, so the difference below covers that frame alone.
        const int wallet = DataManager::UserCash;
        Engine::StepFrame(dt);
        ++o.frames;
        // Pads take cash in the same frames as piles give it: the difference is split by
        // what the pads were paid.
        const int paid = script.PadPayments();
        if (paid > 0) o.cashSpent += paid;
        // If the wallet goes from 100 to 90 while pads took 30, then 90 - 100 + 30 = 20 was picked
        // up.
        const int picked = DataManager::UserCash - wallet + std::max(paid, 0);
        if (picked > 0) current.cashCollected += picked;
        // The small tolerance lets a minute close on its last frame when the summed float time
        // falls just short of 60.
        if (Time::time() - minuteStart >= 60.0f - 1e-3f) close();
    }
    // The rest becomes a shorter last minute. Half a frame is the cut-off, so a run ending right
    // on a minute does not gain an empty entry.
    if (Time::time() - minuteStart > dt * 0.5f) close();
    scene.joystick->Release();
    o.seconds = Time::time() - start;
    o.walletAtEnd = DataManager::UserCash;
    o.padLevelsAtEnd = script.padLevels();
    o.giftPicked = gift->second;
    o.customersSpawned = CustomerManager::CustomerCount;
    // Cash still on its way into a pile is counted along with what lies there.
    for (const CashContainerHandler* p : scene.piles)
        if (p) o.pileCashAtEnd += p->CashValue() + p->pendingCashValue();
    o.tutorialStep = static_cast<int>(TutorialManager::TutState);
    if (!background) return o;
    // The phone goes to the background: the park saves.
    o.saved = true;
    // One frame runs paused and one resumed before anything is read back, giving the game a frame
    // on each side of the change.
    Application::SetPaused(true);
    Engine::StepFrame(dt);
    Application::SetPaused(false);
    Engine::StepFrame(dt);
    o.frames += 2;
    o.savedWallet = AddOns::Prefs::HI_UserCash();
    if (scene.data) {
        // Loaded through the save file instead of taken from the running scene, so the sum shows
        // what was stored.
        const ThemePark saved = ParkSaveFile::Load(scene.data->dataFileName()).park;
        // Gate and zone lists may be absent from the save; they then add nothing.
        if (saved.entryGates)
            for (const EntryGate& g : *saved.entryGates)
                o.savedPileCash += g.savedCashValue;
        if (saved.rideZones)
            for (const RideZone& z : *saved.rideZones)
                o.savedPileCash += z.rideCashValue + z.shopCashValue;
    }
    return o;
}

}  // namespace ParkAutoplay
