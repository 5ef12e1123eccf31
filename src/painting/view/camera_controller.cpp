/*
 * Moves and zooms the orthographic camera over the picture, for gestures and for scripted moves.
 * Drags and pinches act at once and may go past the soft ranges, while the wheel only sets a goal.
 * Update then works each frame: it glides on with what is left of the drag, draws position and
 * zoom back into the soft ranges, and follows the wheel. Scripted moves go through Animate, which
 * runs until it is done or cancelled. Setup with the image size has to come first, since the
 * ranges are made from it.
 */
#include "painting/view/camera_controller.h"

#include "core/events/application_events.h"
#include "core/logging/log.h"
#include "defs/remote/remote_value_def.h"
#include "engine/animation/tweener.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

// Distances are orthographic sizes, that is, half the height of the view. At 5 the view is 10
// cells high.
constexpr float NearestSoftDistance = 5;
constexpr float NearestHardDistance = 3;
constexpr float ZoomPerNotch = 0.1f;
/// Shares of the remaining way that are covered in a second.
constexpr float ZoomSettleRate = 10;
constexpr float WheelRate = 20;
/// A finger that rests this long before it lifts does not fling the picture.
constexpr double RestSeconds = 0.08;

/// A move along one axis that slows down beyond the soft range and stops `zone` past it. The way back is free.
float ClampPosition(float current, float delta, FloatRange soft, float zone) {
    const auto beyond = [soft](float position) { return std::max({soft.Min - position, position - soft.Max, 0.0f}); };
    const float next = current + delta;
    // A move that leads no further out is taken whole, both inside the range and on the way back.
    if (beyond(next) <= beyond(current))
        return next;
    // With a soft range of 0 to 10 and a zone of 4, a move of 2 from 12 is already halfway through
    // the zone, so it is halved and ends at 13. No move passes 14.
    const float factor = 1 - Clamp01(beyond(current) / zone);
    return std::clamp(current + factor * delta, soft.Min - zone, soft.Max + zone);
}

/// Eases towards the target, and arrives exactly.
float Approach(float current, float target, float share) {
    // A Lerp alone would only come ever closer. FollowWheel compares for equality to see that it
    // is done, so the last bit is jumped.
    return std::abs(current - target) > 0.001f ? Lerp(current, target, share) : target;
}

} // namespace

DESCRIBE(ImagePlacementCameraController, Component) {
    FIELD(UICamera);
    FIELD(DragFactorCurve);
    FIELD(PositionHardRangeZoneSize);
    FIELD(RubberBandCoefficient);
    FIELD(InertiaMultiplier);
    FIELD(AffectShaderCameraDistanceProperty);
}

void ImagePlacementCameraController::Setup() {
    // A finger may lift during the pause, so the drag is forgotten; otherwise its old position
    // could make the picture jump later.
    _application->ApplicationPaused.Subscribe(this, [this] {
        _isDragStarted = false;
        _previousPointerPositions.clear();
    });
}

void ImagePlacementCameraController::Setup(Vector2Int imageSize) {
    // The picture is centred on the origin, so half its size is how far its edges lie. For 32 by
    // 48 cells and the default multiplier, the furthest soft distance is 16 * 1.85 = 29.6 and the
    // hard one 32.56.
    _positionSoftRange = Vector2(imageSize) * 0.5f;
    const float half = std::min(_positionSoftRange.x, _positionSoftRange.y);
    ZoomSoftRange = {NearestSoftDistance, half * New<RemoteFloatDef>("CoreZoomLimitMultiplier", 1.85f)->Get()};
    ZoomHardRange = {NearestHardDistance, ZoomSoftRange.Max * 1.1f};
    // Set before UpdateShaderDistance, which does nothing until then.
    _isInitialized = true;
    Inertia = true;
    UpdateShaderDistance();
}

float ImagePlacementCameraController::CameraDistance() const {
    return UICamera->OrthographicSize;
}

