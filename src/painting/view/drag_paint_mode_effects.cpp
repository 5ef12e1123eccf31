/*
 * Keeps one ring under the painting finger for as long as the controller's paint mode is Dragging.
 * A change of mode starts or ends the display, and the pointer actions that the controller passes
 * on move the ring in between. Each access goes through Circle(), which fetches the ring and fits
 * it to the current zoom. Initialize has to come first, since the handlers use the placement,
 * controller and palette it stores.
 */
#include "painting/view/drag_paint_mode_effects.h"

#include "camera/effects/effects_service.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "painting/effects/drag_touch_circle_effect.h"
#include "painting/screen/color_palette.h"
#include "painting/view/image_placement.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {

DESCRIBE(DragPaintModeEffectsController, Component) {}

void DragPaintModeEffectsController::Initialize(const Ref<IImagePlacement>& placement,
                                                const Ref<PixelImageController>& controller,
                                                const Ref<IPalette<ColorItem>>& palette) {
    _placement = placement;
    _controller = controller;
    _palette = palette;
    palette->OnColorSwitched.Subscribe(this, &DragPaintModeEffectsController::OnColorSwitched);
    controller->AddAnyActionListener(this);
    controller->PaintModeProperty->OnChange.Subscribe(this, &DragPaintModeEffectsController::OnPaintModeChanged);
}

void DragPaintModeEffectsController::OnDestroy() {
    if (_controller)
        _controller->RemoveAnyActionListener(this);
}

void DragPaintModeEffectsController::OnPaintModeChanged() {
    const bool isDragging = _controller->PaintMode() == PaintMode::Dragging;
    // Only a step into or out of Dragging gets past here; a change between two other modes, such
    // as Click to Pending, leaves the flag false and returns.
    if (std::exchange(_isDragStarted, isDragging) == isDragging)
        return;
    if (isDragging)
        StartDrag();
    else
        EndDrag();
}

void DragPaintModeEffectsController::StartDrag() {
    // Plays even when no colour is selected, in which case no ring is shown.
    _haptics->Play(HapticPresetKey::DragPaintingStarted);
    const Ref<ColorItem> selected = _palette->SelectedItem();
    if (!selected)
        return;
    DragTouchCircleEffect& circle = *Circle();
    circle.SetColor(selected->Color()).SetPosition(ScreenToWorld(Input::PointerPosition()));
    if (DragTouchCircleEffect::Configuration::IsTemporary())
        circle.ShowTemporary();
    else
        circle.Show();
}

void DragPaintModeEffectsController::EndDrag() {
    if (!DragTouchCircleEffect::Configuration::IsTemporary())
        Circle()->Hide();
    _targetPointer.reset();
}

void DragPaintModeEffectsController::OnColorSwitched(std::optional<Color> color, bool) {
    if (_isDragStarted)
        Circle()->ChangeColor(color);
}

void DragPaintModeEffectsController::Update() {
    // Called for its side effect: it sets the scale again, so the ring keeps its size on screen
    // while the zoom changes.
    if (_isDragStarted)
        Circle();
}

PixelImageController::AnyActionEventData
DragPaintModeEffectsController::HandleAnyAction(const Ref<PointerEventData>& event) {
    // The first pointer to act claims the ring, because an empty target falls back to the event's
    // own id. Other fingers are then ignored until EndDrag clears it.
    if (_isDragStarted && _targetPointer.value_or(event->PointerId) == event->PointerId) {
        _targetPointer = event->PointerId;
        Circle()->SetPosition(ScreenToWorld(event->Position));
    }
    return {};
}

Ref<DragTouchCircleEffect> DragPaintModeEffectsController::Circle() {
    const Ref<DragTouchCircleEffect> circle = _effects->Get<DragTouchCircleEffect>("DragTouchCircleEffect");
    circle->SetParent(_placement->ContentRoot()).SetScale(_placement->CameraDistance() / GetScaleCoefficient());
    return circle;
}

Vector3 DragPaintModeEffectsController::ScreenToWorld(Vector2 screenPoint) const {
    return {Vector2(_placement->Camera()->ScreenToWorldPoint({screenPoint, 0})), 0};
}

/// A fingertip covers less of a tablet than of a phone.
float DragPaintModeEffectsController::GetScaleCoefficient() const {
    const float diagonalInches = glm::length(Vector2(Screen::Size())) / Screen::Dpi();
    // A larger divisor makes a smaller ring: at distance 10 the scale is 2 with 5, but 1.25 with
    // 8. The aspect test keeps long phones out: 2400 by 1080 at 400 dpi measures about 6.6 inches,
    // yet its aspect of 2.2 still gives 5.
    return _placement->Camera()->Aspect() < 2 && diagonalInches > 6.5f ? 8 : 5;
}

} // namespace TansyBrook
