#pragma once

#include "engine/ui/controls/scroll_rect.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// A scroll view that is not flung by a finger that came to rest before it lifted.
class AdvancedScrollRect : public ScrollRect {
    void Update() override;
};

/// Shows the left end of a content that has a centred pivot, once the layout has sized it.
class ScrolRectPositionAtStart : public Component {
    void OnStart() override { MoveToStart(); }
    Task<> MoveToStart();
};

} // namespace TansyBrook
