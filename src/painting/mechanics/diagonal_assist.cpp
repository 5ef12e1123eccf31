/*
 * Locks neighbouring cells while a drag paints along a diagonal. The start of a drag decides
 * whether locking is allowed, each paint event adds locks, and lifting the finger or a reset
 * releases them through _lockedPixels.
 */
#include "painting/mechanics/diagonal_assist.h"

#include "model/painting/core_mechanics_data.h"
#include "painting/screen/pixel_screen.h"
#include "painting/screen/toolbar.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DiagonalAssistCoreMechanicDef, CoreMechanicDef) {
    FIELD(IsActive);
}

Ref<ICoreMechanic> DiagonalAssistCoreMechanicDef::ResolveController(Container& container) const {
    return container.Resolve<DiagonalAssistController>();
}

void DiagonalAssistController::OnInitialize() {
    // Without these subscriptions _allowLock stays false and nothing is ever locked.
    if (!IsAvailable() || !Data()->Def.As<DiagonalAssistCoreMechanicDef>()->IsActive)
        return;
    PixelImageController& input = *Screen()->Controller();
    input.OnStartDragEvent.Subscribe(this, &DiagonalAssistController::OnStartDrag);
    input.OnPaintEvent.Subscribe(this, &DiagonalAssistController::OnPaintEvent);
    input.OnPointerUpEvent.Subscribe(this, &DiagonalAssistController::EndDrag);
}

void DiagonalAssistController::OnReset() {
    // A level can end in the middle of a drag, so the locks are released here as well.
    EndDrag();
    StopListening();
}

void DiagonalAssistController::OnStartDrag() {
    const Ref<BoosterItem> booster = Screen()->Toolbar()->SelectedBooster();
    // No booster, or any booster but the brush, allows locking.
    _allowLock = !booster || booster->Type != BoosterType::Brush;
}

void DiagonalAssistController::OnPaintEvent(std::span<const int> pixelsId, const Ref<PointerEventData>&) {
    if (!_allowLock)
        return;
    for (const int id : pixelsId)
        LockCornersOf(*Screen()->Image()->GetFragment(id));
}

// For a red cell at (5, 5) and step (1, 1), a red cell at (6, 6) leads to (6, 5) and (5, 6), and
// each is locked unless it is red too. Cells missing beyond the edge are skipped.
void DiagonalAssistController::LockCornersOf(const Pixel& pixel) {
    const PixelImageView& image = *Screen()->Image();
    for (const Vector2Int& step : {Vector2Int(-1, 1), Vector2Int(-1, -1), Vector2Int(1, 1), Vector2Int(1, -1)}) {
        const Ref<Pixel> across = image.GetPixel(pixel.Position + step);
        if (!across || across->Color != pixel.Color)
            continue;
        for (const Vector2Int& side : {Vector2Int(step.x, 0), Vector2Int(0, step.y)}) {
            const Ref<Pixel> corner = image.GetPixel(pixel.Position + side);
            // Cells that are already locked stay out of the list, so EndDrag does not release a
            // lock set elsewhere.
            if (corner && !corner->IsLocked() && corner->Color != pixel.Color) {
                corner->SetLocked(true);
                _lockedPixels.push_back(corner);
            }
        }
    }
}

void DiagonalAssistController::EndDrag() {
    // The exchange empties the list, so a second call finds nothing to unlock.
    for (const Ref<Pixel>& pixel : std::exchange(_lockedPixels, {}))
        pixel->SetLocked(false);
    _allowLock = false;
}

} // namespace TansyBrook
