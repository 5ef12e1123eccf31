/*
 * Sets up the HUD, converts points between the world, the screen and the UI, and keeps widgets
 * over world objects. Initialize stores the instance that the static methods use, so it must come
 * before the conversions and Create. Each follower takes its target through the world camera to
 * the screen, and from there into its parent's space.
 */
#include "ui/hud/hud.h"

#include "camera/camera_adapter.h"
#include "core/scene/scene_object_utils.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

// A type of its own, so that GameLocal has a distinct slot for the HUD.
struct CurrentHud : Weak<HUD> {};

} // namespace

DESCRIBE(HUD, Component) {
    FIELD(Canvas);
}

void HUD::Initialize(const Ref<ICamera>& worldCamera) {
    const Ref<HUD> hud = SceneObjectUtils::Instantiate("UI/HUD")->GetComponent<HUD>();
    hud->WorldCamera = worldCamera;
    hud->UICamera = hud->_windowManager->UiCamera();
    hud->Canvas->SetWorldCamera(hud->UICamera);
    GameLocal<CurrentHud>() = {hud};
}

Ref<HUD> HUD::Instance() {
    return static_cast<Weak<HUD>&>(GameLocal<CurrentHud>());
}

void HUD::SetVisible(bool visible) {
    if (Instance())
        GetTransform()->SetActive(visible);
}

void HUD::OverrideWorldCamera(const Ref<ICamera>& camera) {
    if (const Ref<HUD> hud = Instance())
        hud->WorldCameraOverride = camera;
}

Ref<SceneObject> HUD::Create(std::string_view path, const Ref<SceneObject>& target) {
    const Ref<SceneObject> widget = SceneObjectUtils::Instantiate(path, GetTransform());
    widget->GetOrAddComponent<WidgetTargetFollower>()->Initialize(target);
    return widget;
}

Vector2 HUD::WorldToScreenPosition(Vector3 world) {
    const Ref<HUD> hud = Instance();
    // The override comes first, then the world camera; the UI camera serves when neither is there.
    if (const Ref<ICamera> camera = hud->WorldCameraOverride ? Ref(hud->WorldCameraOverride) : Ref(hud->WorldCamera))
        return camera->WorldToScreenPoint(world);
    return hud->UICamera->WorldToScreenPoint(world);
}

Vector3 HUD::ScreenToWorldPosition(Vector2 screen) {
    const Ref<HUD> hud = Instance();
    // The plane distance is the depth that puts the point on the canvas, which Initialize attached
    // to this same camera.
    return hud->UICamera->ScreenToWorldPoint({screen, hud->Canvas->PlaneDistance()});
}

Vector2 HUD::NormalizedToScreenPosition(Vector2 normalized) {
    // On a HUD of 1000 by 600, (0.75, 0.5) becomes (250, 0).
    return (normalized - 0.5f) * GetTransform()->Size();
}

DESCRIBE(WidgetTargetFollower, Component) {
    FIELD(RestrictByScreen);
    FIELD(EdgeMargin);
}

void WidgetTargetFollower::LateUpdate() {
    if (!_target)
        return;
    const SceneObject& parent = *Node()->Parent();
    // There may be no such point in the parent's plane; the widget then keeps its last position.
    std::optional<Vector2> point = ScreenToLocalPoint(parent, HUD::WorldToScreenPosition(_target->Position()));
    if (!point)
        return;
    if (RestrictByScreen) {
        const Rect area = parent.LocalRect();
        const Rect widget = Node()->LocalRect();
        const Vector2 margin(EdgeMargin);
        // A widget too large for the margins keeps its low edge in them.
        const Vector2 low = area.Min() + margin - widget.Min();
        // With a parent from -500 to 500, a widget from -50 to 50 and a margin of 10, the range is
        // -440 to 440. A widget from -600 to 600 would give 110 to -110; the inner max makes both
        // ends 110, as clamp needs an ordered range.
        point = glm::clamp(*point, low, glm::max(low, area.Max() - margin - widget.Max()));
    }
    Node()->SetLocalPosition({*point, 0});
}

} // namespace TansyBrook
