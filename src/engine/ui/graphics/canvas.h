#pragma once

#include <optional>

#include "engine/render/render_source.h"

namespace Engine {

enum class CanvasMode {
    /// Fills the screen, over every camera. World positions on it are screen pixels.
    Overlay,
    /// Fills the view of its camera, sorted among the other things that the camera sees.
    Camera,
    /// Stands in the world like any other object.
    World
};

/// Draws the graphics below it in the order of the tree. The outermost canvas decides where and at what scale; one
/// within it can only hide its part, when disabled, or give it a sorting order of its own.
class Canvas final : public RenderSource {
public:
    /// The outermost canvas on or above an object.
    static Ref<Canvas> RootOf(const SceneObject& node);
    bool IsRoot() const { return RootOf(*Node()) == this; }

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    /// A Camera canvas without one is an overlay; a World canvas uses it, or the main camera, for the pointer.
    const Weak<Camera>& WorldCamera() const { return _camera; }
    void SetWorldCamera(Weak<Camera> camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    /// The canvas is scaled until this just fits the screen, and grows along the axis that has room left. Zero makes a
    /// unit one pixel.
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Makes an inner canvas use its own sorting order, which also frees it from the masks above it.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// The order it is drawn in: its own, or that of the canvas above it.
    int EffectiveSortingOrder() const;

    /// Screen pixels in a canvas unit.
    float ScaleFactor() const;
    /// The camera through which it is seen; none for an overlay.
    Ref<Camera> EventCamera() const;
    bool IsOverlay() const { return _mode == CanvasMode::Overlay || (_mode == CanvasMode::Camera && !_camera); }

    /// Sizes and places a root canvas for the screen or its camera.
    void Fit();
    void Submit(const RenderView& view, std::vector<RenderItem>& items) override;

private:
    /// What Fit overwrites, kept for the day the canvas is put under another.
    struct OwnPlacement {
        Vector2 AnchoredPosition;
        Vector2 SizeDelta;
        Vector3 Scale;
    };

    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void OnParentChanged() override { Fit(); }
    void LateUpdate() override;
    bool IsSeenBy(const RenderView& view) const;

    CanvasMode _mode = CanvasMode::Overlay;
    Weak<Camera> _camera;
    float _planeDistance = 100;
    Vector2 _referenceResolution{1080, 1920};
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::optional<OwnPlacement> _ownPlacement;
};

// Conversions for an object on any kind of canvas. One that is on none is taken to be on an overlay.

/// A point of the object's own space, on the screen.
Vector2 LocalToScreenPoint(const SceneObject& node, Vector2 local);
/// Where a screen point falls on the object's plane; none when it misses the plane or the object has no extent.
std::optional<Vector2> ScreenToLocalPoint(const SceneObject& node, Vector2 screen);
/// The same, where the camera of the object's canvas is known already; none for an overlay.
std::optional<Vector2> ScreenToLocalPoint(const SceneObject& node, Vector2 screen, const Ref<Camera>& camera);
/// The upright screen rectangle around the object's rectangle, or around another one in its space.
Rect ScreenRectOf(const SceneObject& node, std::optional<Rect> local = std::nullopt);

} // namespace Engine
