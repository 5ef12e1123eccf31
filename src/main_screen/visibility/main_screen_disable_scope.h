#pragma once

#include "runtime/tasks/task.h"

namespace TansyBrook {

class MainScreen;
class WindowManager;

/// Deactivates the main screen's node, as soon as one is open, until it is disposed.
class MainScreenDisableScope final : public virtual Object {
public:
    explicit MainScreenDisableScope(Weak<WindowManager> windowManager) : _windowManager(std::move(windowManager)) {}

    void Dispose() override;

private:
    void Setup() override { DisableWhenOpen(); }
    Task<> DisableWhenOpen();

    Weak<WindowManager> _windowManager;
    Weak<MainScreen> _disabled;
    bool _isDisposed = false;
};

} // namespace TansyBrook
