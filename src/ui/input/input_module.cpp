/*
 * Turns two touches into pinch events on top of the engine's own input handling. The base module
 * runs first, then the first two touches are compared with where they were a frame ago. Movement
 * and zooming each start at a threshold and then stay on until the gesture ends. The event goes to
 * the object under the pinch and bubbles up from there.
 */
#include "ui/input/input_module.h"

#include <fmt/format.h>

#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"

namespace TansyBrook {
namespace {

/// The change of the fingers' distance ratio that starts zooming.
constexpr float ZoomThreshold = 0.01f;

// Takes the angle from the cross and dot products: (1, 0) to (0, 1) gives 90. A zero vector gives
// 0, which covers fingers that coincided.
float SignedAngle(Vector2 from, Vector2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

std::string PinchEventData::ToString() const {
    return fmt::format("{{Position=({:.2f}, {:.2f}), DeltaPosition=({:.2f}, {:.2f}), DeltaZoom={}, DeltaAngle={}}}",
                       Position.x, Position.y, DeltaPosition.x, DeltaPosition.y, DeltaZoom, DeltaAngle);
}

void InputModule::Setup() {
    _events->SetModule(this);
}

void InputModule::Process() {
    EngineInputModule::Process();
    if (GetTouchCount() > 1)
        ProcessPinch(Input::Touches()[0], Input::Touches()[1]);
}

void InputModule::ProcessPinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.Phase == phase || second.Phase == phase; };
    const Vector2 span = second.Position - first.Position;
    // Last frame's span, rebuilt from the deltas. Fingers at (0, 0) and (110, 0), the second
    // having moved by (10, 0), give (100, 0): a ratio of 1.1 and, once zooming, a DeltaZoom of
    // -10.
    const Vector2 spanBefore = span - (second.Delta - first.Delta);
    const bool coincided = spanBefore == Vector2(0);
    if (coincided && !ProcessStationaryTouches)
        return;
    const Vector2 centre = (first.Position + second.Position) * 0.5f;
    // Coinciding fingers had a span of zero, which cannot be divided by.
    const float ratio = coincided ? 1 : glm::length(span) / glm::length(spanBefore);

    if (either(TouchPhase::Began)) {
        _pressPosition = centre;
        _pressScale = ratio;
    }
    if (first.IsLifted() || second.IsLifted() || (!ProcessStationaryTouches && either(TouchPhase::Stationary)))
        _moving = _zooming = false;
    _moving |= glm::distance(_pressPosition, centre) >= _events->DragThreshold();
    _zooming |= std::abs(_pressScale - ratio) >= ZoomThreshold;
    if (!_moving && !_zooming)
        return;

    const auto event = New<PinchEventData>();
    // Until movement starts the event stays at the press position, so zooming alone does not shift
    // the raycast.
    event->Position = _moving ? centre : _pressPosition;
    event->DeltaPosition = _moving ? (first.Delta + second.Delta) * 0.5f : Vector2(0);
    event->DeltaZoom = _zooming ? glm::length(spanBefore) - glm::length(span) : 0;
    event->Scale = _zooming ? ratio : _pressScale;
    event->DeltaAngle = SignedAngle(spanBefore, span);
    event->Touches = Input::Touches();
    Dispatch::Bubble(_events->Raycast(event->Position).Node, &IPinchEventHandler::OnPinch, event);
}

} // namespace TansyBrook
