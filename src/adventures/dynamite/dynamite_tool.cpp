/*
 * Turns taps on the button and gestures on the ground into one dynamite that is placed, moved, lit
 * and only then paid for. A tap on the ground creates the dynamite with its scope; later taps and
 * drags go through MoveTo, which gathers the targets again and judges the place that OnApply
 * insists on. The scope carries the dynamite from placing through burning, and both Cancel and the
 * end of LightPlaced may clear it, whichever comes first.
 */
#include "adventures/dynamite/dynamite_tool.h"

#include "adventures/dynamite/dynamite.h"
#include "adventures/fog/tile_fog_system.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/screen/dynamite_tool_screen.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "defs/restriction_def.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "monetisation/shop/purchase_commands.h"
#include "rooms/camera/gallery_camera.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr char PurchaseContext[] = "DynamiteButton";

} // namespace

DESCRIBE(DynamiteTool, Context) {
    PROPERTY(IsSelectedProperty);
    PROPERTY(IsPlacedProperty);
    PROPERTY(IsPlacedCorrectlyProperty);
    PROPERTY(IsAvailableProperty);
    PROPERTY(ResourceData);
    COMMAND(OnClick);
    COMMAND(OnApply);
    COMMAND(OnCancel);
}

// Nothing but the floor stops the ray, so a tap that lands on an obstacle yields the ground behind
// it along the ray.
LayerMask DynamiteTool::RaycastMask() {
    return LayerMask::Of({"GalleryFloor"});
}

void DynamiteTool::Setup() {
    Context::Setup();
    ResourceData = _resources->Get(ResourceType::Dynamite);
    IsAvailableProperty->SetValue(RestrictionDefUtils::IsPasses(Def().Restriction));
    ResourceData->AmountProperty->OnChange.Subscribe(this, &DynamiteTool::OnDynamiteAmountChanged);
}

const DynamiteToolDef& DynamiteTool::Def() const {
    return *_adventures->Def()->DynamiteTool;
}

void DynamiteTool::OnDynamiteAmountChanged() {
    // Once the player has dynamite the tool stays on offer.
    if (ResourceData->Amount() > 0)
        IsAvailableProperty->SetValue(true);
}

void DynamiteTool::OnClick() {
    // Placed or burning, the current dynamite blocks the button until Cancel or the end of
    // LightPlaced clears the flag.
    if (_hasActiveDynamite)
        return;
    IsSelectedProperty->SetValue(ResourceData->Amount() >= 1 && !IsSelected());
    if (!IsSelected()) {
        _commandExecutor->Execute<PurchaseResourceCommand>(ResourceType::Dynamite, PurchaseContext);
        Cancel();
        return;
    }
    // The screen is remembered before its activation starts, so a Cancel that comes meanwhile
    // already finds it to destroy.
    if (!_toolScreen) {
        const Ref<DynamiteToolScreen> screen = _windows->GetScreen<DynamiteToolScreen>(Ref<DynamiteTool>(this));
        _toolScreen = screen;
        screen->CreateAndActivateAsync();
    }
}

void DynamiteTool::OnPointerClick(const Ref<PointerEventData>& event) {
    if (!IsSelected())
        return;
    if (!_scope) {
        // An offset left from dragging an earlier dynamite would put the new one beside the tapped
        // point.
        _dragDelta = {0, 0, 0};
        const Ref<Dynamite> dynamite = _dynamitesSystem->InstantiateDynamite(Def().PrefabPath, Def().Radius);
        _scope = _dynamitesSystem->InstantiateScope(dynamite, Def().Radius);
        IsPlacedProperty->SetValue(true);
        _hasActiveDynamite = true;
    }
    _scope->SetHightlight(true);
    if (const std::optional<Vector3> point = GroundPoint(*event))
        MoveTo(*point);
    event->Used = true;
}

void DynamiteTool::OnBeginDrag(const Ref<PointerEventData>& event) {
    if (!IsPlaced())
        return;
    const Ref<Dynamite> dynamite = _scope ? _scope->GetDynamite() : nullptr;
    const std::optional<Vector3> point = GroundPoint(*event);
    if (!dynamite || !point)
        return;
    // MoveTo adds this offset back, so the dynamite doesn't jump under the finger: standing at x =
    // 5 and grabbed at 4 it keeps 1, and a drag to 7 puts it at 8. Grabbed at 2, the offset of 3
    // exceeds DragRadius and no drag starts.
    _dragDelta = dynamite->Node()->Position() - *point;
    SetDragging(glm::length(_dragDelta) <= DragRadius);
    event->Used = true;
}

void DynamiteTool::OnDrag(const Ref<PointerEventData>& event) {
    if (!_isDragging || !IsPlaced())
        return;
    if (const std::optional<Vector3> point = GroundPoint(*event))
        MoveTo(*point);
    event->Used = true;
}

void DynamiteTool::OnEndDrag(const Ref<PointerEventData>& event) {
    if (!_isDragging)
        return;
    if (const std::optional<Vector3> point = GroundPoint(*event))
        MoveTo(*point);
    SetDragging(false);
    event->Used = true;
}

// The camera is off for as long as the drag lasts, or the same gesture would steer both. Each drag
// that was started must come back here with false; the camera controller itself may be absent.
void DynamiteTool::SetDragging(bool dragging) {
    _isDragging = dragging;
    if (const Ref<GalleryCameraController> camera = _cameraController.Get())
        camera->SetEnabled(!dragging);
}

