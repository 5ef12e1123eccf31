#pragma once

#include "runtime/types/inject.h"
#include "ui/input/input_service.h"

namespace TansyBrook {

class HistoryWindowManager;

/// Turns the back key into closing the top window of the history, if a tap on the background would close it too.
class BackButtonHandler final : public virtual Object {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool IsLocked() const { return _numLocks > 0; }
    /// Locks are counted; one unlock too many throws.
    void SetLocked(bool isLocked);

    KeyPressResult OnBackButtonPressed();
    void Dispose() override;

private:
    void Setup() override;

    Inject<HistoryWindowManager> _history;
    Inject<IInputService> _inputService;
    bool _isEnabled = true;
    int _numLocks = 0;
};

} // namespace TansyBrook
