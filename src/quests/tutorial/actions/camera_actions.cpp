/*
 * Carries out a lesson's camera steps on the rooms' camera and on the open picture. The picture
 * actions look up what they need in the current scene on each entry, and throw std::logic_error
 * when no picture is open. Moving onto a cell is the one step that waits for its camera move to
 * end.
 */
#include "quests/tutorial/actions/camera_actions.h"

#include <stdexcept>
#include <string>

#include "camera/camera_tween_options.h"
#include "core/service_locator.h"
#include "engine/scene/scene.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "rooms/camera/gallery_camera.h"
#include "runtime/types/describe.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {

DESCRIBE(FocusCameraAction, FsmStateAction) {
    FIELD(TweenTargetId);
}

DESCRIBE(FocusOnPixelAction, TutorialAction) {
    FIELD(PixelId);
    FIELD(Distance);
}

DESCRIBE(FocusOutAction, FsmStateAction) {
    FIELD(Duration);
}

DESCRIBE(SaveFocusedPixelAction, FsmStateAction) {
    FIELD(Offset);
}

DESCRIBE(DisableImagePlacementControlAction, FsmStateAction) {}

namespace {

/// The placement of the open picture, of which there is one while a picture is open.
Ref<IImagePlacement> OpenPlacement() {
    const std::vector<Ref<IImagePlacement>> all = Scene::Current().FindAll<IImagePlacement>();
    if (all.empty())
        throw std::logic_error("No picture is open, so there is no picture's camera to move");
    return all.front();
}

Ref<PixelImageView> OpenPicture() {
    const std::vector<Ref<PixelImageView>> all = Scene::Current().FindAll<PixelImageView>();
    if (all.empty())
        throw std::logic_error("No picture is open, so there is no cell to look at");
    return all.front();
}

} // namespace

void FocusCameraAction::OnEnter() {
    const Ref<SceneObject> anchor = TweenTarget::Get(TweenTargetId);
    if (!anchor)
        return;
    _camera->FocusTo(anchor->Position());
}

void FocusOnPixelAction::OnEnter() {
    const CancellationToken visit = BeginVisit();
    Ref<Pixel> cell;
    // Only the unknown cell is reworded, to put its id in the message. The error for no open
    // picture passes through, because out_of_range derives from logic_error and not the other way
    // round.
    try {
        cell = OpenPicture()->GetFragment(PixelId);
    } catch (const std::out_of_range&) {
        throw std::out_of_range("The open picture has no cell " + std::to_string(PixelId));
    }
    CoreCameraTweenOptions options;
    // The lambda holds this entry's token by value, so a move that ends after the state was left
    // finishes nothing.
    options.OnComplete = Callback<void()>(this, [this, visit] { FinishVisit(visit); });
    OpenPlacement()->FocusOnAsync(cell, Distance, {}, std::move(options));
}

void FocusOutAction::OnEnter() {
    OpenPlacement()->FocusOutAsync(Duration, 1, {});
}

void SaveFocusedPixelAction::OnEnter() {
    const Vector2Int middle = OpenPlacement()->GetFocusedPixelWorldPosition();
    Offset.Set(Fsm(), Vector2(middle));
    Finish();
}

void DisableImagePlacementControlAction::OnEnter() {
    const Ref<IImagePlacement> placement = OpenPlacement();
    placement->SetLock(true);
    // Kept so that the exit unlocks this same placement, not whichever is open by then.
    _locked = placement;
}

void DisableImagePlacementControlAction::OnExit() {
    // Emptied as it is read, so a second exit does not unlock again. If the placement is gone by
    // now, there is nothing to unlock.
    if (const Ref<IImagePlacement> placement = std::exchange(_locked, nullptr))
        placement->SetLock(false);
}

} // namespace TansyBrook
