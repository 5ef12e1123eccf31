/*
 * A release becomes a tap unless several touches are counted or the pointer was dragging; a count
 * of 0 passes too.
 */
#include "rooms/views/tap_detector.h"

#include "engine/input/input.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TapDetector, Component) {}

void TapDetector::OnPointerUp(const Ref<PointerEventData>& event) {
    if (Input::TouchCount() > 1 || event->Dragging)
        return;
    OnTap.Raise(this);
}

} // namespace TansyBrook
