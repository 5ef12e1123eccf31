#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;

/// Sends a player who is short of stars to the library.
class NoStarsDialog final : public Window {
public:
    NoStarsDialog() : Window("UI/NoStarsDialog/NoStarsDialog") {}

    void OnStartGameButtonClick();
    void OnCloseButtonClick() { Destroy(); }

private:
    Inject<CommandExecutor> _commands;
};

} // namespace TansyBrook
