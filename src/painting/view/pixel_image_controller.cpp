/*
 * Turns pointer events on the picture into paint events or into camera movement, depending on the
 * paint mode. The mode starts as Click, a long tap switches it to Dragging where that is
 * available, and lifting the finger brings Click back. Clicks and drag steps are first shown to
 * the registered listeners, which can refuse the painting. Both ways of painting end in
 * SendPaintEvent, which finds the cell and does nothing under a lock, while drags that do not
 * paint bubble to the parent node.
 */
#include "painting/view/pixel_image_controller.h"

#include "defs/remote/remote_value_def.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "painting/surface/pixel_image_view.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"
#include "ui/input/drag_threshold.h"
#include "view/gestures.h"

namespace TansyBrook {
namespace {

constexpr int PanThreshold = 25;
constexpr int PaintThreshold = 1;
constexpr float DoubleTapSeconds = 0.15f;

// Shared by the controllers of a game: Initialize subscribes each one to Changed, so a new default
// also reaches detectors that already exist.
struct LongTapDefault {
    float Seconds = 0.12f;
    Event<float> Changed;
};

} // namespace

DESCRIBE_ENUM(PaintMode, None, Click, Dragging, All, Pending);

DESCRIBE(PixelImageController, Component) {
    PROPERTY(PaintModeProperty);
}

float PixelImageController::DefaultLongTapDuration() {
    return GameLocal<LongTapDefault>().Seconds;
}

void PixelImageController::SetDefaultLongTapDuration(float seconds) {
    LongTapDefault& shared = GameLocal<LongTapDefault>();
    shared.Seconds = seconds;
    shared.Changed.Raise(seconds);
}

float PixelImageController::LongTapDuration() {
    // Built anew on each call, so that it carries the default as it is now, including one set at
    // run time.
    return New<RemoteFloatDef>("CoreLongTapDuration", DefaultLongTapDuration())->Get();
}

void PixelImageController::Initialize(const Ref<PixelImageView>& image, const Ref<Engine::Camera>& targetCamera) {
    _image = image;
    _camera = targetCamera;
    _elements->RegisterElement(this);

    _longTap = Node()->AddComponent<LongTapDetector>();
    ResetLongTapDuration();
    _longTap->OnLongTap.Subscribe(this, [this] {
        if (IsAvailable(PaintMode::Dragging))
            SetPaintMode(PaintMode::Dragging);
    });
    GameLocal<LongTapDefault>().Changed.Subscribe(this, &PixelImageController::SetLongTapDuration);
    SetPaintMode(PaintMode::Click);

    const Ref<DoubleTapDetector> doubleTap = Node()->AddComponent<DoubleTapDetector>();
    doubleTap->TimeBetweenClicks = DoubleTapSeconds;
    doubleTap->OnDoubleTap.Subscribe(this,
                                     [this](const Ref<PointerEventData>& event) { OnDoubleClickEvent.Raise(event); });
}

void PixelImageController::OnDestroy() {
    _elements->UnregisterElement(this);
    // Left at the painting threshold, every tap on a list would become a drag.
    if (IsDragPainting())
        DragThresholdUtility::Set(PanThreshold);
}

void PixelImageController::SetLocked(bool locked) {
    // Locks are counted, so two locks take two unlocks. Locking also forgets the drags under way:
    // with one finger dragging, the count goes from 1 to 0, and the end that arrives later is held
    // at 0 instead of reaching -1.
    _locks += locked ? 1 : -1;
    if (locked)
        _drags = 0;
}

void PixelImageController::SetPaintMode(TansyBrook::PaintMode mode) {
    if (mode == PaintMode())
        return;
    // Set before the threshold is chosen, as that choice depends on the new mode. Painting takes
    // the small threshold so that a slight movement already counts as a drag; the larger one lets
    // a tap wobble without turning into a pan.
    PaintModeProperty->SetValue(mode);
    if (IsDragPainting())
        EventSystem::Current().SetDragThreshold(PaintThreshold);
    else
        DragThresholdUtility::Set(PanThreshold);
}

bool PixelImageController::IsAvailable(TansyBrook::PaintMode mode) const {
    // With All, which is 6, Dragging gives 6 & 4 = 4 and is available; None has no bits and never
    // is.
    return (static_cast<int>(_availableModes) & static_cast<int>(mode)) != 0;
}

void PixelImageController::SetLongTapDuration(float seconds) {
    _longTap->Duration = seconds;
}

void PixelImageController::AddAnyActionListener(const Ref<IAnyActionEventHandler>& handler) {
    if (std::find(_anyActionHandlers.begin(), _anyActionHandlers.end(), handler) == _anyActionHandlers.end())
        _anyActionHandlers.emplace_back(handler);
}

void PixelImageController::RemoveAnyActionListener(const Ref<IAnyActionEventHandler>& handler) {
    std::erase(_anyActionHandlers, handler);
}

/// Whether the action may paint.
bool PixelImageController::HandleAnyActionEvent(const Ref<PointerEventData>& event) {
    // Loops over a copy, so a handler may add or remove listeners while it is being called. The
    // first answer that interrupts decides, and later handlers do not hear of the event; without
    // one, painting is allowed.
    for (const Weak<IAnyActionEventHandler>& handler : std::vector(_anyActionHandlers)) {
        if (!handler)
            continue;
        if (const AnyActionEventData answer = handler->HandleAnyAction(event); answer.InterruptHandle)
            return answer.AllowPaintEvent;
    }
    return true;
}

void PixelImageController::OnPointerClick(const Ref<PointerEventData>& event) {
    // The listeners come first in the condition, so they hear of clicks that the other tests then
    // reject: the end of a drag, a touch with more fingers down, or a mode that is not available.
    if (HandleAnyActionEvent(event) && !event->Dragging && Input::TouchCount() <= 1 && IsAvailable(PaintMode::Click))
        SendPaintEvent(event);
}

void PixelImageController::OnPointerUp(const Ref<PointerEventData>& event) {
    OnPointerUpEvent.Raise(event);
    // Has to be asked before the mode goes back to Click below, or the end of drag painting would
    // not be reported.
    if (IsDragPainting())
        OnEndDragEvent.Raise(event);
    SetPaintMode(PaintMode::Click);
}

void PixelImageController::OnBeginDrag(const Ref<PointerEventData>& event) {
    const bool isAllowed = HandleAnyActionEvent(event);
    // Once the finger moves as a drag, holding it longer must not switch to painting.
    _longTap->Cancel();
    if (!IsDragPainting())
        Dispatch::Bubble(Node()->Parent(), &IBeginDragHandler::OnBeginDrag, event);
    else if (isAllowed && Input::TouchCount() > 1)
        SetPaintMode(PaintMode::Click);
    ++_drags;
    OnStartDragEvent.Raise(event);
}

void PixelImageController::OnDrag(const Ref<PointerEventData>& event) {
    // A step that a listener refuses goes to the parent too, even in Dragging mode.
    if (HandleAnyActionEvent(event) && IsDragPainting())
        SendPaintEvent(event);
    else
        Dispatch::Bubble(Node()->Parent(), &IDragHandler::OnDrag, event);
}

void PixelImageController::OnEndDrag(const Ref<PointerEventData>& event) {
    // A lock has already forgotten the drags that were under way.
    _drags = std::max(_drags - 1, 0);
    // With several fingers down only the last one to end its drag gets further: from 2 the count
    // drops to 1 and the mode stays.
    if (_drags > 0)
        return;
    if (!IsDragPainting())
        Dispatch::Bubble(Node()->Parent(), &IEndDragHandler::OnEndDrag, event);
    SetPaintMode(PaintMode::Click);
}

void PixelImageController::SendPaintEvent(const Ref<PointerEventData>& event) {
    if (IsLocked())
        return;
    const Vector2 point = ScreenToWorld(event->Position);
    const Vector2Int position = WorldToCell(point);
    // Raised before the cell is looked up, so it also reports positions outside the picture.
    OnPrePaintWorldPosEvent.Raise(point, position);
    event->CurrentRaycast.WorldPosition = {point, 0};

    const Ref<Pixel> pixel = _image->GetPixel(position);
    if (!pixel) {
        // A touch that hits no cell still raises the event, with an empty list of ids, whereas a
        // locked cell raises nothing.
        OnPaintEvent.Raise({}, event);
    } else if (!pixel->IsLocked()) {
        // Listeners hear of the cell before its own Click runs.
        OnPaintEvent.Raise(std::array{pixel->Id}, event);
        pixel->Click();
    }
}

Vector2 PixelImageController::ScreenToWorld(Vector2 screenPoint) const {
    return _camera->ScreenToWorldPoint({screenPoint, 0});
}

/// Rounds towards zero, so a finger that strays just past the left or the bottom still paints the border.
Vector2Int PixelImageController::WorldToCell(Vector2 worldPoint) const {
    // The picture is centred on the origin, so half its size moves the lower left corner to cell
    // 0. In a picture 10 cells wide, x = 0.3 becomes 5.3 and cell 5, and x = -5.6 becomes -0.6 and
    // cell 0.
    return worldPoint + Vector2(_image->Size()) * 0.5f;
}

PixelImageController::VisiblePixelsBounds PixelImageController::GetVisiblePixelsBounds() const {
    const auto cellAt = [this](float share) { return WorldToCell(ScreenToWorld(Vector2(Screen::Size()) * share)); };
    // Gives the cell in the middle of the screen, clamped to the picture, and the span from the
    // lower left to the upper right corner. The span is not clamped, so zoomed far out it exceeds
    // the picture's size.
    return {glm::clamp(cellAt(0.5f), Vector2Int(0), _image->Size()), cellAt(1) - cellAt(0)};
}

} // namespace TansyBrook
