/*
 * Places a picture's surface among its surroundings, moves the camera over it and converts between
 * cells, ids and world points. InitializeAsync comes first: it stores the image that the
 * conversions and searches read, resets its node under Content, waits for the background and only
 * then keeps the finish callback. The focus methods choose a target and a duration and leave the
 * motion to CameraController. Painted fragments drive the progress property, and Finish locks the
 * camera, zooms out and calls back. A cell is one world unit wide, with the picture's middle at
 * the world origin.
 */
#include "painting/view/pixel_image_placement.h"

#include <limits>

#include "catalogue/assets/addressables_utils.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "core/logging/log.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/remote/remote_value_def.h"
#include "engine/animation/tweener.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "model/painting/core_backgrounds_data.h"
#include "painting/backgrounds/core_background_controller.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/camera_controller.h"
#include "painting/view/tutorial_tool_overlay.h"
#include "runtime/types/describe.h"
#include "services/haptics/haptics_service.h"

namespace TansyBrook {
namespace {

constexpr float FinishPauseSeconds = 0.4f;
constexpr float FinishZoomOutSeconds = 0.7f;

/// Walks the unpainted cells ring by ring, anticlockwise from `start`, until the picture is covered or `visit`, which
/// gets the cell and its ring, returns false.
void WalkUnpaintedSpiral(const PixelImageView& image, Vector2Int start, auto visit) {
    // The square around start must reach the farthest edge. In a 10 by 10 picture with start (2,
    // 3) the reaches are max(2, 7) = 7 and max(3, 6) = 6, so side is 15 and the walk ends after at
    // most 225 steps.
    const Vector2Int farthest = glm::max(start, image.Size() - 1 - start);
    const int side = 2 * std::max(farthest.x, farthest.y) + 1;
    Vector2Int offset{0, 0};
    Vector2Int direction{0, -1};
    for (int step = 0; step < side * side; ++step, offset += direction) {
        const int x = offset.x;
        const int y = offset.y;
        // An off-centre start makes the square overhang the picture, so a null pixel is skipped
        // rather than ending the walk.
        const Ref<Pixel> pixel = image.GetPixel(start + offset);
        if (pixel && !pixel->IsPainted && !visit(pixel, std::max(std::abs(x), std::abs(y))))
            return;
        // Turns left at the corners (1, 0), (1, 1), (-1, 1), (-1, -1) and then (2, -1). That last
        // kind lies one cell further on, in the next ring; a turn at (1, -1) would lead back to
        // (1, 0).
        if (x == y || (x < 0 && x == -y) || (x > 0 && x == 1 - y))
            direction = {-direction.y, direction.x};
    }
}

} // namespace

DESCRIBE(PixelImagePlacement, SceneComponentContext) {
    FIELD(InnerCamera);
    FIELD(Content);
    FIELD(TutorialOverlay);
    FIELD(Environment);
    FIELD(BackgroundPlaceholder);
    FIELD(CameraController);
    PROPERTY(Camera);
    PROPERTY(ContentRoot);
    PROPERTY(Background);
    PROPERTY(SizeTagProperty);
    PROPERTY(ProgressProperty);
}

// Errors are logged and not passed on, so awaiting this does not tell whether it succeeded. The
// float argument is ignored.
Task<> PixelImagePlacement::InitializeAsync(Ref<PixelImageView> image, float, Callback<void()> onFinished) {
    try {
        _image = image;
        const int imageSize = std::min(image->Size().x, image->Size().y);
        const Ref<SceneObject> node = image->Node();
        node->SetParent(Content, true);
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalEulerAngles({0, 0, 0});
        node->SetSize(Vector2(imageSize));

        // A background that fails to load is logged inside this call, so the camera, tag and
        // progress are still set up.
        co_await SetupEnvironment(imageSize);
        CameraController->Setup(image->Size());
        _onFinished = onFinished;
        const Ref<LevelsSizesDef> sizeClass = _collections->GetLevelSizeDef(image->CurrentData());
        SizeTagProperty->SetValue(sizeClass ? sizeClass->SizeTag : "");
        image->OnFragmentPainted.Subscribe(this, &PixelImagePlacement::UpdateProgress);
        // Shows what was painted before the subscription, without waiting for the next fragment.
        UpdateProgress();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> PixelImagePlacement::SetupEnvironment(int imageSize) {
    try {
        const Vector2 size = Environment->Size();
        // The shorter side becomes imageSize units: a 200 by 300 rectangle and 50 cells give a
        // scale of 0.25, hence 50 by 75.
        Environment->SetLocalScale(Vector3(static_cast<float>(imageSize) / std::min(size.x, size.y)));

        const std::string key = _backgrounds->GetCurrentBackground()->PrefabPath;
        _backgroundHandle = AddressablesUtils::CheckCacheMiss(Assets::Current().LoadAsync<Template>(key), key);
        const Ref<Template> source = co_await _backgroundHandle.GetTask();
        _background = source->Instantiate(BackgroundPlaceholder)->GetComponent<CoreBackgroundController>();
        _background
            ->Initialize({CameraController, &ImagePlacementCameraController::GetNormalizedPositionHard},
                         {CameraController, &ImagePlacementCameraController::NormalizedCameraDistance})
            .SetCameraDisplacementEnabled(true);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The picture is opaque, so while it fills the view nothing behind it needs drawing.
void PixelImagePlacement::LateUpdate() {
    const Ref<Canvas> surroundings = Environment->GetComponent<Canvas>();
    if (!surroundings || !_image)
        return;
    const Rect picture = ScreenRectOf(*_image->Image()->Node());
    // The rectangle is upright, so holding two opposite corners of the screen means covering all
    // of it.
    const bool fillsView = picture.Contains({0, 0}) && picture.Contains(InnerCamera->PixelSize());
    // While the image is not running, the surroundings stay enabled even behind a picture that
    // fills the view.
    surroundings->SetEnabled(!fillsView || !_image->Image()->IsRunning());
}

void PixelImagePlacement::UpdateProgress() {
    // Rounding down keeps 100 for the complete picture: a progress of 0.995 shows as 99.
    ProgressProperty->SetValue(std::floor(_image->ColoringProgress() * 100));
}

// The flag is set before SetLock, and from then on SetLock(false) clears only _isLocked while the
// camera stays locked. RunFinish is not awaited, so this returns before the zoom and the callback.
void PixelImagePlacement::Finish() {
    _isFinished = true;
    SetLock(true);
    _haptics->Play(HapticPresetKey::LevelCompleted);
    if (_background)
        _background->SetCameraDisplacementEnabled(false);
    RunFinish();
}

Task<> PixelImagePlacement::RunFinish() {
    co_await Delay(FinishPauseSeconds, DestroyToken());
    co_await FocusOutAsync(FinishZoomOutSeconds, New<RemoteFloatDef>("CoreFinishZoomOutMultiplier_New", 1.4f)->Get());
    // The zoom is given no token here, so the object may have been destroyed while it ran.
    if (!IsAlive())
        co_return;
    _onFinished();
    if (_image)
        _image->OnFragmentPainted.UnsubscribeAll(this);
}

// The node goes first, so the template's handle is released only after its background instance has
// been told to go.
void PixelImagePlacement::Destroy() {
    if (Node())
        Node()->Destroy();
    _backgroundHandle.Release();
}

void PixelImagePlacement::SetLock(bool locked) {
    _isLocked = locked;
    CameraController->IsLocked = locked || _isFinished;
}

void PixelImagePlacement::SetClearArea(Rect area) {
    CameraController->ClearArea = area;
}

float PixelImagePlacement::CameraDistance() const {
    return CameraController->CameraDistance();
}

float PixelImagePlacement::NormalizedCameraDistance() const {
    return CameraController->NormalizedCameraDistance();
}

float PixelImagePlacement::ConvertZoomToCameraDistance(float zoom) const {
    // Zoom is clamped first, so 1.5 gives the same distance as 1, the Max end of the soft range.
    return Tweens::Interpolate(CameraController->ZoomSoftRange.Min, CameraController->ZoomSoftRange.Max, Clamp01(zoom));
}

bool PixelImagePlacement::CanDraw() const {
    return CameraController->CalculateImageTransparency() < 1;
}

/// Zooming in is always slow; zooming out is the quicker the farther away it starts.
float PixelImagePlacement::FocusDuration(float distance) const {
    const float current = NormalizedCameraDistance();
    const float target = CameraController->NormalizeCameraDistance(distance);
    // The result lies between 0.5 and 1.5 seconds. Going from 0.2 to 0.8 takes 0.5 + (1 - 0.2 /
    // 0.6), about 1.17; from 0.5 to 0.8 the clamp leaves 0.5. The division is reached only when
    // target exceeds current, so it is never by zero.
    return 0.5f + (target > current ? Clamp01(1 - current / (target - current)) : 1);
}

Task<> PixelImagePlacement::FocusOnAsync(Vector2 point, float distance, CancellationToken token,
                                         CoreCameraTweenOptions options) {
    // A duration in the options wins over the computed one.
    return CameraController->FocusOnAsync(point, distance, options.Duration.value_or(FocusDuration(distance)), token,
                                          options);
}

Task<> PixelImagePlacement::FocusAsync(Vector2Int position, float distance, CancellationToken token,
                                       std::optional<CoreCameraTweenOptions> options) {
    CoreCameraTweenOptions own =
        options.value_or(CoreCameraTweenOptions{.MoveEase = Ease::InOutCubic, .ScaleEase = Ease::InOutCubic});
    // Clearing the duration makes FocusOnAsync compute it from the distance, even if the caller's
    // options carried one.
    own.Duration.reset();
    return FocusOnAsync(ConvertPixelPositionToWorld(position), distance, token, std::move(own));
}

Task<> PixelImagePlacement::FocusOutAsync(Vector2 target, float distance, float duration,
                                          CoreCameraTweenOptions options) {
    // The empty token means that a caller cannot cancel this move.
    return CameraController->FocusAsync(target, distance, duration, {}, std::move(options));
}

Task<> PixelImagePlacement::TrackFocusOn(Weak<SceneObject> target, CancellationToken token, float distance,
                                         float speedMultiplier, CoreCameraTweenOptions options) {
    return CameraController->TrackFocusAsync(target, speedMultiplier, distance, FocusDuration(distance), token,
                                             std::move(options));
}

Vector2Int PixelImagePlacement::PixelIdToPixelPos(int id) const {
    // Ids run row by row: with a width of 10, id 23 is cell (3, 2), and PixelPositionToPixelId
    // gives 3 + 2 * 10 = 23 again.
    return {id % _image->Size().x, id / _image->Size().x};
}

int PixelImagePlacement::PixelPositionToPixelId(Vector2Int position) const {
    return position.x + position.y * _image->Size().x;
}

Vector2 PixelImagePlacement::ConvertPixelPositionToWorld(Vector2Int position) const {
    // Gives the cell's centre: in a picture 10 wide, column 0 lies at -4.5 and column 9 at 4.5.
    return Vector2(position) + 0.5f - Vector2(_image->Size()) * 0.5f;
}

Vector3 PixelImagePlacement::ConvertPixelPositionToLocal(Vector2Int position) const {
    return Node()->InverseTransformPoint({ConvertPixelPositionToWorld(position), 0});
}

bool PixelImagePlacement::CheckPixelPositionIsInView(Vector2Int position) const {
    const Vector2 point = InnerCamera->WorldToViewportPoint({ConvertPixelPositionToWorld(position), 0});
    // Only the centre counts, so a cell that is partly visible can be reported as out of view.
    return point == glm::clamp(point, 0.0f, 1.0f);
}

Vector2Int PixelImagePlacement::GetFocusedPixelWorldPosition() const {
    // This is a world position rounded down, not a cell index: it lacks the half-size shift of
    // ViewportToCell and is negative left of or below the middle.
    return glm::floor(Vector2(InnerCamera->Node()->Position()));
}

Vector2Int PixelImagePlacement::ViewportToCell(Vector2 viewportPoint) const {
    // Undoes ConvertPixelPositionToWorld: at width 10, world x -4.5 becomes 0.5 and then column 0.
    // The result is not clamped, so it may lie outside the picture.
    return glm::floor(Vector2(InnerCamera->ViewportToWorldPoint({viewportPoint, 0})) + Vector2(_image->Size()) * 0.5f);
}

std::optional<Vector2Int> PixelImagePlacement::TryFindNearestPixelPosition(Vector2Int start, int colorId) const {
    const Vector2 middle = Node()->Position();
    Vector2Int nearest = start;
    int nearestRing = std::numeric_limits<int>::max();
    float nearestDistance = std::numeric_limits<float>::max();
    WalkUnpaintedSpiral(*_image, start, [&](const Ref<Pixel>& pixel, int ring) {
        // The ring with the first match is still walked to its end, because among its matches the
        // one closest to the middle wins.
        if (ring > nearestRing)
            return false;
        const float distance = glm::distance(ConvertPixelPositionToWorld(pixel->Position), middle);
        if (pixel->HaveColor(colorId) && distance < nearestDistance) {
            nearest = pixel->Position;
            nearestRing = ring;
            nearestDistance = distance;
        }
        return true;
    });
    // Empty both when nothing matches and when start itself matches, as ring 0 then ends the
    // search.
    return nearest != start ? std::optional(nearest) : std::nullopt;
}

Ref<Pixel> PixelImagePlacement::TryFindNearestUnpaintedPixel(Vector2Int start) const {
    Ref<Pixel> nearest;
    WalkUnpaintedSpiral(*_image, start, [&](const Ref<Pixel>& pixel, int) {
        // The first cell visited is in the nearest ring, and start itself qualifies if unpainted.
        // Null means that every cell is painted.
        nearest = pixel;
        return false;
    });
    return nearest;
}

Ref<Pixel> PixelImagePlacement::TryFindNearestUnpaintedPixelInView(Vector2Int start) const {
    PixelList pixels = _image->GetRect(ViewportToCell({0, 0}), ViewportToCell({1, 1}));
    std::erase_if(pixels, [](const Ref<Pixel>& pixel) { return !pixel || pixel->IsPainted; });
    // Distance here is a straight line, not a ring: an offset of (4, 0) at 4 beats (3, 3) at about
    // 4.24, whereas the spiral would meet (3, 3) first.
    const auto nearest = std::ranges::min_element(
        pixels, {}, [&](const Ref<Pixel>& pixel) { return glm::length(Vector2(pixel->Position - start)); });
    return nearest == pixels.end() ? nullptr : *nearest;
}

} // namespace TansyBrook
