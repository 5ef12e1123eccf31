#pragma once

#include "runtime/types/inject.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;

/// Tells the player that the feed has run out, and leads to the offer of a set of pictures.
class NoPaintingsWindow final : public Window {
public:
    /// Where the offer of a set is opened from, for its analytics; the feed's own button says the same.
    static constexpr char OpenContext[] = "levels_feed";

    NoPaintingsWindow() : Window("UI/LevelsFeedWindow/NoPaintingsWindow") {}

    void OnGetPicturesButtonClick();
    void OnCloseButtonClick() { Destroy(); }

private:
    Inject<CommandExecutor> _commands;
};

} // namespace TansyBrook
