/*
 * Collects the park's gates, places and unlock graphs once in Awake, and answers later questions
 * from those lists. Each data update schedules OfferUnlocking, which loads the graph of each
 * unlocked vehicle's zone. The choices made for customers look at two things, an open level and
 * the free points of the queue, so a closed or full place is passed over. Objects are held as Ref
 * and tested before use, since the lists are not rebuilt when a component goes away.
 */
#include "park/Gameplay/ParkManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/ProductionSystem/AutoProductMaker.h"

using AddOns::Debugger;
using AddOns::Prefs;
using ZEL::GT::GTComponentGraph;

Ref<ParkManager> ParkManager::Instance;

namespace {
StaticReset resetParkManager([] { ParkManager::Instance.Reset(); });

// The pads take their saved levels when the data arrives; the graphs load after them.
constexpr float kOfferDelay = 0.3f;

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> out;
    for (T* t : FindObjectsOfType<T>())
        out.emplace_back(t);
    return out;
}

// The first place of the type wins, so a second one with the same vehicle is not returned. With no
// match the logged error names the kind of place and the vehicle, and the caller gets null.
template <class T>
T* Find(const std::vector<Ref<T>>& places, VehicleType v, const char* what) {
    for (const Ref<T>& p : places)
        if (p && p->rideVehicleType == v) return p.Get();
    Debugger::LogError(
        text::Format("Unable to find {0} Handler of Vehicle Type: {1}", std::string(what), std::string(ToString(v))));
    return nullptr;
}

int FreePoints(const Ref<QueueSystem>& q) {
    // A place without a queue counts as full, which keeps it out of the choices below.
    return q ? q->AvailablePoints() : 0;
}
}  // namespace

void ParkManager::Awake() {
    // Invoke names the method by this string, so it must match the one in OnDataUpdated.
    RegisterInvokable("OfferUnlocking", [this] { OfferUnlocking(); });
    Instance = this;
    _entryGateHandlers = FindAll<EntryGateHandler>();
    _shopHandlers = FindAll<ShopHandler>();
    _rideHandlers = FindAll<RideHandler>();
    _decorHandlers = FindAll<DecorHandler>();
    Prefs::SetArcadeIdlePlayedCount(Prefs::ArcadeIdlePlayedCount() + 1);
    GetGTComponents();
    const size_t rides = _rideHandlers.size();
    // One shop, ride, decoration and graph is expected per zone; a mismatch is logged and the park
    // carries on.
    if (_shopHandlers.size() != rides || _decorHandlers.size() != rides || _unlockerGraphDatas.size() != rides)
        Debugger::LogError("RideZone Handlers Count mismatched");
    // A place adds at most one queue, so this capacity covers the largest possible candidate list.
    _candidates.reserve(_shopHandlers.size() + _rideHandlers.size() + _decorHandlers.size());
}

void ParkManager::OnDestroy() {
    // Another manager may have taken over Instance by now; its reference must be left alone.
    if (Instance.Get() == this) Instance.Reset();
}

// A graph gets its vehicle type from a RideHandler below it, and one without a ride is left out.
// Clearing first keeps a repeated call from listing graphs twice.
void ParkManager::GetGTComponents() {
    _unlockerGraphDatas.clear();
    for (GTComponentGraph* g : FindObjectsOfType<GTComponentGraph>()) {
        const RideHandler* ride = g->GetComponentInChildren<RideHandler>(true);
        if (ride) _unlockerGraphDatas.push_back({ride->rideVehicleType, Ref<GTComponentGraph>(g)});
    }
}

void ParkManager::OnEnable() {
    DataManager::onDataUpdated.Add(this, &ParkManager::OnDataUpdated);
}

void ParkManager::OnDisable() {
    DataManager::onDataUpdated.Remove(this, &ParkManager::OnDataUpdated);
}

void ParkManager::OnDataUpdated() {
    Invoke("OfferUnlocking", kOfferDelay);
}

