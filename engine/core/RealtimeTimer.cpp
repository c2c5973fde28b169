/*
 * Keeps a mutex-guarded list of callbacks with absolute due times and runs those whose time has
 * come. FireDue collects the due ids under the lock, then takes out and runs the entries one at a
 * time with the lock released, so a callback can schedule or cancel timers without deadlocking.
 */
#include "engine/core/RealtimeTimer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace {
// A virtual clock stepped by float frame times drifts below the exact sum (150 frames
// of 0.02 s come to 2.99999993 s); a microsecond of slack keeps a 3 s timer on frame 150.
constexpr double kDueTolerance = 1e-6;

// hasOwner tells a timer without an owner, which runs regardless, from one whose owner no longer
// resolves, which is dropped.
struct Entry {
    RealtimeTimer::Id id = 0;
    double due = 0.0;
    ObjectId owner;
    bool hasOwner = false;
    std::function<void()> callback;
};
struct Timers {
    std::mutex mutex;
    std::vector<Entry> entries;
    RealtimeTimer::Id nextId = 1;
};
Timers& T() {
    static Timers t;
    return t;
}
}  // namespace

RealtimeTimer::Id RealtimeTimer::Schedule(double seconds, std::function<void()> callback, const Object* owner) {
    if (!callback) return 0;
    // The negated test also catches NaN, since every ordered comparison with NaN is false.
    if (!(seconds > 0.0)) seconds = 0.0;
    Entry e;
    e.due = Time::clock().Now() + seconds;
    e.hasOwner = owner != nullptr;
    if (owner) e.owner = owner->id();
    e.callback = std::move(callback);
    std::lock_guard lock(T().mutex);
    // Numbering under the lock makes ids unique and increasing, which FireDue relies on for its
    // order.
    e.id = T().nextId++;
    T().entries.push_back(std::move(e));
    return T().entries.back().id;
}

bool RealtimeTimer::Cancel(Id id) {
    std::lock_guard lock(T().mutex);
    auto& v = T().entries;
    auto it = std::find_if(v.begin(), v.end(), [id](const Entry& e) { return e.id == id; });
    if (it == v.end()) return false;
    v.erase(it);
    return true;
}

bool RealtimeTimer::IsPending(Id id) {
    std::lock_guard lock(T().mutex);
    const auto& v = T().entries;
    return std::any_of(v.begin(), v.end(), [id](const Entry& e) { return e.id == id; });
}

int RealtimeTimer::PendingCount() {
    std::lock_guard lock(T().mutex);
    return static_cast<int>(T().entries.size());
}

void RealtimeTimer::FireDue() {
    const double now = Time::clock().Now();
    std::vector<std::pair<double, Id>> due;
    {
        std::lock_guard lock(T().mutex);
        for (const Entry& e : T().entries)
            if (now + kDueTolerance >= e.due) due.emplace_back(e.due, e.id);
    }
    // Pairs sort by due time, then by id: with equal due times, timer 4 runs before timer 7.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        Entry e;
        {
            // Taken out one by one: an earlier callback may cancel a later one.
            std::lock_guard lock(T().mutex);
            auto& v = T().entries;
            auto it = std::find_if(v.begin(), v.end(), [id = id](const Entry& x) { return x.id == id; });
            // Cancelled or cleared since the ids were collected.
            if (it == v.end()) continue;
            e = std::move(*it);
            v.erase(it);
        }
        const Object* owner = e.hasOwner ? Object::Resolve(e.owner) : nullptr;
        // The entry has already been erased, so skipping it here discards the callback for good.
        if (e.hasOwner && !owner) continue;
        World::Get().SafeCall(owner, "real-time timer", e.callback);
    }
}

void RealtimeTimer::Clear() {
    std::lock_guard lock(T().mutex);
    T().entries.clear();
}
