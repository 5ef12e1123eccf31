/*
 * Places canvases, draws them and converts points between the screen and nodes. Fit makes a root
 * canvas fill the screen or its camera's view; it runs after a change of settings, on a resize and
 * again before drawing, while nested canvases take their scale and camera from the root. Submit
 * collects the layers, removes what later opaque areas hide and queues one draw for each layer,
 * which runs afterwards with the matrix and size captured here.
 */
#include "engine/ui/graphics/canvas.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/surface_batcher.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_layer.h"
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

// Null for an overlay canvas and for a node outside any canvas; the conversions below then take
// world x and y as screen pixels.
Ref<Camera> CameraOf(const SceneObject& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->EventCamera() : nullptr;
}

/// Clearing to a colour costs a software rasteriser far less than drawing it over the whole view.
void ReplaceCoverByClearing(CanvasLayer& layer) {
    const PlacedGraphic& cover = layer.Graphics.front();
    const std::vector<UiVertex>& corners = cover.Target->Mesh().Vertices;
    // One clear colour can replace the cover only if all its vertices share a tint, so a gradient
    // is still drawn.
    if (std::ranges::count(corners, corners[0].Tint, &UiVertex::Tint) != std::ssize(corners))
        return;
    RenderDevice::Get().Clear(corners[0].Tint.ToColor() * cover.Placement.Tint);
    layer.Graphics.erase(layer.Graphics.begin());
}

/// The size of a pixel of the target in canvas space; none unless the canvas lies flat and upright before the view.
std::optional<float> PixelOnTarget(const Matrix4& toClip, Vector2Int size) {
    // These entries are zero only if there is no rotation or skew and w is the same over the whole
    // canvas, so that one pixel size holds everywhere. Mirrored axes are accepted.
    if (toClip[0].y != 0 || toClip[1].x != 0 || toClip[2].x != 0 || toClip[2].y != 0 || toClip[0].w != 0 ||
        toClip[1].w != 0 || toClip[2].w != 0 || toClip[3].w <= 0 || toClip[0].x == 0 || toClip[1].y == 0)
        return std::nullopt;
    // Clip space is 2 wide, hence the half: 0.004 per unit at w = 1 on a target 1000 pixels wide
    // gives 2 pixels per unit, so a pixel is 0.5 units. If the axes differ, the larger pixel size
    // is returned.
    const Vector2 pixelsPerUnit = glm::abs(Vector2(toClip[0].x, toClip[1].y)) / toClip[3].w * Vector2(size) * 0.5f;
    return 1 / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
}

/// How many pixels an opaque area must have to count as a cover of what is drawn before.
constexpr float LeastCover = 32 * 32;

/// The areas where the layer's graphics paint opaquely, in whole pixels of the target; none unless the canvas lies
/// flat and upright before the view.
std::vector<Rect> CoversOnTarget(const CanvasLayer& layer, const Matrix4& toClip, Vector2Int size) {
    const std::optional<float> pixel = PixelOnTarget(toClip, size);
    if (!pixel)
        return {};
    const auto toPixels = [&](Vector2 point) {
        const Vector4 clip = toClip * Vector4(point, 0, 1);
        return (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(size);
    };
    std::vector<Rect> covers;
    for (const Rect& cover : layer.OpaqueCovers) {
        // The transform may mirror an axis, so the corners are put in order again.
        const Vector2 first = toPixels(cover.Min()), second = toPixels(cover.Max());
        // Rounds inwards, since a pixel covered in part still shows what is behind it: an area
        // from 10.2 to 99.7 counts as 11 to 99.
        const Vector2 min = glm::ceil(glm::max(glm::min(first, second), Vector2(0)));
        const Vector2 max = glm::floor(glm::min(glm::max(first, second), Vector2(size)));
        // Both sides are tested because an area beyond a corner of the target can have two
        // negative ones, whose product would pass as large enough.
        if (max.x > min.x && max.y > min.y && (max.x - min.x) * (max.y - min.y) >= LeastCover)
            covers.push_back(Rect::Between(min, max));
    }
    return covers;
}

} // namespace

DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World);

DESCRIBE(Canvas, RenderSource) {
    ACCESSOR(Mode);
    ACCESSOR(WorldCamera);
    ACCESSOR(PlaneDistance);
    ACCESSOR(ReferenceResolution);
    ACCESSOR(SortingOrder);
    ACCESSOR(OverrideSorting);
}

