#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// One command of the testers' menu. A feature keeps its commands in its own folder; the menu, which comes after every
/// feature, lists them in a fixed order and groups them by their tags.
class ICheat : public virtual Object {
public:
    /// The button's caption. It may follow the game's state, so that a switch names what it will do next.
    virtual std::string Name() const = 0;
    /// The name of the button's icon; none by default.
    virtual std::string Icon() const { return {}; }
    /// The categories it shows in, in order.
    virtual const std::vector<std::string>& Tags() const = 0;
    /// Shown locked, when what it needs is not there.
    virtual bool IsLocked() const { return false; }
    virtual void Execute() = 0;
};

} // namespace TansyBrook
