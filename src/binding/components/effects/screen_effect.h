#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// A one-shot effect on an element of a screen, which code starts and waits for.
class ScreenEffect : public Component {
public:
    /// Ends when the effect is over; an error is logged instead of failing the task.
    virtual Task<> PlayAsync() = 0;
};

} // namespace TansyBrook
