#pragma once

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IApplicationEventProvider;

/// Holds game time still while more pauses have been requested than released.
class ITimeScalePause : public virtual Object {
public:
    void Initialize() { SetEnabled(true); }
    /// While enabled, losing the focus counts as a request. Disabling ends no pause.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void RequestPause(bool pause) = 0;
    /// True while losing the focus holds game time still; raised when that changes.
    virtual bool IsPausedByFocus() const = 0;
    Event<bool> PausedByFocusChanged;
};

class TimeScalePause final : public ITimeScalePause {
public:
    void SetEnabled(bool enabled) override;
    void RequestPause(bool pause) override;
    bool IsPausedByFocus() const override { return _isPausedByFocus; }
    void Dispose() override { SetEnabled(false); }

private:
    void OnApplicationFocused(bool isFocused);

    Inject<IApplicationEventProvider> _applicationEvents;
    bool _isEnabled = false;
    bool _isPausedByFocus = false;
    bool _isTimePaused = false;
    int _pauseRequests = 0;
    float _backupTimeScale = 1;
};

} // namespace TansyBrook
