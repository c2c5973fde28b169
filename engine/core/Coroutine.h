#pragma once
// Timed routines as C++20 coroutines.
//
//   Coroutine Blink() {
//       while (true) {
//           co_await WaitForSeconds(0.5f);   // scaled time
//           co_yield nullptr;                // next frame
//           co_await OtherRoutine();         // runs to its end first
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. Its waits resume in the frame phase
// the wait belongs to: timed, frame and predicate waits after Update, fixed-update waits
// after each physics step, end-of-frame waits after rendering. A routine belongs to the
// behaviour that started it and stops when that behaviour's object is deactivated or
// destroyed.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

class Coroutine;

namespace engine::detail {
int CurrentFrame();
}

struct WaitRequest {
    enum class Kind { None, NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Child };
    Kind kind = Kind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::coroutine_handle<> child;  // owned by the scheduler once handed over
    int frameSet = 0;
};

class Coroutine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        // A routine's frame comes from blocks kept for reuse, so starting a routine while
        // a level runs allocates nothing once one of its size has ended before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // co_yield nullptr (or any value): wait for the next frame.
        template <class T>
        std::suspend_always yield_value(T&&) {
            wait = {};
            wait.kind = WaitRequest::Kind::NextFrame;
            wait.frameSet = engine::detail::CurrentFrame();
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _h(h) {}
    Coroutine(Coroutine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (_h) _h.destroy();
    }

    bool valid() const { return static_cast<bool>(_h); }
    Handle Release() { return std::exchange(_h, {}); }

    // Awaiting a routine from another runs it inline until it ends.
    bool await_ready() const noexcept { return !_h; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _h;
};

// Waits. Each is reusable: keep one in a field and await it many times.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after the one it was awaited in) at which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after the one it was awaited in) at which the predicate fails.
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine; null when the routine could not start.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};
