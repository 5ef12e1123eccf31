#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Plays the entrance and the exit of a list's element.
class AnimatedItem : public Component {
public:
    virtual void Show() = 0;
    /// Plays the exit and then destroys the node; at once when the component is not running.
    Task<> Dismiss();

private:
    virtual Task<> PlayExit() = 0;
};

} // namespace TansyBrook