void ImagePlacementCameraController::SetCameraDistance(float distance) {
    // Listeners hear only of real changes, so setting the same distance each frame raises nothing.
    if (distance == CameraDistance())
        return;
    UICamera->OrthographicSize = distance;
    if (IsRunning())
        UpdateShaderDistance();
    OnCameraDistanceChanged.Raise(distance);
}

Vector2 ImagePlacementCameraController::GetNormalizedPositionHard() const {
    // Reaches 1 at the picture's edge plus the zone. With an edge at 16 and a zone of 4, position
    // 10 gives 0.5.
    return Position() / (_positionSoftRange + PositionHardRangeZoneSize);
}

float ImagePlacementCameraController::CalculateImageTransparency() const {
    // Stays 0 through the nearest third of the soft range and then rises evenly: two thirds of the
    // way out gives 0.5, the far end 1.
    return Clamp01(1.5f * ZoomSoftRange.Normalize(CameraDistance()) - 0.5f);
}

void ImagePlacementCameraController::UpdateShaderDistance() const {
    if (AffectShaderCameraDistanceProperty && _isInitialized)
        Shader::Globals().SetFloat("_CameraDistance", CalculateImageTransparency());
}

Vector3 ImagePlacementCameraController::ScreenToWorldPoint(Vector2 screenPoint) const {
    // The depth passed is the camera's distance from z = 0, so the point lands on the plane of the
    // picture.
    return UICamera->ScreenToWorldPoint({screenPoint, std::abs(UICamera->Node()->Position().z)});
}

Vector2 ImagePlacementCameraController::Position() const {
    return UICamera->Node()->Position();
}

void ImagePlacementCameraController::SetPosition(Vector2 position) {
    if (position != Position())
        UICamera->Node()->SetPosition({position, UICamera->Node()->Position().z});
}

/// The soft range closes as the camera leaves, so the whole picture is always seen centred. It still reaches far enough
/// to bring each edge of the picture clear of the controls, and keeps a picture that fits among them in their middle.
Rect ImagePlacementCameraController::GetScaledPositionRange(float distance) const {
    const Vector2 pixels = UICamera->PixelSize();
    const Vector2 halfView{distance * pixels.x / pixels.y, distance};
    const float worldPerPixel = 2 * distance / pixels.y;
    // Until a clear area with a size is set, the whole screen counts as clear.
    const Rect clear = ClearArea.width > 0 && ClearArea.height > 0 ? ClearArea : Rect::Between({0, 0}, pixels);
    // Where the clear area's sides lie from the middle of the view.
    const Vector2 clearLow = clear.Min() * worldPerPixel - halfView;
    const Vector2 clearHigh = clear.Max() * worldPerPixel - halfView;
    // With half the picture at 16 cells and a normalised distance of 0.25 this is 12 to each side,
    // and at a distance of 1 it is 0.
    const Vector2 centred = _positionSoftRange * (1 - NormalizeCameraDistance(distance));
    Vector2 low, high;
    for (int axis = 0; axis < 2; ++axis) {
        // The positions that put the picture's far edge on the clear area's far side, and its near edge on the near.
        const float farEdgeClear = _positionSoftRange[axis] - clearHigh[axis];
        const float nearEdgeClear = -_positionSoftRange[axis] - clearLow[axis];
        const FloatRange fits{farEdgeClear, nearEdgeClear};
        // The picture fits into the clear area along this axis. With its edges at -10 and 10 and
        // the clear area from -12 to 14, the camera may stand from -4 to 2, and a wider range,
        // such as -5 to 5, is cut to that.
        if (fits.Min <= fits.Max) {
            low[axis] = fits.Clamp(-centred[axis]);
            high[axis] = fits.Clamp(centred[axis]);
        } else {
            // Too long to fit, so the range is widened until either edge can be brought clear.
            // With edges at -20 and 20 and the same clear area, a range of -2 to 2 becomes -8 to
            // 6.
            low[axis] = std::min(-centred[axis], nearEdgeClear);
            high[axis] = std::max(centred[axis], farEdgeClear);
        }
    }
    return Rect::Between(low, high);
}

