// Timed routines and delayed calls by name.
#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

CoroutineHandle World::StartRoutine(Behaviour* owner, Coroutine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner->GetName() +
                        "' is inactive!");
        return {};
    }
    std::unique_ptr<RoutineTask> task;
    // A swept task is taken again before a new one is allocated. SweepRoutines left its stack
    // empty, and every other field it needs is set below.
    if (_spareRoutines.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(_spareRoutines.back());
        _spareRoutines.pop_back();
        // A spare was retired with stopped or finished set. With stopped still true, the loop in
        // StepRoutine would end before the first resume.
        task->stopped = task->finished = task->running = false;
    }
    task->id = _nextRoutineId++;
    task->owner = owner->id();
    task->ownerObject = owner->gameObject()->id();
    task->name = std::move(name);
    // Release hands the coroutine frame to the stack. From here on StepRoutine destroys it when it
    // is done, or SweepRoutines when the task was stopped.
    task->stack.push_back(routine.Release());
    // The reference is to the task on the heap, not to the vector's slot, so it holds even if the
    // first step starts more routines and _routines grows. The task is listed before it runs so
    // that a stop call made from that first step can find it.
    RoutineTask& ref = *task;
    _routines.push_back(std::move(task));
    StepRoutine(ref);
    return {ref.id};
}

// Runs the routine on top of the stack until it waits, ends or is stopped. The stack holds
// awaiting routines below the one they await: if A awaits B, A is resumed, B is pushed and
// resumed, and when B is done it is popped and A goes on, all in one call.
void World::StepRoutine(RoutineTask& task) {
    // While this is set, SweepRoutines leaves the frames alone and the resume passes skip the
    // task, so a routine is neither destroyed nor entered again from inside its own body.
    task.running = true;
    while (!task.stopped) {
        if (task.stack.empty()) {
            task.finished = true;
            break;
        }
        Coroutine::Handle h = task.stack.back();
        // The old request is cleared first, so that a suspension which asks for nothing reads as
        // None below and not as the previous wait.
        h.promise().wait = {};
        h.resume();
        // Stopped from its own body: the frames stay on the stack for the next sweep.
        if (task.stopped) break;
        if (h.done()) {
            // The promise lives in the frame, so the error has to be copied out before destroy().
            std::exception_ptr error = h.promise().error;
            h.destroy();
            task.stack.pop_back();
            if (error) {
                std::string where = task.name.empty() ? "coroutine" : "coroutine " + task.name;
                Object* owner = Resolve(task.owner);
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    LogCallbackException(owner, where.c_str(), e.what());
                } catch (...) {
                    LogCallbackException(owner, where.c_str(), "unknown exception");
                }
                // An exception ends the whole task. Routines awaiting the failed one are not
                // resumed and do not see the error; the sweep destroys their frames.
                task.finished = true;
                break;
            }
            continue;  // the awaiting routine goes on at once
        }
        WaitRequest& w = h.promise().wait;
        if (w.kind == WaitRequest::Kind::Child) {
            auto child = Coroutine::Handle::from_address(w.child.address());
            w.child = {};
            task.stack.push_back(child);
            continue;
        }
        // A bare suspension waits one frame. Set in frame 10, it gets frameSet 10, and
        // ResumeRoutines passes over it until the frame count is 11.
        if (w.kind == WaitRequest::Kind::None) {
            w.kind = WaitRequest::Kind::NextFrame;
            w.frameSet = Time::frameCount();
        }
        break;
    }
    task.running = false;
}

