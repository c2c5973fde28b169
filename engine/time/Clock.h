#pragma once
// The engine's source of real time. Tests and headless runs use a VirtualClock that
// only moves when told to; the window uses the steady system clock.

#include <atomic>
#include <chrono>

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since some fixed origin; never goes backwards. Safe to call from any thread.
    virtual double Now() const = 0;
};

class VirtualClock final : public IClock {
public:
    double Now() const override { return _now.load(); }
    void Advance(double seconds) { _now.store(_now.load() + (seconds > 0 ? seconds : 0)); }
    void Set(double seconds) { _now.store(seconds); }

private:
    std::atomic<double> _now{0.0};
};

class SteadyClock final : public IClock {
public:
    SteadyClock() : _origin(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin;
};