void ImagePlacementCameraController::MoveWithinRange(Vector2 delta) {
    const Rect soft = GetScaledPositionRange(CameraDistance());
    Vector2 position = Position();
    // Each axis is limited on its own, so a camera held at one side still slides along the other.
    for (int axis = 0; axis < 2; ++axis)
        position[axis] =
            ClampPosition(position[axis], delta[axis], {soft.Min()[axis], soft.Max()[axis]}, PositionHardRangeZoneSize);
    SetPosition(position);
}

/// Makes the picture follow a finger.
void ImagePlacementCameraController::MoveInScreen(Vector2 screenDelta, float worldLength) {
    // The direction comes from the screen and the length from the world, and the camera goes the
    // opposite way to the finger. A delta of (30, 40) over a length of 2 moves it by (-1.2, -1.6)
    // times the curve's factor. Tiny deltas are skipped, as they would divide by nearly zero.
    if (const float pixels = glm::length(screenDelta); pixels > 1e-5f)
        MoveWithinRange(-screenDelta / pixels * worldLength * DragFactorCurve.Evaluate(pixels));
}

void ImagePlacementCameraController::ZoomAroundWorldPivot(Vector2 pivot, float distance) {
    const float before = CameraDistance();
    SetCameraDistance(ZoomHardRange.Clamp(distance));
    // Scales the way to the pivot by the same ratio as the view, which keeps the pivot still on
    // screen. With the pivot at 10, the camera at 4 and the distance halved, it moves to 7. The
    // ratio uses the clamped distance, so at the hard limit the camera does not slide.
    SetPosition(pivot + (Position() - pivot) * (CameraDistance() / before));
}

void ImagePlacementCameraController::OnBeginDrag(const Ref<PointerEventData>& event) {
    if (!TakesGestures())
        return;
    // Only the pointer that starts the drag is stored here; OnPinch stores the others.
    if (!std::exchange(_isDragStarted, true))
        _previousPointerPositions[event->PointerId] = event->Position;
    // Touching a gliding picture stops it.
    DragVelocity = {0, 0};
}

void ImagePlacementCameraController::OnDrag(const Ref<PointerEventData>& event) {
    const auto previous = _previousPointerPositions.find(event->PointerId);
    if (!TakesGestures() || Input::TouchCount() > 1 || !_isDragStarted || previous == _previousPointerPositions.end())
        return;
    const Vector2 moved = ScreenToWorldPoint(event->Position) - ScreenToWorldPoint(previous->second);
    // Negative because the camera moves against the finger. With time standing still the division
    // is avoided and the velocity is zero.
    DragVelocity = Time::Delta() > 0 ? -moved / Time::Delta() : Vector2(0);
    MoveInScreen(event->Delta, glm::length(moved));
    previous->second = event->Position;
    _lastDragTime = Time::UnscaledNow();
}

void ImagePlacementCameraController::OnEndDrag(const Ref<PointerEventData>& event) {
    if (TakesGestures())
        EndDrag(event->PointerId);
}

void ImagePlacementCameraController::EndDrag(int pointerId) {
    _previousPointerPositions.erase(pointerId);
    if (_previousPointerPositions.empty())
        _isDragStarted = false;
    // The velocity is kept only if the last drag event was recent enough, and Glide then uses it.
    if (Time::UnscaledNow() - _lastDragTime > RestSeconds)
        DragVelocity = {0, 0};
}

void ImagePlacementCameraController::OnScroll(const Ref<PointerEventData>& event) {
    if (!TakesGestures())
        return;
    // A notch builds on the goal still being followed, so quick notches add up: two of them take a
    // distance of 10 to 9 and then to 8.1.
    const float from = _wheelZoom ? _wheelZoom->Distance : CameraDistance();
    _wheelZoom = {event->Position, ZoomHardRange.Clamp(from * (1 - event->ScrollDelta.y * ZoomPerNotch))};
}

