#pragma once

#include "binding/context.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;

/// The Mall's button on the main screen.
class MallWidget final : public Context {
    DESCRIBED(MallWidget);

public:
    /// A press while the window is still being made does nothing.
    Task<> OnClick();
    bool IsBusy() const { return _isBusy; }

private:
    Inject<IWindowsService> _windows;
    bool _isBusy = false;
};

} // namespace TansyBrook