void ParkManager::OfferUnlocking() {
    for (const Ref<RideHandler>& ride : _rideHandlers) {
        if (!ride || !Prefs::VehicleIsUnlocked(ride->rideVehicleType)) continue;
        GTComponentGraph* graph = GraphCompOfType(ride->rideVehicleType);
        // One missing graph must not keep the remaining zones from loading.
        if (!graph) continue;
        graph->Load();
        Debugger::LogInfo(text::Format("Available Ride Zone: {0}", std::string(ToString(ride->rideVehicleType))));
    }
    // A vehicle the race has unlocked but the scene lays out no zone for would otherwise
    // leave the player nothing to open for it, without a word.
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        const auto v = static_cast<VehicleType>(i);
        if (!Prefs::VehicleIsUnlocked(v)) continue;
        const bool laidOut = std::any_of(_rideHandlers.begin(), _rideHandlers.end(),
                                         [v](const Ref<RideHandler>& r) { return r && r->rideVehicleType == v; });
        if (!laidOut)
            Debugger::LogWarning(
                text::Format("No Ride Zone in the park for the unlocked vehicle: {0}", std::string(ToString(v))));
    }
}

GTComponentGraph* ParkManager::GraphCompOfType(VehicleType vehicleType) const {
    for (const UnlockerGraphData& d : _unlockerGraphDatas)
        if (d.vehicleType == vehicleType) return d.graph.Get();
    Debugger::LogError(
        text::Format("Unable to find Graph Component of Type : {0}", std::string(ToString(vehicleType))));
    return nullptr;
}

EntryGateHandler* ParkManager::ToBeLinedUpEntryGate() const {
    EntryGateHandler* best = nullptr;
    int most = 0;
    for (const Ref<EntryGateHandler>& gate : _entryGateHandlers) {
        if (!gate || gate->level == 0) continue;
        const int free = FreePoints(gate->queueSystem);
        // Starting from 0 with a strict comparison rules out full gates and keeps the earliest on
        // a tie: free counts 0, 3, 3 give the second gate.
        if (free > most) {
            best = gate.Get();
            most = free;
        }
    }
    if (!best) Debugger::LogError("Entry Gate Index was not determined");
    return best;
}

bool ParkManager::PointAvailableInEntryQueues() const {
    for (const Ref<EntryGateHandler>& gate : _entryGateHandlers)
        if (gate && gate->level != 0 && FreePoints(gate->queueSystem) > 0) return true;
    return false;
}

QueueSystem* ParkManager::GetVisitingQueue() {
    _candidates.clear();
    auto collect = [this](const auto& places) {
        for (const auto& p : places)
            if (p && p->level != 0 && FreePoints(p->queueSystem) > 0) _candidates.push_back(p->queueSystem.Get());
    };
    collect(_shopHandlers);
    collect(_rideHandlers);
    collect(_decorHandlers);
    if (_candidates.empty()) return nullptr;
    int most = 0;
    for (const QueueSystem* q : _candidates)
        most = std::max(most, q->AvailablePoints());
    // The fullest-free candidates keep their order at the front.
    size_t n = 0;
    // Compacts in place: n never passes the entry being read, so nothing unread is overwritten.
    // With free counts 2, 4, 4 for queues A, B, C, the front becomes B, C and n is 2; what lies
    // behind is left over and must stay out of the draw.
    for (QueueSystem* q : _candidates)
        if (q->AvailablePoints() == most) _candidates[n++] = q;
    return _candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(n)))];
}

RideHandler* ParkManager::GetRideHandler(VehicleType vehicleType) const {
    return Find(_rideHandlers, vehicleType, "Ride");
}

ShopHandler* ParkManager::GetShopHandler(VehicleType vehicleType) const {
    return Find(_shopHandlers, vehicleType, "Shop");
}

DecorHandler* ParkManager::GetDecorHandler(VehicleType vehicleType) const {
    return Find(_decorHandlers, vehicleType, "Decor");
}

void ParkManager::CheckStorageMakerStart() {
    AutoProductMaker* maker = storageProductAutoMaker.Get();
    if (!maker) return;
    bool anyOpen = false;
    for (const Ref<ShopHandler>& shop : _shopHandlers)
        if (shop && shop->level != 0) anyOpen = true;
    // Also switches production off when no shop is open.
    maker->canProduce = anyOpen;
}