void ImagePlacementCameraController::OnPinch(const Ref<PinchEventData>& event) {
    if (!TakesGestures())
        return;
    // Both points are measured before the zoom, so their distance fits the move that the fingers
    // made at the old scale.
    const Vector2 pivot = ScreenToWorldPoint(event->Position);
    const Vector2 previous = ScreenToWorldPoint(event->Position - event->DeltaPosition);
    ZoomAroundWorldPivot(pivot, CameraDistance() / event->Scale);
    // Keeps the picture from gliding in the first frame after the pinch; Update switches it on
    // again at its end.
    Inertia = false;
    MoveInScreen(event->DeltaPosition, glm::distance(pivot, previous));
    // The finger that stays down goes on dragging from where it is now, without a jump.
    for (const Touch& touch : event->Touches)
        _previousPointerPositions[touch.FingerId] = touch.Position;
}

void ImagePlacementCameraController::Update() {
    // While gestures are not taken, the wheel's goal is dropped, so it does not resume afterwards.
    if (!TakesGestures()) {
        _wheelZoom.reset();
        return;
    }
    ForgetLiftedPointers();
    if (Input::TouchCount() > 1)
        return;
    // A picture held by a finger is not pulled; it returns into its range after the release.
    if (!_isDragStarted) {
        Glide();
        PullIntoRange();
    }
    // One or the other, since both set the distance. A wheel goal may lie beyond the soft range,
    // and SettleZoom brings the camera back once it is reached.
    if (_wheelZoom)
        FollowWheel();
    else
        SettleZoom();
    Inertia = true;
}

/// Ends the drags whose end never arrived, as happens under a lock or after a pinch.
void ImagePlacementCameraController::ForgetLiftedPointers() {
    if (!_isDragStarted || Input::TouchCount() >= std::ssize(_previousPointerPositions))
        return;
    // Walks over a copy, because EndDrag erases from the original map.
    for (const auto& [id, position] : std::map(_previousPointerPositions)) {
        if (std::ranges::count(Input::Touches(), id, &Touch::FingerId) == 0)
            EndDrag(id);
    }
}

void ImagePlacementCameraController::Glide() {
    if (!Inertia || DragVelocity == Vector2(0))
        return;
    // With a multiplier of 0.95 and a frame of 0.02 seconds, 93.1% of the velocity is left after
    // the frame.
    DragVelocity *= InertiaMultiplier * (1 - Time::Delta());
    if (glm::length(DragVelocity) <= 0.01f)
        DragVelocity = {0, 0};
    MoveWithinRange(DragVelocity * Time::Delta());
}

void ImagePlacementCameraController::PullIntoRange() {
    const Rect soft = GetScaledPositionRange(CameraDistance());
    // Covers a fixed share of the overshoot per frame: with a coefficient of 0.1, 4 cells become
    // 3.6. Inside the range the clamp changes nothing and the camera stays.
    SetPosition(Lerp(Position(), glm::clamp(Position(), soft.Min(), soft.Max()), RubberBandCoefficient));
}

void ImagePlacementCameraController::FollowWheel() {
    // Copied out, since the goal may be reset before the pivot is used.
    const auto [pivot, target] = *_wheelZoom;
    // The exponential makes the speed independent of the frame rate. At 60 frames a second about
    // 28% of the way is covered in each.
    const float distance = Approach(CameraDistance(), target, 1 - std::exp(-WheelRate * Time::UnscaledDelta()));
    if (distance == target)
        _wheelZoom.reset();
    // The pivot is kept as a screen point and converted anew each frame, because the camera has
    // moved since.
    ZoomAroundWorldPivot(ScreenToWorldPoint(pivot), distance);
}

void ImagePlacementCameraController::SettleZoom() {
    const float distance = CameraDistance();
    if (ZoomSoftRange.Contains(distance))
        return;
    const float limit = distance > ZoomSoftRange.Max ? ZoomSoftRange.Max : ZoomSoftRange.Min;
    SetCameraDistance(ZoomHardRange.Clamp(Approach(distance, limit, Time::Delta() * ZoomSettleRate)));
}

