#include "cheats/auto_paint_test.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "painting/surface/drawable.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AutoPaintTest, Component) {
    FIELD(Delay);
    COMMAND(Test);
}

void AutoPaintTest::Test() {
    Run();
}

Task<> AutoPaintTest::Run() {
    const Ref<IDrawable> drawable = Node()->GetComponentInChildren<IDrawable>();
    if (!drawable)
        co_return;
    // From the first cell, id 0, so that the picture can be finished.
    int fragment = -1;
    try {
        while (!drawable->IsFinished()) {
            bool painted = false;
            while (!painted && !drawable->IsFinished())
                painted = drawable->Paint(++fragment, false, true, {PaintContext::SourceType::Test}, std::nullopt);
            co_await Engine::Delay(static_cast<double>(Delay));
        }
    } catch (const std::out_of_range&) {
        // Past the last cell.
    }
}

} // namespace TansyBrook
