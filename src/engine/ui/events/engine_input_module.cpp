/*
 * Turns the touches and the wheel of a frame into handler calls on scene objects. Each finger has
 * one PointerEventData in _pointers from its start until it lifts, and that object carries the
 * press target, the drag target, the hovered chain and the flags from frame to frame. ProcessTouch
 * refreshes it and casts a ray, then either releases it or updates the hover and goes on to Press
 * or Drag. CancelPointers ends fingers through the same Release, while the wheel uses a new event
 * each time.
 */
#include "engine/ui/events/engine_input_module.h"

#include "engine/input/input.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "runtime/tasks/time.h"

namespace Engine {
namespace {

using namespace Dispatch;

/// Sends exits and enters so that the finger is over `node` and its ancestors only.
void Hover(const Ref<PointerEventData>& event, Ref<SceneObject> node) {
    std::vector<Weak<SceneObject>> now;
    for (; node; node = node->Parent())
        now.emplace_back(node);
    // The new chain is stored before any handler runs, and only the differences are sent, exits
    // first. When a finger slides between two buttons of one panel, the first gets an exit and the
    // second an enter, but the panel hears nothing.
    const std::vector<Weak<SceneObject>> before = std::exchange(event->Hovered, now);
    for (const Weak<SceneObject>& left : before) {
        if (std::ranges::find(now, left) == now.end())
            Send(left, &IPointerExitHandler::OnPointerExit, event);
    }
    for (const Weak<SceneObject>& entered : now) {
        if (std::ranges::find(before, entered) == before.end())
            Send(entered, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

// Climbs from the drag target to the first object whose drag handlers all want the drag. If there
// is none, the target stays as it was. A new taker is sent OnPotentialDrag here because the press
// sent it to the former target.
void HandOverUnwantedDrag(const Ref<PointerEventData>& event) {
    const auto wantsIt = [&](const Ref<IDragHandler>& handler) { return handler->WantsDrag(*event); };
    Ref<SceneObject> taker = event->PointerDrag;
    while (taker && !std::ranges::all_of(taker->GetComponents<IDragHandler>(), wantsIt))
        taker = FindHandler<IDragHandler>(taker->Parent());
    if (taker && event->PointerDrag != taker) {
        event->PointerDrag = taker;
        Send(taker, &IPotentialDragHandler::OnPotentialDrag, event);
    }
}

// The order matters to handlers: up, then click or drop, then the end of the drag, then the exits.
// PointerDrag is cleared only after OnDrop and OnEndDrag, so both can still read what was dragged.
void Release(const Ref<PointerEventData>& event, bool isCancelled) {
    const Ref<SceneObject> under = event->CurrentRaycast.Node;
    Send(event->PointerPress, &IPointerUpHandler::OnPointerUp, event);
    if (!isCancelled) {
        // A click needs the nearest click handler under the lifted finger to be the very object
        // that took the press, so sliding off a button before lifting gives none.
        if (event->EligibleForClick && event->PointerPress &&
            event->PointerPress == FindHandler<IPointerClickHandler>(under))
            Send(event->PointerPress, &IPointerClickHandler::OnPointerClick, event);
        else if (event->Dragging)
            Bubble(under, &IDropHandler::OnDrop, event);
    }
    event->EligibleForClick = false;
    event->PointerPress = nullptr;
    if (event->Dragging)
        Send(event->PointerDrag, &IEndDragHandler::OnEndDrag, event);
    event->Dragging = false;
    event->PointerDrag = nullptr;
    Hover(event, nullptr);
}

} // namespace

void EngineInputModule::Process() {
    for (const Touch& touch : Input::Touches())
        ProcessTouch(touch);
    ProcessWheel();
}

void EngineInputModule::CancelPointers() {
    // The map is emptied before handlers run, so one that cancels again finds nothing left to
    // release and cannot change the map during the loop.
    for (const auto& [id, event] : std::exchange(_pointers, {}))
        Release(event, true);
}

void EngineInputModule::ProcessTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began)
        _pointers[touch.FingerId] = New<PointerEventData>(touch.Position);
    // A finger that went down while the event system was off stays unknown.
    if (!_pointers.contains(touch.FingerId))
        return;
    const Ref<PointerEventData> event = _pointers[touch.FingerId];
    event->Used = false;
    event->PointerId = touch.FingerId;
    event->ClickCount = touch.TapCount;
    event->Position = touch.Position;
    event->Delta = touch.Delta;
    event->CurrentRaycast = _events->Raycast(touch.Position);

    if (touch.IsLifted()) {
        // Erased first, so that a handler that calls CancelPointers does not release this event a
        // second time. The local reference keeps the event alive.
        _pointers.erase(touch.FingerId);
        Release(event, touch.Phase == TouchPhase::Cancelled || !_events->Enabled());
        return;
    }
    Hover(event, event->CurrentRaycast.Node);
    if (touch.Phase == TouchPhase::Began)
        Press(event);
    else
        Drag(event);
}

void EngineInputModule::ProcessWheel() {
    if (Input::Wheel() == Vector2(0))
        return;
    const auto event = New<PointerEventData>(Input::PointerPosition());
    event->ScrollDelta = Input::Wheel();
    event->CurrentRaycast = _events->Raycast(event->Position);
    Bubble(event->CurrentRaycast.Node, &IScrollHandler::OnScroll, event);
}

void EngineInputModule::Press(const Ref<PointerEventData>& event) {
    const Ref<SceneObject> under = event->CurrentRaycast.Node;
    event->EligibleForClick = true;
    event->PressRaycast = event->CurrentRaycast;
    event->ClickTime = Time::UnscaledNow();
    // Cleared before OnPointerDown is sent, so a handler may select its object there and keep the
    // selection. A press on a child without a select handler of its own keeps a selected ancestor.
    if (_events->Selected() != FindHandler<ISelectHandler>(under))
        _events->SetSelected(nullptr);

    const Ref<SceneObject> pressed = Bubble(under, &IPointerDownHandler::OnPointerDown, event);
    // Without a down handler the click handler takes the press, as Release compares against
    // PointerPress.
    event->PointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(under);
    event->PointerDrag = FindHandler<IDragHandler>(under);
    Send(event->PointerDrag, &IPotentialDragHandler::OnPotentialDrag, event);
}

void EngineInputModule::Drag(const Ref<PointerEventData>& event) {
    if (event->Delta == Vector2(0) || !event->PointerDrag)
        return;
    if (!event->Dragging) {
        // With a threshold of 10, a finger that went from (100, 100) to (106, 108) has moved
        // exactly 10 pixels and starts to drag.
        if (event->UseDragThreshold && glm::distance(event->PressPosition, event->Position) < _events->DragThreshold())
            return;
        HandOverUnwantedDrag(event);
        Send(event->PointerDrag, &IBeginDragHandler::OnBeginDrag, event);
        event->Dragging = true;
    }
    // A drag that belongs to another object ends the press without a click, as when a list is
    // scrolled by a finger that went down on a button in it.
    if (event->PointerPress != event->PointerDrag) {
        Send(event->PointerPress, &IPointerUpHandler::OnPointerUp, event);
        event->EligibleForClick = false;
        event->PointerPress = nullptr;
    }
    // Holds back only the moves; the begin and the end of the drag are sent regardless.
    if (DeliversDrags())
        Send(event->PointerDrag, &IDragHandler::OnDrag, event);
}

} // namespace Engine
