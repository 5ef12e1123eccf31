#pragma once

#include "binding/context.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;
class WindowManager;

/// The Mall's button on the main screen.
class MallWidget final : public Context {
    DESCRIBED(MallWidget);

public:
    /// A press while the window is still being made, or open, does nothing.
    Task<> OnClick();
    bool IsBusy() const { return _isBusy; }

private:
    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    bool _isBusy = false;
};

} // namespace TansyBrook