Task<> ImagePlacementCameraController::Animate(float duration, CancellationToken token, CoreCameraTweenOptions options,
                                               float distance, std::optional<Vector2> position) {
    try {
        // A wheel zoom still under way would pull the distance elsewhere in Update.
        _wheelZoom.reset();
        const float startDistance = CameraDistance();
        const Vector2 startPosition = Position();
        // A pure zoom leaves the velocity alone; only a move to a position ends the glide.
        if (position)
            DragVelocity = {0, 0};
        double elapsed = 0;
        for (float progress = 0; progress < 1;) {
            // A duration of 0 skips the wait, so the camera is at its goal before the first
            // suspension.
            if (duration > 0) {
                co_await NextFrame();
                // The component may have been destroyed during the wait, so nothing of it is
                // touched and OnComplete is not called.
                if (!IsAlive())
                    co_return;
                // Cancelling leaves the camera where it is, and OnComplete still runs.
                if (token.IsCancelled())
                    break;
                elapsed += Time::Delta();
            }
            // Set to exactly 1 at the end, which closes the loop and evaluates the easing at its
            // last point.
            progress = elapsed + TimeTolerance >= duration ? 1 : static_cast<float>(elapsed / duration);
            const auto eased = [progress](Ease ease) { return AnimationCurve(ease).Evaluate(progress); };
            SetCameraDistance(Tweens::Interpolate(startDistance, distance, eased(options.ScaleEase)));
            if (position)
                SetPosition(Tweens::Interpolate(startPosition, *position, eased(options.MoveEase)));
        }
        options.OnComplete();
    } catch (const std::exception& error) {
        // Callers such as ChangeDistance drop the task, so the error is logged here.
        Log::Exception(error);
    }
}

Task<> ImagePlacementCameraController::ChangeDistanceAsync(float distance, float duration, CancellationToken token,
                                                           CoreCameraTweenOptions options) {
    return Animate(duration, token, std::move(options), distance, std::nullopt);
}

void ImagePlacementCameraController::ChangeDistance(float distance, float duration, CoreCameraTweenOptions options) {
    // Only this variant clamps to the soft range; ChangeDistanceAsync takes the distance as given.
    ChangeDistanceAsync(ZoomSoftRange.Clamp(distance), duration, {}, std::move(options));
}

Task<> ImagePlacementCameraController::FocusAsync(Vector2 position, float distance, float duration,
                                                  CancellationToken token, CoreCameraTweenOptions options) {
    // Restart comes before the test below, so an earlier focus ends even when this one has no way
    // to go. Either the next focus or the caller's token stops the move.
    const CancellationSource move = CancellationSource::Linked({_focusing.Restart(), token});
    // Within half a cell and at the same distance there is nothing to animate, but the caller
    // still gets its OnComplete.
    if (glm::distance(Position(), position) <= 0.5f && distance == CameraDistance())
        Log::Guard(options.OnComplete);
    else
        co_await Animate(duration, move.Token(), options, distance, position);
}

Task<> ImagePlacementCameraController::FocusOnAsync(Vector2 position, float distance, float duration,
                                                    CancellationToken token, CoreCameraTweenOptions options) {
    // Clamped first, since the range of positions depends on the distance at which the camera will
    // arrive.
    distance = ZoomSoftRange.Clamp(distance);
    const Rect range = GetScaledPositionRange(distance);
    return FocusAsync(glm::clamp(position, range.Min(), range.Max()), distance, duration, token, std::move(options));
}

Task<> ImagePlacementCameraController::TrackFocusAsync(Weak<SceneObject> target, float lerpSpeed, float distance,
                                                       float duration, CancellationToken token,
                                                       CoreCameraTweenOptions options) {
    if (IsLocked)
        co_return;
    // Not awaited: the zoom runs beside the loop, which goes on following after the zoom has
    // ended.
    ChangeDistanceAsync(distance, duration, token, options);
    while (IsAlive() && target && !token.IsCancelled()) {
        // Covers a share of the remaining way per frame, a tenth at a speed of 5 and a frame of
        // 0.02 seconds, so the camera trails a moving target.
        SetPosition(Lerp(Position(), Vector2(target->Position()), Time::Delta() * lerpSpeed));
        co_await NextFrame();
    }
}

} // namespace TansyBrook
