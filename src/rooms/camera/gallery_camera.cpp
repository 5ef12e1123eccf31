#include "rooms/camera/gallery_camera.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "camera/navigation/bounds_behaviours.h"
#include "camera/navigation/scene_bounds.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "engine/animation/tweens.h"
#include "engine/cameras/camera_brain.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/ui/events/event_data.h"
#include "engine/ui/events/event_system.h"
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
    FIELD(Raycaster);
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

void GalleryCamera::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshNavigation();
}

void GalleryCamera::RefreshNavigation() {
    if (CompoundCam)
        CompoundCam->SetEnabled(_isEnabled && !_isHeld && !IsGliding());
}

void GalleryCamera::StandAt(Vector3 position) {
    // The glide's end gives back what it kept off, and only that.
    _moveTweener.Kill();
    Node()->SetPosition(position);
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

GalleryCamera::Framing GalleryCamera::Frame(const Bounds& box, Rect area, float zoom) const {
    const Ref<ICamera> camera = Camera();
    const Vector2 screen(Screen::Size());
    if (!SoftBounds || !camera || !camera->RealCamera() || camera->RealCamera()->Orthographic || screen.x <= 0 ||
        screen.y <= 0)
        return {Clamp(box.Center(), zoom), zoom};
    // The rig looks along its parent's depth, so in the parent's space a point at depth d in front of the rig is seen
    // at (p - rig) / (2 d tan) across the screen's height from its middle, and across its width with the aspect.
    const Ref<SceneObject> parent = Node()->Parent();
    const auto local = [&](Vector3 point) { return parent ? parent->InverseTransformPoint(point) : point; };
    std::array<Vector3, 8> corners{};
    for (int index = 0; index < 8; ++index)
        corners[index] = local(box.Corner(index));
    const Vector3 middle = local(box.Center());
    const float tangent = std::tan(glm::radians(camera->FieldOfView() * 0.5f));
    const Vector2 scale{2 * tangent * camera->Aspect(), 2 * tangent};
    const Vector2 low = area.Min() / screen - 0.5f, high = area.Max() / screen - 0.5f;
    const CameraRectBounds& bounds = *SoftBounds;

    // The rig's places at one zoom that show every corner inside the area and keep within the bounds, as a range
    // along each axis; none when the ranges are empty.
    const auto place = [&](float tryZoom) -> std::optional<Vector3> {
        const float depth = bounds.DepthRange.Lerp(tryZoom);
        Vector3 rig{0, 0, depth};
        for (const int axis : {0, 1}) {
            FloatRange seen{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
            for (const Vector3& corner : corners) {
                const float span = (corner.z - depth) * scale[axis];
                if (span <= 0)
                    return std::nullopt;
                seen.Min = std::max(seen.Min, corner[axis] - high[axis] * span);
                seen.Max = std::min(seen.Max, corner[axis] - low[axis] * span);
            }
            const float halfHeight = (bounds.PlaneDistance - depth) * tangent;
            const FloatRange within = axis == 0 ? bounds.HorizontalRange.Expanded(-halfHeight * camera->Aspect())
                                                : bounds.VerticalRange.Expanded(-halfHeight);
            const FloatRange allowed{std::max(seen.Min, within.Min), std::min(seen.Max, within.Max)};
            if (allowed.Min > allowed.Max)
                return std::nullopt;
            const float centred = middle[axis] - (low[axis] + high[axis]) * 0.5f * (middle.z - depth) * scale[axis];
            rig[axis] = allowed.Clamp(centred);
        }
        return rig;
    };
    // The zoom asked for first, then others nearer and farther in turn.
    constexpr float Step = 0.025f;
    for (int step = 0; step <= static_cast<int>(1 / Step); ++step)
        for (const float sign : {-1.0f, 1.0f}) {
            const float tryZoom = zoom + sign * Step * static_cast<float>(step);
            if ((step == 0 && sign > 0) || tryZoom < 0 || tryZoom > 1)
                continue;
            if (const std::optional<Vector3> rig = place(tryZoom))
                return {parent ? parent->TransformPoint(*rig) : *rig, tryZoom};
        }
    const float depth = bounds.DepthRange.Lerp(zoom);
    const Vector2 shift = (low + high) * 0.5f * (middle.z - depth) * scale;
    const Vector3 rig = bounds.ClampLocalPosition({middle.x - shift.x, middle.y - shift.y, depth});
    return {parent ? parent->TransformPoint(rig) : rig, zoom};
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

void GalleryCamera::ZoomTo(float zoom, float speed, std::function<void()> onEnd) {
    MoveTo(GetWorldPosition(), zoom, speed, std::move(onEnd));
}

void GalleryCamera::MoveTo(Vector3 point, float zoom, float speed, std::function<void()> onEnd) {
    // The glide under way ends here, and says so, before this one starts; counted first, so that its end leaves
    // navigation to this one.
    const int glide = ++_glides;
    _moveTweener.Kill();
    const Vector3 target = Clamp(point, zoom);
    const float duration = glm::length(target - GetWorldPosition()) / speed;
    _moveTweener = Tweens::Move(Node(), target, duration).OnKill(this, [this, glide, onEnd] {
        // Only the latest glide gives navigation back, and only as far as nothing else keeps it off.
        if (glide == _glides) {
            _moveTweener = {};
            RefreshNavigation();
        }
        if (onEnd)
            onEnd();
    });
    RefreshNavigation();
}

void GalleryCamera::SetHeld(bool held) {
    _isHeld = held;
    RefreshNavigation();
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

bool GalleryCameraController::IsLockedOut() {
    if (!Raycaster && Camera)
        Raycaster = Camera->Node()->GetComponent<ColliderRaycaster>();
    return !EventSystem::Current().Enabled() || (Raycaster && Raycaster->IsLocked());
}

void GalleryCameraController::OnBeginDrag(const Ref<PointerEventData>& event) {
    if (IsLockedOut())
        return;
    _isDragging = true;
    _pointerPosition = event->Position;
}

void GalleryCameraController::OnDrag(const Ref<PointerEventData>& event) {
    // A drag that a lock has ended stays over until its finger lifts.
    if (!_isDragging || IsLockedOut() || !IsCameraActive() || _touchCount != 1)
        return;
    _dragged = true;
    _pointerPosition = event->Position;
    Camera->Move(event->Position, event->Delta * MoveSensitivity);
}

void GalleryCameraController::OnScroll(const Ref<PointerEventData>& event) {
    if (IsLockedOut() || !IsCameraActive())
        return;
    Camera->Zoom(-(ScrollSensitivity * event->ScrollDelta.y), event->Position);
    Camera->Tick();
}

void GalleryCameraController::OnPinch(const Ref<PinchEventData>& event) {
    if (IsLockedOut() || !IsCameraActive())
        return;
    Camera->Move(event->Position, -event->DeltaPosition);
    Camera->Zoom(event->DeltaZoom * ZoomSensitivity, event->Position);
}

void GalleryCameraController::Update() {
    const bool lockedOut = IsLockedOut();
    if (lockedOut)
        _isDragging = false;
    if (_isDragging && !_dragged && Camera)
        Camera->Move(_pointerPosition, Vector2(0));
    _dragged = false;
    const int touches = lockedOut ? 0 : Input::TouchCount();
    // Fingers that a lock took away let nothing glide on.
    if (_touchCount > 0 && touches == 0 && !lockedOut && Camera)
        Camera->ApplyIntertion();
    _touchCount = touches;
    if (RoomBounds)
        RoomBounds->SetEnabled(touches == 0);
}

} // namespace TansyBrook
