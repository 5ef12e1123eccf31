#pragma once

#include "camera/camera_tween_options.h"
#include "painting/surface/pixel.h"
#include "runtime/tasks/task.h"

namespace Engine {
class Camera;
}

namespace TansyBrook {

class PixelImageView;
class TutorialToolOverlay;

/// The picture as a whole in its scene: the camera over it, where its cells lie, and searches among them. A distance is
/// half the height of the view, in cells. Drop the task of a move to start it without waiting.
class IImagePlacement : public virtual Object {
public:
    virtual Ref<Engine::Camera> Camera() const = 0;
    virtual Ref<SceneObject> Transform() const = 0;
    /// The parent of the surface, and of whatever is shown over it; a unit is a cell.
    virtual Ref<SceneObject> ContentRoot() const = 0;
    virtual Ref<TansyBrook::TutorialToolOverlay> TutorialToolOverlay() const = 0;

    /// Takes the surface in and fits the scene to it. A failure is logged.
    virtual Task<> InitializeAsync(Ref<PixelImageView> image, float maxScale, Callback<void()> onFinished = {}) = 0;
    /// Locks the camera for good, zooms out, and then calls back.
    virtual void Finish() = 0;
    /// Removes the scene, the surface included.
    virtual void Destroy() = 0;
    /// Keeps the player from moving the camera.
    virtual void SetLock(bool locked) = 0;
    /// The part of the screen, in pixels from the lower left, that the controls leave free; the camera can bring every
    /// cell into it. Empty for the whole screen.
    virtual void SetClearArea(Rect area) = 0;

    virtual float CameraDistance() const = 0;
    /// From 0, zoomed in, to 1.
    virtual float NormalizedCameraDistance() const = 0;
    virtual float ConvertZoomToCameraDistance(float zoom) const = 0;
    /// False when zoomed out so far that the numbers are gone.
    virtual bool CanDraw() const = 0;

    /// Moves over a world point, as near as the camera's range allows.
    virtual Task<> FocusOnAsync(Vector2 point, float distance, CancellationToken token = {},
                                CoreCameraTweenOptions options = {}) = 0;
    Task<> FocusOnAsync(const Ref<Pixel>& pixel, float distance, CancellationToken token = {},
                        CoreCameraTweenOptions options = {}) {
        return FocusOnAsync(ConvertPixelPositionToWorld(pixel->Position), distance, token, std::move(options));
    }
    /// The same for a cell position, but always at its own pace and by default easing in and out.
    virtual Task<> FocusAsync(Vector2Int position, float distance, CancellationToken token = {},
                              std::optional<CoreCameraTweenOptions> options = {}) = 0;
    Task<> FocusAsync(const Ref<Pixel>& pixel, float distance, CancellationToken token = {},
                      std::optional<CoreCameraTweenOptions> options = {}) {
        return FocusAsync(pixel->Position, distance, token, std::move(options));
    }
    /// Moves exactly to a world point and a distance.
    virtual Task<> FocusOutAsync(Vector2 target, float distance, float duration,
                                 CoreCameraTweenOptions options = {}) = 0;
    /// Shows the whole picture, from `multiplier` times the far end of the zoom range.
    Task<> FocusOutAsync(float duration, float multiplier = 1, CoreCameraTweenOptions options = {}) {
        return FocusOutAsync({0, 0}, ConvertZoomToCameraDistance(1) * multiplier, duration, std::move(options));
    }
    /// Follows an object until it is gone or the token is cancelled.
    virtual Task<> TrackFocusOn(Weak<SceneObject> target, CancellationToken token, float distance,
                                float speedMultiplier = 1, CoreCameraTweenOptions options = {}) = 0;

    virtual Vector2Int PixelIdToPixelPos(int id) const = 0;
    virtual int PixelPositionToPixelId(Vector2Int position) const = 0;
    /// The middle of the cell.
    virtual Vector2 ConvertPixelPositionToWorld(Vector2Int position) const = 0;
    virtual Vector3 ConvertPixelPositionToLocal(Vector2Int position) const = 0;
    virtual bool CheckPixelPositionIsInView(Vector2Int position) const = 0;
    /// The world point in the middle of the view, rounded down. It is not a cell position.
    virtual Vector2Int GetFocusedPixelWorldPosition() const = 0;

    /// An unpainted cell of that colour on the nearest ring around `start`, the one closest to the middle of the
    /// picture. None when there is none, or when `start` itself is one.
    virtual std::optional<Vector2Int> TryFindNearestPixelPosition(Vector2Int start, int colorId) const = 0;
    /// Of any colour, `start` included; none when all are painted.
    virtual Ref<Pixel> TryFindNearestUnpaintedPixel(Vector2Int start) const = 0;
    virtual Ref<Pixel> TryFindNearestUnpaintedPixelInView(Vector2Int start) const = 0;
};

} // namespace TansyBrook
