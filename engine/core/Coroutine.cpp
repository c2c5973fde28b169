/*
 * Records what a suspended routine waits for and supplies the memory for routine frames. Each
 * await_suspend overwrites the WaitRequest in the routine's promise, with a deadline, child or
 * predicate where the kind needs one. The promise's operator new and delete share a pool of free
 * lists, one per size class, guarded by a mutex.
 */
#include "engine/core/Coroutine.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FRAME_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FRAME_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FRAME_POISON(p, n) ((void)(p), (void)(n))
#define FRAME_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

#include "engine/time/Time.h"

namespace engine::detail {
int CurrentFrame() {
    return Time::frameCount();
}
}  // namespace engine::detail

namespace {
// Ended routines' frames, by size rounded up to kFrameGrain, each list threaded through
// the blocks themselves. They are kept for the process's life (the peak of routines
// alive at once), so they stay reachable.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kPooledClasses = 64;  // frames up to 4 KiB
struct FreeBlock {
    FreeBlock* next;
};
struct FramePool {
    std::mutex lock;
    std::array<FreeBlock*, kPooledClasses> free{};
};
FramePool& Frames() {
    static FramePool pool;
    return pool;
}
// Rounds up: 64 bytes give class 1, 65 give class 2, and 200 give class 4, a block of 256 bytes.
std::size_t ClassOf(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain;
}
void SetWait(Coroutine::Handle h, WaitRequest::Kind kind, double until = 0.0) {
    WaitRequest& w = h.promise().wait;
    // Clears the child, predicate and deadline of the previous wait.
    w = {};
    w.kind = kind;
    w.until = until;
    w.frameSet = Time::frameCount();
}
}  // namespace

void Coroutine::await_suspend(Handle parent) noexcept {
    // Must come before the child is stored, since it resets the whole request.
    SetWait(parent, WaitRequest::Kind::Child);
    parent.promise().wait.child = Release();
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const noexcept {
    // The deadline is absolute: 2.5 seconds awaited at time 10 end at 12.5.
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
    // Set after SetWait, which would wipe it.
    h.promise().wait.predicate = predicate;
}

void WaitWhile::await_suspend(Coroutine::Handle h) const noexcept {
    SetWait(h, WaitRequest::Kind::While);
    h.promise().wait.predicate = predicate;
}

void* Coroutine::promise_type::operator new(std::size_t size) {
    std::size_t c = ClassOf(size);
    // The lists cover classes up to 63, or 63 * 64 = 4032 bytes; larger frames go to the global
    // heap, and operator delete makes the same test to match.
    if (c >= kPooledClasses) return ::operator new(size);
    FramePool& pool = Frames();
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        if (FreeBlock* b = pool.free[c]) {
            pool.free[c] = b->next;
            // The whole block must be opened again before the new frame is built in it.
            FRAME_UNPOISON(b, c * kFrameGrain);
            return b;
        }
    }
    // Allocates the full class size, not just size, so the block can later serve any frame of its
    // class.
    return ::operator new(c* kFrameGrain);
}

void Coroutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    std::size_t c = ClassOf(size);
    if (c >= kPooledClasses) {
        ::operator delete(frame);
        return;
    }
    FramePool& pool = Frames();
    // Held to the end of the function, so no other thread can take the block before it is
    // poisoned.
    std::lock_guard<std::mutex> hold(pool.lock);
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = pool.free[c];
    pool.free[c] = b;
    // A routine's frame touched after it ended is still caught by the sanitizer.
    FRAME_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), c * kFrameGrain - sizeof(FreeBlock));
}