// Climbs to the top without stopping at the first match, so the outermost canvas wins. The node
// itself counts, and the result is null if there is no canvas.
Ref<Canvas> Canvas::RootOf(const SceneObject& node) {
    Ref<Canvas> root;
    for (const SceneObject* at = &node; at; at = at->Parent().Get())
        if (Ref<Canvas> canvas = at->GetComponent<Canvas>())
            root = std::move(canvas);
    return root;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    Fit();
}

void Canvas::SetWorldCamera(Weak<Camera> camera) {
    _camera = std::move(camera);
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    Fit();
}

void Canvas::SetReferenceResolution(Vector2 size) {
    _referenceResolution = size;
    Fit();
}

// A nested canvas with order 5 inside one with order 2 yields 2, unless it overrides the sorting.
int Canvas::EffectiveSortingOrder() const {
    const Ref<Canvas> outer = Node()->Parent() ? Node()->Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer && !_overrideSorting ? outer->EffectiveSortingOrder() : _sortingOrder;
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = RootOf(*Node());
    const Vector2 reference = root->_referenceResolution;
    if (root->_mode == CanvasMode::World || reference.x <= 0 || reference.y <= 0)
        return 1;
    // The smaller ratio lets the whole reference area fit. A 1600 by 1200 screen with a reference
    // of 800 by 400 has ratios 2 and 3, so the factor is 2 and Fit makes the canvas 800 by 600
    // units.
    const Vector2 scale = Vector2(root->IsOverlay() ? Screen::Size() : root->_camera->PixelSize()) / reference;
    return std::min(scale.x, scale.y);
}

Ref<Camera> Canvas::EventCamera() const {
    const Ref<Canvas> root = RootOf(*Node());
    if (root->IsOverlay())
        return nullptr;
    return root->_camera ? Ref(root->_camera) : Camera::Main();
}

void Canvas::OnCreate() {
    Screen::Resized().Subscribe(this, &Canvas::Fit);
}

// The camera may move or change its view in any frame, whereas an overlay depends only on the
// screen size.
void Canvas::LateUpdate() {
    if (_mode == CanvasMode::Camera)
        Fit();
}

void Canvas::Fit() {
    if (!IsRunning())
        return;
    SceneObject& node = *Node();
    if (_mode == CanvasMode::World || !IsRoot()) {
        // Gives back the placement from before the canvas was first fitted. The exchange empties
        // the store, so this happens once and later changes to the node are left alone.
        if (const auto own = std::exchange(_ownPlacement, std::nullopt)) {
            node.SetAnchoredPosition(own->AnchoredPosition);
            node.SetSizeDelta(own->SizeDelta);
            node.SetLocalScale(own->Scale);
        }
        return;
    }
    // Saved only the first time, as a later call would save the fitted values instead.
    if (!_ownPlacement)
        _ownPlacement = {node.AnchoredPosition(), node.SizeDelta(), node.LocalScale()};
    const Vector2 pixels = IsOverlay() ? Screen::Size() : _camera->PixelSize();
    const Vector2 size = pixels / ScaleFactor();
    const float height = IsOverlay() ? pixels.y : _camera->ViewHeightAt(_planeDistance);
    const Vector3 outerScale = node.Parent() ? node.Parent()->WorldScale() : Vector3(1);
    // The height of the view over the height of the canvas in units, with the parent's scale
    // divided out: 1200 pixels over 600 units give 2 under an unscaled parent. The lower bound
    // avoids a division by zero.
    node.SetLocalScale(height / size.y / glm::max(glm::abs(outerScale), 1e-6f));
    node.SetRotation(IsOverlay() ? Quaternion(1, 0, 0, 0) : _camera->Node()->Rotation());
    node.SetSize(size);
    // The position is that of the pivot, so a centred pivot on a 1600 by 1200 overlay lies at
    // (800, 600).
    node.SetPosition(IsOverlay() ? Vector3(pixels * node.Pivot(), 0)
                                 : _camera->ViewportToWorldPoint({node.Pivot(), _planeDistance}));
}

// A view without an eye shows overlays and nothing else. Among the others, a camera canvas appears
// only to its own camera, and a world canvas to each one that sees its layer.
bool Canvas::IsSeenBy(const RenderView& view) const {
    if (IsOverlay() || !view.Eye)
        return IsOverlay() && !view.Eye;
    return _mode == CanvasMode::Camera ? view.Eye == _camera : view.Eye->SeesLayer(Node()->Layer());
}

