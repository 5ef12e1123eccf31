#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

/// Takes all input while it is active. Show it for the length of a wait, then destroy it.
class LockScreen final : public Window {
public:
    LockScreen() : Window("UI/LockScreen/LockScreen") {}

    bool PreventFromAutoCloseOnSystemReturn() const override { return true; }
};

} // namespace TansyBrook
