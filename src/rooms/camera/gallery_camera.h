#pragma once

#include <functional>
#include <limits>

#include "camera/navigation/compound_camera.h"
#include "core/value_ranges.h"
#include "engine/animation/tweener.h"
#include "engine/physics/collider_raycaster.h"
#include "engine/ui/events/handlers.h"
#include "ui/input/input_module.h"

namespace TansyBrook {

class CameraRectBounds;

/// The rig over the rooms as scripts see it: it looks at a point, glides to one at a zoom from 0 to 1 inside its soft
/// bounds, and hands the room's bounds to the navigation behaviours. User navigation is on only while nothing keeps it
/// off: the owner of the rooms' view (SetEnabled), a glide until it ends, and a hold each keep it off for themselves,
/// and the end of one never turns it on while another still keeps it off.
class GalleryCamera final : public Component {
public:
    Ref<ICamera> Camera() const { return CompoundCam->Camera(); }
    /// The switch of whoever owns the rooms' view, such as the world view while the rooms are put away; the last ask
    /// stands, and a glide or a hold under way keeps navigation off even when it asks for it on.
    void SetEnabled(bool enabled);
    Vector3 GetWorldPosition() const { return Node()->Position(); }
    /// Slides the camera at its height so that it looks at the point; bounds do not apply.
    void FocusTo(Vector3 point);
    /// Ends a glide and stands the rig there at once; bounds do not apply.
    void StandAt(Vector3 position);
    void SetWorldPosition(Vector3 point, float zoom);
    /// Nothing without soft bounds.
    void SetZoom(float zoom);
    /// 0 without soft bounds.
    float GetZoom() const;
    void ZoomTo(float zoom, float speed, std::function<void()> onEnd = {});
    /// At `speed` world units a second. `onEnd` runs however the glide ends: arrived, or cut off where it is by a
    /// newer glide or by StandAt, so that whoever waits on it is never left waiting.
    void MoveTo(Vector3 point, float zoom, float speed, std::function<void()> onEnd = {});
    bool IsGliding() const { return _moveTweener.IsActive(); }
    /// While held, user navigation stays off after a glide too, so that neither the pan's inertia nor the spring of
    /// the zoom and the scene's bounds takes the rig from where the glide left it; let go, they take it back unless
    /// navigation is switched off.
    void SetHeld(bool held);
    bool IsHeld() const { return _isHeld; }
    /// Glides across, at the camera's height and zoom, until the point stands in the middle of `across` (fractions of
    /// the screen's width from its left), when it stands outside it; says whether it glides.
    bool KeepInView(Vector3 point, FloatRange across, float speed) {
        return KeepInView(point, across, AnyHeight, speed);
    }
    /// As well up or down, at the camera's zoom, until the point stands in the middle of `up` (fractions of the
    /// screen's height from its bottom), when it stands outside that.
    bool KeepInView(Vector3 point, FloatRange across, FloatRange up, float speed);
    static constexpr FloatRange AnyHeight{-std::numeric_limits<float>::infinity(),
                                          std::numeric_limits<float>::infinity()};
    Vector2 WorldToScreenPoint(Vector3 point) const { return Vector2(Camera()->WorldToScreenPoint(point)); }
    void SetSceneBounds(const Ref<SceneBounds>& sceneBounds);
    /// Takes the place of the live virtual camera after a cutscene or a slot's close-up.
    void SyncWithVirtualCamera();
    /// Within the soft bounds, at the zoom's depth.
    Vector3 Clamp(Vector3 point, float zoom) const;

    /// Where the rig stands, and at what zoom, to show a box whole.
    struct Framing {
        Vector3 Point;
        float Zoom = 0;
    };
    /// Shows the whole box inside `area` (pixels from the screen's lower left corner) from within the soft bounds, at
    /// the zoom nearest `zoom` that can, the box as near the middle of the area as the bounds allow. A box that no zoom
    /// shows whole there is brought towards the middle of the area at `zoom`, as far as the bounds allow.
    Framing Frame(const Bounds& box, Rect area, float zoom) const;
    /// Does nothing on a rig without a shaker.
    void Shake();

    Weak<CompoundCamera> CompoundCam;
    Weak<CameraRectBounds> SoftBounds;
    Weak<class Shaker> Shaker;

private:
    /// Navigation on when nobody keeps it off.
    void RefreshNavigation();

    Tweener _moveTweener;
    /// Counts the glides, so that the end of one cut off by a newer one is told apart.
    int _glides = 0;
    bool _isHeld = false;
    /// As the owner of the rooms' view last asked.
    bool _isEnabled = true;
};

/// Turns the pointer over the room into navigation: a one-finger drag pans, the wheel zooms, and lifting the last
/// finger lets the camera glide on. The room's bounds pull back only while no finger touches. While the pointer is
/// locked out of the world (input locked, or the raycaster through which it reaches the world locked), nothing the
/// fingers or the wheel do moves the camera: a drag under way when the lock comes is over, and fingers on the screen
/// count as none.
class GalleryCameraController final : public Component,
                                      public IBeginDragHandler,
                                      public IDragHandler,
                                      public IEndDragHandler,
                                      public IScrollHandler,
                                      public IPinchEventHandler {
public:
    Weak<CompoundCamera> Camera;
    Weak<CameraRectBounds> RoomBounds;
    /// The raycaster through which the pointer reaches the world; by default the one on the camera's object.
    Weak<ColliderRaycaster> Raycaster;
    float MoveSensitivity = 1;
    float ScrollSensitivity = 1;
    float ZoomSensitivity = 0.01f;

private:
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>&) override { _isDragging = false; }
    void OnScroll(const Ref<PointerEventData>& event) override;
    /// Two fingers pan with the point between them and zoom as they spread or close.
    void OnPinch(const Ref<PinchEventData>& event) override;
    void Update() override;
    bool IsCameraActive() const { return Camera && Camera->Camera()->IsActive(); }
    bool IsLockedOut();

    int _touchCount = 0;
    bool _isDragging = false;
    Vector2 _pointerPosition{0};
    bool _dragged = false;
};

} // namespace TansyBrook
