/*
 * Sets how far a pointer must travel to count as a drag when a component starts, either scaled to
 * the screen's density or as a fixed number.
 */
#include "ui/input/drag_threshold.h"

#include "engine/host/screen.h"
#include "engine/ui/events/event_system.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(DragThresholdUtility, Component) {
    FIELD(ThresholdDivider);
}

DESCRIBE(ChangeDragThresholdUtility, Component) {
    FIELD(Threshold);
}

Ref<DragThresholdUtility> DragThresholdUtility::Instance() {
    return GameLocal<Weak<DragThresholdUtility>>();
}

// The divider is the argument, else the instance's, else 160. Ten pixels at 320 dpi and a divider
// of 160 become 20; at 96 dpi the result is 6, so ten stays.
void DragThresholdUtility::Set(int pixels, std::optional<float> divider) {
    const float density = divider.value_or(Instance() ? Instance()->ThresholdDivider : DefaultDivider);
    EventSystem::Current().SetDragThreshold(std::max(pixels, SaturatingCast<int>(Screen::Dpi() * pixels / density)));
}

void DragThresholdUtility::OnStart() {
    // Registered first, so that Set finds this component's divider.
    GameLocal<Weak<DragThresholdUtility>>() = this;
    Set(EventSystem::Current().DragThreshold());
}

void ChangeDragThresholdUtility::OnStart() {
    EventSystem::Current().SetDragThreshold(Threshold);
}

} // namespace TansyBrook