void Canvas::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    if (!IsSeenBy(view) || !IsRoot())
        return;
    // Fitted again so that the matrix below matches the camera as it is now.
    Fit();
    const Matrix4 toClip = view.ViewProjection * Node()->LocalToWorld();
    // Only a fitted canvas has a rectangle that matches the view, so a world canvas passes no
    // frame.
    const auto frame = _mode == CanvasMode::World ? std::nullopt : std::optional(Node()->LocalRect());
    std::vector<CanvasLayer> layers = CanvasLayer::Collect(*this, CanvasLayer::Purpose::Drawing);
    const std::optional<float> pixel = PixelOnTarget(toClip, view.Size);
    std::vector<bool> hidesViews;
    for (CanvasLayer& layer : layers)
        hidesViews.push_back(layer.PrepareToDraw(frame, pixel));
    // A layer drawn later, by its sorting order or else by its place in the tree, may hide some of an earlier one, such
    // as a window the dim under it.
    if (pixel)
        for (size_t later = 0; later < layers.size(); ++later)
            for (const Rect& cover : layers[later].OpaqueCovers)
                for (size_t index = 0; index < layers.size(); ++index)
                    if (layers[index].SortingOrder < layers[later].SortingOrder ||
                        (layers[index].SortingOrder == layers[later].SortingOrder && index < later))
                        layers[index].HideUnder(cover);
    for (size_t index = 0; index < layers.size(); ++index) {
        CanvasLayer& layer = layers[index];
        const bool hidesView = hidesViews[index];
        // The braces evaluate their members in order, so Covers must stay before Draw, which moves
        // the layer away.
        items.push_back(
            {.SortingOrder = layer.SortingOrder,
             .Distance = view.Eye ? view.DistanceTo(Node()->Position()) : 0,
             .HidesView = hidesView,
             .Covers = CoversOnTarget(layer, toClip, view.Size),
             .Draw = [layer = std::move(layer), toClip, size = view.Size, hidesView](SurfaceBatcher& surfaces) mutable {
                 // Surfaces batched so far have to be painted before this layer goes over them.
                 surfaces.Flush();
                 // A clear wipes the target whatever the depth, so it can replace the cover only
                 // when there is no depth test.
                 if (hidesView && !surfaces.DepthTest())
                     ReplaceCoverByClearing(layer);
                 layer.Draw(UiBatcher(toClip, size, surfaces.DepthTest()));
             }});
    }
}

Vector2 LocalToScreenPoint(const SceneObject& node, Vector2 local) {
    const Vector3 world = node.TransformPoint({local, 0});
    const Ref<Camera> camera = CameraOf(node);
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vector2> ScreenToLocalPoint(const SceneObject& node, Vector2 screen) {
    return ScreenToLocalPoint(node, screen, CameraOf(node));
}

std::optional<Vector2> ScreenToLocalPoint(const SceneObject& node, Vector2 screen, const Ref<Camera>& camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{.Origin = {screen, 0}};
    // Solves origin + x * right + y * up = the ray at some distance, which needs no scale along z.
    const Matrix4& toWorld = node.LocalToWorld();
    // The columns are the node's right and up axes and the reversed ray, so the solution holds the
    // local x and y and, in z, the distance along the ray.
    const glm::mat3 axes(Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.Direction);
    const Vector3 hit = glm::inverse(axes) * (ray.Origin - Vector3(toWorld[3]));
    // A ray parallel to the plane makes the matrix singular and the result not finite. With a
    // camera, a negative distance means the plane is hit behind it.
    if (!std::isfinite(hit.x + hit.y + hit.z) || (camera && hit.z < 0))
        return std::nullopt;
    return Vector2(hit);
}

// Projects all four corners, as rotation or perspective can make any of them the outermost. A 100
// by 100 square turned by 45 degrees on an unscaled overlay gives bounds about 141 pixels wide.
Rect ScreenRectOf(const SceneObject& node, std::optional<Rect> local) {
    const Rect area = local.value_or(node.LocalRect());
    Vector2 min = LocalToScreenPoint(node, area.Min()), max = min;
    for (const Vector2& corner : {area.Max(), Vector2(area.x, area.Max().y), Vector2(area.Max().x, area.y)}) {
        const Vector2 point = LocalToScreenPoint(node, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

} // namespace Engine
