#include "engine/core/Coroutine.h"

#include "engine/time/Time.h"

namespace engine::detail {
int CurrentFrame() {
    return Time::frameCount();
}
}  // namespace engine::detail

namespace {
void SetWait(Coroutine::Handle h, WaitRequest::Kind kind, double until = 0.0) {
    WaitRequest& w = h.promise().wait;
    w = {};
    w.kind = kind;
    w.until = until;
    w.frameSet = Time::frameCount();
}
}  // namespace

void Coroutine::await_suspend(Handle parent) noexcept {
    SetWait(parent, WaitRequest::Kind::Child);
    parent.promise().wait.child = Release();
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::Seconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::Realtime, Time::realtimeSinceStartupAsDouble() + seconds);
}

void WaitForFixedUpdate::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::FixedUpdate);
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::EndOfFrame);
}

void NextFrame::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::NextFrame);
}

void WaitUntil::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::Until);
    h.promise().wait.predicate = predicate;
}

void WaitWhile::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::While);
    h.promise().wait.predicate = predicate;
}