// Prefers a fresh ray through the pointer, using the camera of the press when the current raycast
// has none. When that ray misses, the event's own hit point serves; with neither there is no
// point, and the callers leave the dynamite where it stands.
std::optional<Vector3> DynamiteTool::GroundPoint(const PointerEventData& event) const {
    if (const Ref<Camera> camera =
            event.CurrentRaycast.EventCamera ? event.CurrentRaycast.EventCamera : event.PressRaycast.EventCamera) {
        if (const std::optional<RaycastHit> hit =
                Physics::Raycast(camera->ScreenPointToRay(event.Position), RaycastMask(), RaycastDistance))
            return hit->Point;
    }
    if (event.CurrentRaycast)
        return event.CurrentRaycast.WorldPosition;
    return std::nullopt;
}

void DynamiteTool::MoveTo(Vector3 point) {
    const Ref<Dynamite> dynamite = _scope ? _scope->GetDynamite() : nullptr;
    if (!dynamite)
        return;
    dynamite->Node()->SetPosition(point + _dragDelta);
    OnPositionUpdate(dynamite->Node()->Position());
}

void DynamiteTool::OnPositionUpdate(Vector3 position) {
    if (!_scope)
        return;
    // The targets come first, because the judgement asks the scope whether it contains the
    // tutorial's target.
    _dynamitesSystem->CollectTargets(position, _scope);
    EvaluatePlacement();
}

// With no dynamite standing this only stores the target, and the next move takes it into account.
void DynamiteTool::SetTutorialTarget(const Ref<DestructableObstacle>& target) {
    _tutorialTarget = target;
    EvaluatePlacement();
}

void DynamiteTool::EvaluatePlacement() {
    const Ref<Dynamite> dynamite = _scope ? _scope->GetDynamite() : nullptr;
    if (!dynamite)
        return;
    // The reference is weak, so a target that is already gone counts as none and the fog alone
    // decides.
    const Ref<DestructableObstacle> target = _tutorialTarget;
    const bool reachesTarget = !target || _scope->ContainsTarget(target);
    IsPlacedCorrectlyProperty->SetValue(!IsDynamitePlaceInFog(_fogSystem.Get(), dynamite->Node()->Position()) &&
                                        reachesTarget);
}

void DynamiteTool::OnApply() {
    if (!IsPlacedCorrectly())
        return;
    // Clearing the flags first makes a second confirmation stop at the check above, so one
    // dynamite isn't lit twice. _hasActiveDynamite stays set and keeps the button blocked during
    // the fuse.
    IsSelectedProperty->SetValue(false);
    IsPlacedProperty->SetValue(false);
    IsPlacedCorrectlyProperty->SetValue(false);
    if (_scope) {
        _scope->SetHightlight(false);
        if (const Ref<Dynamite> dynamite = _scope->GetDynamite()) {
            // The counter shows the dynamite gone at once; it is spent only once it has gone off.
            ResourceData->SetDisplayAmount(ResourceData->DisplayAmount() - 1);
            // Not awaited: the screen closes at once while the fuse burns on.
            LightPlaced(_scope);
        }
    }
    DestroyToolScreen();
}

// Holds its own reference to the scope, since Cancel may clear _scope during the wait. With 3 in
// stock the counter shows 2 while it burns; the spending then makes the stock 2 as well, and a
// failure brings the counter back to 3. Both handlers swallow the exception so that the cleanup
// after them runs in every case.
Task<> DynamiteTool::LightPlaced(Ref<DynamiteScope> scope) {
    try {
        const Dynamite::ExplosionData explosion = co_await _dynamitesSystem->Light(scope, Def().Timer);
        ResourceData->Spend(1, AdditionalOperationInfo(EnumName(ResourceChangeReason::UsedByPlayer),
                                                       DynamitePositionContext(explosion.Position)));
    } catch (const OperationCancelled&) {
        // Taken away before it went off: nothing is spent.
        ResourceData->ResetDisplayAmount();
    } catch (const std::exception& error) {
        ResourceData->ResetDisplayAmount();
        Log::Exception(error);
    }
    // A later dynamite may already stand in its place.
    if (_scope == scope) {
        _hasActiveDynamite = false;
        _scope = nullptr;
    }
    _dynamitesSystem->CancelScope(scope);
}

void DynamiteTool::Cancel() {
    IsSelectedProperty->SetValue(false);
    IsPlacedProperty->SetValue(false);
    IsPlacedCorrectlyProperty->SetValue(false);
    _hasActiveDynamite = false;
    if (_isDragging)
        SetDragging(false);
    // Emptied before the disposal, so that a LightPlaced which ends because of it finds another
    // _scope and leaves the tool's state alone. It still cancels its own scope, so CancelScope can
    // be reached twice for the same one.
    if (const Ref<DynamiteScope> scope = std::exchange(_scope, nullptr)) {
        if (const Ref<Dynamite> dynamite = scope->GetDynamite())
            dynamite->Dispose();
        _dynamitesSystem->CancelScope(scope);
    }
    DestroyToolScreen();
}

void DynamiteTool::DestroyToolScreen() {
    if (const Ref<DynamiteToolScreen> screen = std::exchange(_toolScreen, nullptr))
        screen->Destroy();
}

void DynamiteTool::Dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    // Null when Setup never ran. The reset also gives back the one that a burning dynamite has
    // taken off the counter.
    if (ResourceData) {
        ResourceData->AmountProperty->OnChange.UnsubscribeAll(this);
        ResourceData->ResetDisplayAmount();
    }
    Context::Dispose();
}

} // namespace TansyBrook
