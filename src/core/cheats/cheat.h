#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// One command of the testers' menu. A feature keeps its commands in its own folder and adds them to the menu's list
/// under their slot (core/cheats/cheat_list.h); the menu groups them by their tags. A command is made anew each time
/// the menu opens, through the container, with the arguments of its entry; its services are injected.
class ICheat : public virtual Object {
public:
    /// The button's caption. It may follow the game's state, so that a switch names what it will do next; the menu
    /// reads it when it makes the button.
    virtual std::string Name() const = 0;
    /// The name of the button's icon; none by default.
    virtual std::string Icon() const { return {}; }
    /// The categories it shows in, in order.
    virtual const std::vector<std::string>& Tags() const = 0;
    /// Shown locked in its category, when what it needs is not there; a filter's result shows it open. The lock is
    /// for the eye only: a tap runs Execute whatever it says, so what a locked command does then is its own to decide.
    virtual bool IsLocked() const { return false; }
    /// May close the menu (CheatWindow::Close), refresh it (CheatWindow::Refresh) or open other windows; the command
    /// object outlives the window and the button that ran it.
    virtual void Execute() = 0;
};

} // namespace TansyBrook