// Retires ended tasks into the spare list. Frames go from the top of the stack down, so an awaited
// routine is destroyed before the one awaiting it, whose locals it may refer to. Erasing in place
// keeps the others in the order they were started, which is the order they resume in.
void World::SweepRoutines() {
    for (size_t i = 0; i < _routines.size();) {
        RoutineTask& t = *_routines[i];
        if ((t.stopped || t.finished) && !t.running) {
            for (auto it = t.stack.rbegin(); it != t.stack.rend(); ++it)
                it->destroy();
            t.stack.clear();
            _spareRoutines.push_back(std::move(_routines[i]));
            _routines.erase(_routines.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// From the request to destroy it (the behaviour or its object) on, nothing of it runs.
bool World::OwnerMayResume(const RoutineTask& task) const {
    auto* owner = static_cast<const Behaviour*>(Resolve(task.owner));
    return owner && !owner->_destroyRequested && !owner->gameObject()->_destroyRequested;
}

void World::DestroyRoutines() {
    // Destroying a frame runs its locals' destructors, which may start routines of their
    // own; those go too. A routine that is running (a shutdown from inside one) ends
    // when it next waits and goes in the sweep after that.
    for (int pass = 0; pass < 4 && !_routines.empty(); ++pass) {
        for (auto& t : _routines)
            t->stopped = true;
        SweepRoutines();
    }
}

// The stop calls only set a flag; the frames are destroyed by a later sweep. That is what lets a
// routine stop itself, or another one, in the middle of a resume pass.
void World::StopRoutine(uint64_t id) {
    for (auto& t : _routines)
        if (t->id == id) t->stopped = true;
}

// An empty name matches the owner's routines that were started without one.
void World::StopRoutinesNamed(const Behaviour* owner, std::string_view name) {
    for (auto& t : _routines)
        if (t->owner == owner->id() && t->name == name) t->stopped = true;
}

void World::StopRoutinesOf(const Behaviour* owner) {
    for (auto& t : _routines)
        if (t->owner == owner->id()) t->stopped = true;
}

// Matches the object id stored at the start, so the owner need not be resolved. PropagateActive
// calls this when an object goes inactive and DestroyNow when it dies.
void World::StopRoutinesOfObject(const GameObject* go) {
    for (auto& t : _routines)
        if (t->ownerObject == go->id()) t->stopped = true;
}

// Ended tasks stay in the list until the next sweep, so the size of _routines would count too
// many.
int World::runningRoutineCount() const {
    int n = 0;
    for (const auto& t : _routines)
        if (!t->stopped && !t->finished) ++n;
    return n;
}

// The clocks are read once, so every routine of the pass is judged against the same moment. The
// count is fixed too: a routine started during the pass has already taken its first step in
// StartRoutine and is first looked at here in the next pass.
void World::ResumeRoutines() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    for (size_t i = 0, n = _routines.size(); i < n; ++i) {
        RoutineTask& t = *_routines[i];
        if (t.stopped || t.finished || t.running || t.stack.empty() || !OwnerMayResume(t)) continue;
        auto* owner = static_cast<Behaviour*>(Resolve(t.owner));
        WaitRequest& w = t.stack.back().promise().wait;
        // Even a wait that is already over, such as one of zero seconds, is not tested in the
        // frame it was set in.
        if (frame <= w.frameSet) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitRequest::Kind::NextFrame:
                ready = true;
                break;
            case WaitRequest::Kind::Seconds:
                // The tolerance keeps a rounding error in the sum of frame times from costing the
                // routine one more frame.
                ready = now + kTimeTolerance >= w.until;
                break;
            case WaitRequest::Kind::Realtime:
                ready = real + kTimeTolerance >= w.until;
                break;
            case WaitRequest::Kind::Until:
            case WaitRequest::Kind::While: {
                bool holds = false;
                // Cleared only after the predicate has returned, so a throw caught by SafeCall
                // leaves it true and the routine is stopped instead of failing again each frame.
                // With an empty predicate holds stays false: While goes on at once, Until keeps
                // waiting.
                bool failed = true;
                SafeCall(owner, "coroutine wait predicate", [&] {
                    holds = w.predicate && w.predicate();
                    failed = false;
                });
                if (failed) {
                    t.stopped = true;
                    continue;
                }
                ready = w.kind == WaitRequest::Kind::Until ? holds : !holds;
                break;
            }
            // FixedUpdate and EndOfFrame waits are left to ResumeRoutinesWaitingFor.
            default:
                break;
        }
        if (ready) StepRoutine(t);
    }
    SweepRoutines();
}

// There is no test of frameSet here, so a wait for the end of the frame can be met in the frame
// that set it. A routine that asks for the same kind again is not stepped twice, since the loop
// has moved past it.
void World::ResumeRoutinesWaitingFor(WaitRequest::Kind kind) {
    for (size_t i = 0, n = _routines.size(); i < n; ++i) {
        RoutineTask& t = *_routines[i];
        if (t.stopped || t.finished || t.running || t.stack.empty() || !OwnerMayResume(t)) continue;
        if (t.stack.back().promise().wait.kind == kind) StepRoutine(t);
    }
    SweepRoutines();
}

void World::ResumeFixedRoutines() {
    ResumeRoutinesWaitingFor(WaitRequest::Kind::FixedUpdate);
}

void World::ResumeEndOfFrameRoutines() {
    ResumeRoutinesWaitingFor(WaitRequest::Kind::EndOfFrame);
}

// Delayed calls by name.

void World::ScheduleInvoke(Behaviour* owner, std::string_view name, float delay, float period) {
    // Only a name already registered with the owner can be scheduled; the entry keeps a pointer to
    // that key instead of a copy.
    auto registered = owner->_invokables.find(name);
    if (registered == owner->_invokables.end()) {
        Debug::LogError(text::Concat("Trying to Invoke method: ", owner->GetName(), ".", name, " couldn't be called."));
        return;
    }
    InvokeEntry e;
    e.owner = owner->id();
    // A registered name stays where it is for the owner's life (registering it again
    // replaces only the method).
    e.name = &registered->first;
    e.due = Time::timeAsDouble() + std::max(0.0f, delay);
    // A repeat rate of zero would run every frame for ever; the smallest period is 0.00001 s.
    e.period = period < 0.0f ? -1.0 : std::max(0.00001, static_cast<double>(period));
    // The sequence number is the entry's identity. RunInvokes looks entries up by it, because
    // their places in the vector shift.
    e.seq = _nextInvokeSeq++;
    e.frame = Time::frameCount();
    _invokes.push_back(std::move(e));
}

// Marks without erasing, so a call may cancel others, or itself, while RunInvokes is working
// through the list. With all set the name is ignored.
void World::CancelInvokes(const Behaviour* owner, std::string_view name, bool all) {
    for (InvokeEntry& e : _invokes)
        if (e.owner == owner->id() && (all || *e.name == name)) e.cancelled = true;
}

bool World::IsInvoking(const Behaviour* owner, std::string_view name, bool any) const {
    for (const InvokeEntry& e : _invokes)
        if (!e.cancelled && e.owner == owner->id() && (any || *e.name == name)) return true;
    return false;
}

void World::RunInvokes() {
    const double now = Time::timeAsDouble();
    const int frame = Time::frameCount();
    // A call is due once its time has come, and never in the frame that scheduled it:
    // a delay of 0 means the next frame.
    std::vector<uint64_t>& due = _dueInvokes;
    due.clear();
    for (const InvokeEntry& e : _invokes)
        if (!e.cancelled && e.due <= now + kTimeTolerance && e.frame < frame) due.push_back(e.seq);
    if (!due.empty()) {
        // Sorted by due time, then by sequence, so calls due together run in the order they were
        // scheduled: (2.0, 5), (1.5, 7), (2.0, 3) run as 7, 3, 5.
        std::vector<std::pair<double, uint64_t>>& order = _invokeOrder;
        order.clear();
        for (const InvokeEntry& e : _invokes)
            if (std::find(due.begin(), due.end(), e.seq) != due.end()) order.emplace_back(e.due, e.seq);
        std::sort(order.begin(), order.end());
        for (auto [when, seq] : order) {
            // Looked up afresh for each call, since the calls before it may have added entries or
            // cancelled this one.
            auto it = std::find_if(_invokes.begin(), _invokes.end(),
                                   [seq = seq](const InvokeEntry& e) { return e.seq == seq; });
            if (it == _invokes.end() || it->cancelled) continue;
            auto* owner = static_cast<Behaviour*>(Resolve(it->owner));
            // Asked to die (the component or its object): the call goes with it at the end
            // of the frame and does not run before.
            if (!owner || owner->_destroyed || owner->_destroyRequested || owner->gameObject()->_destroyRequested) {
                it->cancelled = true;
                continue;
            }
            // The entry is brought up to date before the call, as the called method may schedule
            // another and move the vector's storage, leaving the iterator dangling. The name is
            // the owner's key and does not move with it.
            const std::string* name = it->name;
            if (it->period > 0.0) {
                // Counted from the due time, not from now, so a repeat does not drift. One that
                // falls behind catches up by one call a frame: due at 1.0 with period 0.5 and now
                // 2.2, it runs, is next due at 1.5 and runs again in the next frame.
                it->due += it->period;
                it->frame = frame;
            } else {
                // A single call is over before it runs, so IsInvoking no longer counts it and the
                // method may schedule itself again.
                it->cancelled = true;
            }
            SafeCall(owner, name->c_str(), [owner, name] { owner->CallRegistered(*name); });
        }
    }
    _invokes.erase(std::remove_if(_invokes.begin(), _invokes.end(),
                                  [this](const InvokeEntry& e) { return e.cancelled || !Resolve(e.owner); }),
                   _invokes.end());
}
