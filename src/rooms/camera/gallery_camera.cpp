#include "rooms/camera/gallery_camera.h"

#include "camera/navigation/bounds_behaviours.h"
#include "camera/navigation/scene_bounds.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "engine/animation/tweens.h"
#include "engine/cameras/camera_brain.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_data.h"
#include "rooms/camera/shaker.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(GalleryCamera, Component) {
    FIELD(CompoundCam);
    FIELD(SoftBounds);
    FIELD(Shaker);
}

DESCRIBE(GalleryCameraController, Component) {
    FIELD(Camera);
    FIELD(RoomBounds);
    FIELD(MoveSensitivity);
    FIELD(ScrollSensitivity);
    FIELD(ZoomSensitivity);
}

void GalleryCamera::FocusTo(Vector3 point) {
    const Vector3 forward = Node()->Rotation() * Vector3(0, 0, 1);
    const float distance = LevelPlaneDistance({point, -forward}, Node()->Position().y);
    if (distance > 0)
        Node()->SetPosition(point + forward * -distance);
}

Vector3 GalleryCamera::Clamp(Vector3 point, float zoom) const {
    if (!SoftBounds)
        return point;
    const Ref<SceneObject> parent = Node()->Parent();
    Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    local.z = SoftBounds->DepthRange.Lerp(zoom);
    local = SoftBounds->ClampLocalPosition(local);
    return parent ? parent->TransformPoint(local) : local;
}

void GalleryCamera::SetWorldPosition(Vector3 point, float zoom) {
    Node()->SetPosition(Clamp(point, zoom));
}

void GalleryCamera::SetZoom(float zoom) {
    // Without soft bounds a zoom has no depth to map to.
    if (!SoftBounds)
        return;
    const Vector3 local = Node()->LocalPosition();
    Node()->SetLocalPosition({local.x, local.y, SoftBounds->DepthRange.Lerp(zoom)});
}

float GalleryCamera::GetZoom() const {
    return SoftBounds ? SoftBounds->DepthRange.Normalize(Node()->LocalPosition().z) : 0;
}

void GalleryCamera::ZoomTo(float zoom, float speed, std::function<void()> onComplete) {
    MoveTo(GetWorldPosition(), zoom, speed, std::move(onComplete));
}

void GalleryCamera::MoveTo(Vector3 point, float zoom, float speed, std::function<void()> onComplete) {
    _moveTweener.Kill();
    SetEnabled(false);
    const Vector3 target = Clamp(point, zoom);
    const float duration = glm::length(target - GetWorldPosition()) / speed;
    _moveTweener = Tweens::Move(Node(), target, duration).OnComplete(this, [this, onComplete] {
        _moveTweener = {};
        SetEnabled(true);
        if (onComplete)
            onComplete();
    });
}

bool GalleryCamera::KeepInView(Vector3 point, FloatRange across, FloatRange up, float speed) {
    // A level's camera that no brain drives yet has nothing to project with, and keeps its place.
    const Ref<ICamera> camera = Camera();
    if (!camera || !camera->RealCamera() || Screen::Width() <= 0 || Screen::Height() <= 0)
        return false;
    const Vector2 screen(Screen::Width(), Screen::Height());
    const auto onScreen = [&](Vector3 at) { return WorldToScreenPoint(at) / screen; };
    const Vector2 now = onScreen(point);
    const bool acrossOut = !across.Contains(now.x);
    const bool upOut = !up.Contains(now.y);
    if (!acrossOut && !upOut)
        return false;
    // The rig looks along its parent's depth, so a step of the rig along the parent's x or y moves the point on the
    // screen by as much as the point itself stepping the other way would.
    const Ref<SceneObject> parent = Node()->Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    const auto perUnit = [&](Vector3 step) {
        return onScreen(parent ? parent->TransformPoint(local + step) : local + step) - now;
    };
    Vector3 rig = Node()->LocalPosition();
    bool moves = false;
    if (const float acrossPerUnit = perUnit({1, 0, 0}).x; acrossOut && std::abs(acrossPerUnit) >= 1e-6f) {
        rig.x += (now.x - across.Center()) / acrossPerUnit;
        moves = true;
    }
    if (const float upPerUnit = perUnit({0, 1, 0}).y; upOut && std::abs(upPerUnit) >= 1e-6f) {
        rig.y += (now.y - up.Center()) / upPerUnit;
        moves = true;
    }
    if (!moves)
        return false;
    MoveTo(parent ? parent->TransformPoint(rig) : rig, GetZoom(), speed);
    return true;
}

void GalleryCamera::Shake() {
    if (Shaker)
        Shaker->Shake();
}

void GalleryCamera::SetSceneBounds(const Ref<SceneBounds>& sceneBounds) {
    for (const Ref<ISceneBoundedCameraBehaviour>& behaviour : Node()->GetComponents<ISceneBoundedCameraBehaviour>())
        behaviour->SetSceneBounds(sceneBounds);
}

void GalleryCamera::SyncWithVirtualCamera() {
    const Ref<CameraBrain> brain = CameraBrain::First();
    if (!brain)
        return;
    const Ref<VirtualCamera> live = brain->LiveCamera();
    const Vector3 position = live ? live->Node()->Position() : brain->Node()->Position();
    Node()->SetPosition(Clamp(position, GetZoom()));
    if (const Ref<WorldCameraBehaviour> world = Node()->GetComponent<WorldCameraBehaviour>())
        world->ResetZoom();
}

void GalleryCameraController::OnBeginDrag(const Ref<PointerEventData>& event) {
    _isDragging = true;
    _pointerPosition = event->Position;
}

void GalleryCameraController::OnDrag(const Ref<PointerEventData>& event) {
    if (!IsCameraActive() || _touchCount != 1)
        return;
    _dragged = true;
    _pointerPosition = event->Position;
    Camera->Move(event->Position, event->Delta * MoveSensitivity);
}

void GalleryCameraController::OnScroll(const Ref<PointerEventData>& event) {
    if (!IsCameraActive())
        return;
    Camera->Zoom(-(ScrollSensitivity * event->ScrollDelta.y), event->Position);
    Camera->Tick();
}

void GalleryCameraController::OnPinch(const Ref<PinchEventData>& event) {
    if (!IsCameraActive())
        return;
    Camera->Move(event->Position, -event->DeltaPosition);
    Camera->Zoom(event->DeltaZoom * ZoomSensitivity, event->Position);
}

void GalleryCameraController::Update() {
    if (_isDragging && !_dragged && Camera)
        Camera->Move(_pointerPosition, Vector2(0));
    _dragged = false;
    const int touches = Input::TouchCount();
    if (_touchCount > 0 && touches == 0 && Camera)
        Camera->ApplyIntertion();
    _touchCount = touches;
    if (RoomBounds)
        RoomBounds->SetEnabled(touches == 0);
}

} // namespace TansyBrook
