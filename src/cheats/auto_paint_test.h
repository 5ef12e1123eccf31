#pragma once

#include "engine/scene/component.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Paints the picture below it cell by cell, in the order of the cells' ids, to watch a whole picture played. Nothing
/// calls it but a tester.
class AutoPaintTest final : public Component {
    DESCRIBED(AutoPaintTest);

public:
    /// Starts the painting; it ends when the picture is finished or the cells run out.
    void Test();

    /// Seconds of game time after each painted cell.
    float Delay = 0.01f;

private:
    Task<> Run();
};

} // namespace TansyBrook
