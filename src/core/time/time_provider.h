#pragma once

#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

/// The game clock, in Unix seconds. It counts from the network time of the last SyncTime on the device's boot clock,
/// so the player cannot move it. Before the first SyncTime it shows the seconds since the device started.
class ITimeProvider : public virtual Object {
public:
    /// Seconds that a developer added to the clock. The shift is stored, and comes back with SyncTime.
    virtual int TimeShift() const = 0;
    virtual void SetTimeShift(int seconds) = 0;
    virtual void SyncTime(int utcServerTime) = 0;
    virtual bool IsSynchronized() const = 0;
    virtual int GetUtcTime() const = 0;
    DateTime GetUtcDateTime() const { return DateTime::FromUnixSeconds(GetUtcTime()); }
};

class TimeProvider final : public ITimeProvider {
public:
    int TimeShift() const override { return _timeShift; }
    void SetTimeShift(int seconds) override;
    void SyncTime(int utcServerTime) override;
    bool IsSynchronized() const override { return _syncServerTime != 0; }
    int GetUtcTime() const override;

private:
    LazyInject<StoredSettings> _settings;
    int _syncServerTime = 0;
    int _syncLocalTime = 0;
    int _timeShift = 0;
};

namespace MonotonicTime {

/// Whole seconds since the device started, sleep included.
int GetTime();

} // namespace MonotonicTime
} // namespace TansyBrook
