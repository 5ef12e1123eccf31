#pragma once

#include <map>

#include "camera/camera_tween_options.h"
#include "core/value_ranges.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "runtime/tasks/task.h"
#include "ui/input/input_module.h"

namespace TansyBrook {

class IApplicationEventProvider;

/// Pans and zooms the orthographic camera over a picture that is centred on the origin, a world unit to a cell. The
/// "distance" is half the height of the view. Gestures reach the hard ranges, and the view then settles into the soft
/// ones. It sits above the surface, whose controller passes it the drags that do not paint.
class ImagePlacementCameraController final : public Component,
                                             public IBeginDragHandler,
                                             public IDragHandler,
                                             public IEndDragHandler,
                                             public IScrollHandler,
                                             public IPinchEventHandler {
public:
    /// Fits the ranges to a picture of that many cells: the zoom to its shorter side, and the position to both, so that
    /// the ends of an oblong one can be reached. Gestures do nothing before.
    void Setup(Vector2Int imageSize);
    bool IsInitialized() const { return _isInitialized; }

    float CameraDistance() const;
    void SetCameraDistance(float distance);
    float VisibleImageSize() const { return 2 * CameraDistance(); }
    /// From 0, zoomed in, to 1 across the soft zoom range.
    float NormalizeCameraDistance(float distance) const { return Clamp01(ZoomSoftRange.Normalize(distance)); }
    float NormalizedCameraDistance() const { return NormalizeCameraDistance(CameraDistance()); }
    Vector2 GetNormalizedPositionHard() const;
    /// How far the numbers have faded: 0 in the nearest third of the zoom range and 1 at its far end. Shaders know it
    /// as _CameraDistance.
    float CalculateImageTransparency() const;
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;

    // Scripted moves. They never fail, and end early when they are cancelled; a new focus cancels the one before.

    Task<> ChangeDistanceAsync(float distance, float duration, CancellationToken token = {},
                               CoreCameraTweenOptions options = {});
    /// Keeps within the soft zoom range.
    void ChangeDistance(float distance, float duration, CoreCameraTweenOptions options = {});
    /// Goes exactly there.
    Task<> FocusAsync(Vector2 position, float distance, float duration, CancellationToken token = {},
                      CoreCameraTweenOptions options = {});
    /// Goes as near as the soft ranges allow.
    Task<> FocusOnAsync(Vector2 position, float distance, float duration, CancellationToken token = {},
                        CoreCameraTweenOptions options = {});
    /// Follows an object until it is gone or the token is cancelled; does nothing while locked.
    Task<> TrackFocusAsync(Weak<SceneObject> target, float lerpSpeed, float distance, float duration,
                           CancellationToken token = {}, CoreCameraTweenOptions options = {});

    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void OnScroll(const Ref<PointerEventData>& event) override;
    void OnPinch(const Ref<PinchEventData>& event) override;

    Weak<Camera> UICamera;
    /// From a gesture's movement in pixels to how much of it the picture follows.
    AnimationCurve DragFactorCurve = AnimationCurve::Constant(1);
    /// How many cells a drag can go beyond the soft range.
    float PositionHardRangeZoneSize = 5;
    /// The share of that overshoot that each frame takes back.
    float RubberBandCoefficient = 0.5f;
    /// The share of its speed that a released drag keeps in each frame.
    float InertiaMultiplier = 0.5f;
    bool AffectShaderCameraDistanceProperty = true;

    FloatRange ZoomSoftRange;
    FloatRange ZoomHardRange;
    /// Stops gestures and settling, but not scripted moves.
    bool IsLocked = false;
    /// Off, the next frame does not apply DragVelocity.
    bool Inertia = false;
    /// In cells a second.
    Vector2 DragVelocity{0, 0};
    /// The part of the view, in screen pixels from the lower left, that no control lies over; empty for all of it.
    /// The camera can bring every edge of the picture into it, and centres a picture that fits in it.
    Rect ClearArea;

    Event<float> OnCameraDistanceChanged;

private:
    /// Where the wheel has sent the zoom, which takes a few frames to get there.
    struct WheelZoom {
        Vector2 ScreenPivot;
        float Distance = 0;
    };

    void Setup() override;
    void Update() override;

    bool TakesGestures() const { return _isInitialized && !IsLocked; }
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// Where the camera may rest at that distance: its corners are the lowest and the highest position.
    Rect GetScaledPositionRange(float distance) const;
    void MoveWithinRange(Vector2 delta);
    void MoveInScreen(Vector2 screenDelta, float worldLength);
    void ZoomAroundWorldPivot(Vector2 pivot, float distance);
    void UpdateShaderDistance() const;
    void EndDrag(int pointerId);
    void ForgetLiftedPointers();
    void Glide();
    void PullIntoRange();
    void FollowWheel();
    void SettleZoom();
    Task<> Animate(float duration, CancellationToken token, CoreCameraTweenOptions options, float distance,
                   std::optional<Vector2> position);

    Inject<IApplicationEventProvider> _application;
    bool _isInitialized = false;
    /// How far from the origin the camera may rest when it is zoomed in.
    Vector2 _positionSoftRange{0, 0};
    bool _isDragStarted = false;
    double _lastDragTime = 0;
    std::map<int, Vector2> _previousPointerPositions;
    std::optional<WheelZoom> _wheelZoom;
    CancellationSource _focusing;
};

} // namespace TansyBrook
