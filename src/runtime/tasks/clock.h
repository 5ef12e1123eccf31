#pragma once

#include <atomic>

namespace Engine {

/// Where all time comes from. It may be read from any thread, so the local servers share the game's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the device started.
    virtual double MonotonicSeconds() const = 0;
    /// The device's wall clock, in seconds since 1970 UTC.
    virtual double UnixSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    double UnixSeconds() const override;
};

/// A clock that moves only when told to.
class SteppedClock final : public Clock {
public:
    /// 2025-01-01 12:00:00 UTC.
    static constexpr double DefaultStart = 1735732800;

    explicit SteppedClock(double unixSeconds = DefaultStart) : _start(unixSeconds) {}

    void Advance(double seconds) { _elapsed += seconds; }
    double MonotonicSeconds() const override { return UptimeAtStart + _elapsed; }
    double UnixSeconds() const override { return _start + _elapsed; }

private:
    static constexpr double UptimeAtStart = 1000;

    double _start;
    std::atomic<double> _elapsed = 0;
};

} // namespace Engine
