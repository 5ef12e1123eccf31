/*
 * Joins the scene objects of the placement to the interface through which other code moves the
 * camera and looks up cells. The scene references are needed by the time InitializeAsync runs,
 * which then fills the private image, background and callback. Lock and finish are separate flags
 * that together decide whether the camera may move.
 */
#pragma once

#include "binding/property.h"
#include "binding/scene/scene_component_context.h"
#include "engine/assets/asset_handle.h"
#include "painting/view/image_placement.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

class CoreBackgroundController;
class CoreBackgroundsData;
class IHapticsService;
class ILevelsCollectionController;
class ImagePlacementCameraController;

/// The root of the template "Core/ImagePlacement": the easel, the background and the camera around a surface.
class PixelImagePlacement final : public SceneComponentContext, public IImagePlacement {
public:
    static constexpr std::string_view TemplateKey = "Core/ImagePlacement";

    Ref<Engine::Camera> Camera() const override { return InnerCamera; }
    Ref<SceneObject> Transform() const override { return Node(); }
    Ref<SceneObject> ContentRoot() const override { return Content; }
    Ref<TansyBrook::TutorialToolOverlay> TutorialToolOverlay() const override { return TutorialOverlay; }
    const Weak<CoreBackgroundController>& Background() const { return _background; }

    // The implementation does not use maxScale. onFinished is called once the closing zoom that
    // Finish starts has ended.
    Task<> InitializeAsync(Ref<PixelImageView> image, float maxScale, Callback<void()> onFinished = {}) override;
    void Finish() override;
    void Destroy() override;
    void SetLock(bool locked) override;
    void SetClearArea(Rect area) override;
    // Never goes back to false once Finish has run.
    bool IsFinished() const { return _isFinished; }
    // Reports the last SetLock request alone; after Finish the camera can be locked while this is
    // false.
    bool IsLocked() const { return _isLocked; }

    float CameraDistance() const override;
    float NormalizedCameraDistance() const override;
    float ConvertZoomToCameraDistance(float zoom) const override;
    bool CanDraw() const override;

    using IImagePlacement::FocusAsync;
    using IImagePlacement::FocusOnAsync;
    using IImagePlacement::FocusOutAsync;
    Task<> FocusOnAsync(Vector2 point, float distance, CancellationToken token = {},
                        CoreCameraTweenOptions options = {}) override;
    Task<> FocusAsync(Vector2Int position, float distance, CancellationToken token = {},
                      std::optional<CoreCameraTweenOptions> options = {}) override;
    Task<> FocusOutAsync(Vector2 target, float distance, float duration, CoreCameraTweenOptions options = {}) override;
    Task<> TrackFocusOn(Weak<SceneObject> target, CancellationToken token, float distance, float speedMultiplier = 1,
                        CoreCameraTweenOptions options = {}) override;

    Vector2Int PixelIdToPixelPos(int id) const override;
    int PixelPositionToPixelId(Vector2Int position) const override;
    Vector2 ConvertPixelPositionToWorld(Vector2Int position) const override;
    Vector3 ConvertPixelPositionToLocal(Vector2Int position) const override;
    bool CheckPixelPositionIsInView(Vector2Int position) const override;
    Vector2Int GetFocusedPixelWorldPosition() const override;

    std::optional<Vector2Int> TryFindNearestPixelPosition(Vector2Int start, int colorId) const override;
    Ref<Pixel> TryFindNearestUnpaintedPixel(Vector2Int start) const override;
    Ref<Pixel> TryFindNearestUnpaintedPixelInView(Vector2Int start) const override;

    Weak<Engine::Camera> InnerCamera;
    Weak<SceneObject> Content;
    Weak<TansyBrook::TutorialToolOverlay> TutorialOverlay;
    /// The easel and the background; it is scaled until its rectangle is the picture's.
    Weak<SceneObject> Environment;
    Weak<SceneObject> BackgroundPlaceholder;
    Weak<ImagePlacementCameraController> CameraController;

    // Created with the object, so it can be watched before InitializeAsync gives it a value.
    Ref<Property<std::string>> SizeTagProperty = New<Property<std::string>>();
    /// In whole percent.
    Ref<Property<float>> ProgressProperty = New<Property<float>>();

private:
    void LateUpdate() override;

    Task<> SetupEnvironment(int imageSize);
    Task<> RunFinish();
    void UpdateProgress();
    float FocusDuration(float distance) const;
    // The inverse of ConvertPixelPositionToWorld for a point given in the view, where (0, 0) and
    // (1, 1) are opposite corners.
    Vector2Int ViewportToCell(Vector2 viewportPoint) const;

    Inject<IHapticsService> _haptics;
    Inject<ILevelsCollectionController> _collections;
    Inject<CoreBackgroundsData> _backgrounds;

    // Kept from the load until Destroy, since the background is an instance of this template.
    AssetHandle<Template> _backgroundHandle;
    // Null until InitializeAsync. LateUpdate copes with that, but the cell conversions and
    // searches need it set.
    Weak<PixelImageView> _image;
    // Stays null while the template loads and if loading fails, so test it before use.
    Weak<CoreBackgroundController> _background;
    // Stored only after the wait for the background has ended.
    Callback<void()> _onFinished;
    // Keeps the camera locked whatever SetLock is told later.
    bool _isFinished = false;
    bool _isLocked = false;
};

} // namespace TansyBrook
