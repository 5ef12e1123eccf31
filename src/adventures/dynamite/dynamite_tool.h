// The player's own dynamite: the tool that the adventure screen's button selects, which places a dynamite where the
// ground is tapped, moves it with a drag while the obstacles in reach light up, and lights it on confirmation.
#pragma once

#include <optional>

#include "adventures/input/adventure_input_processor.h"
#include "binding/context.h"
#include "binding/property.h"
#include "engine/scene/layers.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class AdventuresData;
class CommandExecutor;
class DestructableObstacle;
class DynamiteScope;
class DynamitesSystem;
class DynamiteToolScreen;
class GalleryCameraController;
class IWindowsService;
class ResourceData;
class ResourcesData;
class TileFogSystem;
struct DynamiteToolDef;

/// One per loaded level: idle, selected (its screen open), placed, burning, then idle again. Cancelling from any state
/// removes the dynamite without spending it.
class DynamiteTool final : public Context, public IAdventureInputProcessor {
    DESCRIBED(DynamiteTool);

public:
    /// Only a drag that starts this near the dynamite moves it.
    static constexpr float DragRadius = 2.0f;
    static constexpr float RaycastDistance = 1000.0f;
    /// The ground of the adventure scenes.
    static LayerMask RaycastMask();

    /// The dynamite button.
    void OnClick();
    /// Lights the placed dynamite when it stands well; otherwise nothing.
    void OnApply();
    void OnCancel() { Cancel(); }

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void Cancel() override;

    /// Gathers the targets around the position and judges the place anew.
    void OnPositionUpdate(Vector3 position);

    /// The obstacle a tutorial wants blown up; a place is good only when it reaches it.
    Ref<DestructableObstacle> TutorialTarget() const { return _tutorialTarget; }
    void SetTutorialTarget(const Ref<DestructableObstacle>& target);
    bool IsSelected() const { return IsSelectedProperty->GetValue(); }
    bool IsPlaced() const { return IsPlacedProperty->GetValue(); }
    bool IsPlacedCorrectly() const { return IsPlacedCorrectlyProperty->GetValue(); }
    void SetIsPlacedCorrectly(bool placedCorrectly) { IsPlacedCorrectlyProperty->SetValue(placedCorrectly); }
    bool IsAvailable() const { return IsAvailableProperty->GetValue(); }
    /// A dynamite is placed or burning.
    bool HasActiveDynamite() const { return _hasActiveDynamite; }
    /// The placed or burning one; none otherwise.
    const Ref<DynamiteScope>& Scope() const { return _scope; }
    /// Once: stops following the dynamite amount and shows the real one.
    void Dispose() override;

    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsPlacedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsPlacedCorrectlyProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>();
    /// The player's dynamite, for the button's counter.
    Ref<ResourceData> ResourceData;

private:
    void Setup() override;
    void OnDynamiteAmountChanged();
    std::optional<Vector3> GroundPoint(const PointerEventData& event) const;
    void MoveTo(Vector3 point);
    void EvaluatePlacement();
    void SetDragging(bool dragging);
    Task<> LightPlaced(Ref<DynamiteScope> scope);
    void DestroyToolScreen();
    const DynamiteToolDef& Def() const;

    Inject<AdventuresData> _adventures;
    Inject<ResourcesData> _resources;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commandExecutor;
    OptionalInject<GalleryCameraController> _cameraController;
    Inject<DynamitesSystem> _dynamitesSystem;
    OptionalInject<TileFogSystem> _fogSystem;

    Weak<DynamiteToolScreen> _toolScreen;
    Weak<DestructableObstacle> _tutorialTarget;
    Ref<DynamiteScope> _scope;
    Vector3 _dragDelta{0, 0, 0};
    bool _isDragging = false;
    bool _isDisposed = false;
    bool _hasActiveDynamite = false;
};

} // namespace TansyBrook
