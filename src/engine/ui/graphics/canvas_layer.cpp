#include "engine/ui/graphics/canvas_layer.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"

namespace Engine {
namespace {

Rect Inset(const Rect& area, Vector4 padding) {
    return Rect::Between(area.Min() + Vector2(padding.x, padding.w), area.Max() - Vector2(padding.z, padding.y));
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vector2 min = glm::max(first.Min(), second.Min());
    return Rect::Between(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

void Narrow(std::optional<Rect>& opening, const Rect& area) {
    opening = Intersection(area, opening.value_or(area));
}

/// The upright rectangle around a transformed one.
Rect Around(const Rect& area, const Matrix4& matrix) {
    const auto* m = reinterpret_cast<const float*>(&matrix);
    const float x = area.x + area.width / 2, y = area.y + area.height / 2;
    const float width = std::abs(m[0]) * area.width + std::abs(m[4]) * area.height;
    const float height = std::abs(m[1]) * area.width + std::abs(m[5]) * area.height;
    return {m[0] * x + m[4] * y + m[12] - width / 2, m[1] * x + m[5] * y + m[13] - height / 2, width, height};
}

/// Whether it paints every pixel of `frame` with nothing showing through.
bool Covers(const PlacedGraphic& graphic, const Rect& frame) {
    constexpr float Rounding = 0.05f;
    const UiPlacement& placement = graphic.Placement;
    const Rect needed = Inset(frame, Vector4(Rounding));
    if (!placement.Bounds.Contains(needed.Min()) || !placement.Bounds.Contains(needed.Max()))
        return false;
    const UiMesh& mesh = graphic.Target->Mesh();
    return placement.IsUpright() && !placement.Surface && !graphic.Opening && placement.Tint.a >= 1 &&
           mesh.Vertices.size() == 4 && mesh.Paints[0].Type == UiPaint::Kind::Solid &&
           std::ranges::all_of(mesh.Vertices, [](const UiVertex& vertex) { return vertex.Tint.a == 255; });
}

/// Whether what it paints can hide what lies behind: nothing fades it, cuts it to an outline or blends it otherwise.
bool MayHide(const UiPlacement& placement) {
    const Material* material = placement.Surface.Get();
    return placement.IsUpright() && placement.Tint.a >= 1 && !placement.Mask &&
           (!material || (material->KeepsAlpha && material->Blend == BlendMode::Alpha));
}

/// An area of canvas space that it paints opaquely, taken a little within its edges and those of its clip and masks.
std::optional<Rect> Hiding(const PlacedGraphic& graphic, const Rect& painted) {
    constexpr float Margin = 2;
    const UiPlacement& placement = graphic.Placement;
    Rect area = Inset(painted, Vector4(Margin));
    // The clip fades its sides as far in as they are soft.
    if (placement.Clip)
        area = Intersection(area, Inset(*placement.Clip, Vector4(placement.ClipSoftness.x, placement.ClipSoftness.w,
                                                                 placement.ClipSoftness.z, placement.ClipSoftness.y) +
                                                             Margin));
    if (graphic.Opening)
        area = Intersection(area, *graphic.Opening);
    return area.width > 0 && area.height > 0 ? std::optional(area) : std::nullopt;
}

/// Where it paints every pixel with nothing showing through, in canvas space, a little within its edges.
std::optional<Rect> OpaqueArea(const PlacedGraphic& graphic) {
    const UiPlacement& placement = graphic.Placement;
    if (!MayHide(placement))
        return std::nullopt;
    const UiMesh& mesh = graphic.Target->Mesh();
    if (mesh.Vertices.size() != 4 || mesh.Paints.size() != 1)
        return std::nullopt;
    const UiPaint& paint = mesh.Paints[0];
    const Rect local = mesh.Bounds();
    const auto atCorner = [&](const UiVertex& vertex) {
        return vertex.Tint.a == 255 && (vertex.Position.x == local.x || vertex.Position.x == local.Max().x) &&
               (vertex.Position.y == local.y || vertex.Position.y == local.Max().y);
    };
    const bool opaquePaint = paint.Type == UiPaint::Kind::Solid ||
                             (paint.Type == UiPaint::Kind::Texture && paint.Source && paint.Source->IsOpaque());
    const bool opaquePart =
        paint.Type == UiPaint::Kind::Texture && paint.Source && paint.OpaqueUv.width > 0 && paint.OpaqueUv.height > 0;
    if ((!opaquePaint && !opaquePart) || local.width <= 0 || local.height <= 0 ||
        !std::ranges::all_of(mesh.Vertices, atCorner))
        return std::nullopt;
    if (opaquePaint)
        return Hiding(graphic, placement.Bounds);
    // Only where the picture is opaque: its uv runs along each axis from the lower left corner to the upper right.
    const auto cornerAt = [&](Vector2 point) {
        return std::ranges::find_if(mesh.Vertices,
                                    [&](const UiVertex& vertex) { return Vector2(vertex.Position) == point; });
    };
    const auto lowest = cornerAt(local.Min()), highest = cornerAt(local.Max());
    if (lowest == mesh.Vertices.end() || highest == mesh.Vertices.end() || lowest->Uv.x == highest->Uv.x ||
        lowest->Uv.y == highest->Uv.y)
        return std::nullopt;
    const auto toLocal = [&](Vector2 uv) {
        return local.Min() + (uv - lowest->Uv) / (highest->Uv - lowest->Uv) * local.Size();
    };
    const Vector2 first = toLocal(paint.OpaqueUv.Min()), second = toLocal(paint.OpaqueUv.Max());
    const Vector2 min = glm::max(glm::min(first, second), local.Min()),
                  max = glm::min(glm::max(first, second), local.Max());
    if (max.x <= min.x || max.y <= min.y)
        return std::nullopt;
    return Hiding(graphic, Around(Rect::Between(min, max), placement.ToCanvas));
}

/// Where the plain middle of its shape paints every pixel with nothing showing through, in canvas space, a little
/// within its edges. `pixel` is the size of a pixel in canvas space.
std::optional<Rect> OpaqueMiddle(const PlacedGraphic& graphic, float pixel) {
    const UiPlacement& placement = graphic.Placement;
    if (!MayHide(placement))
        return std::nullopt;
    const float scale = std::min(std::abs(placement.ToCanvas[0].x), std::abs(placement.ToCanvas[1].y));
    const auto middle = UiBatcher::PlainMiddleOf(graphic.Target->Mesh(), pixel / scale);
    return middle && middle->second.a == 255 ? Hiding(graphic, Around(middle->first, placement.ToCanvas))
                                             : std::nullopt;
}

/// How many of the areas that hide parts of a graphic it leaves out, and how many a layer offers those below it: each
/// costs a graphic a few more triangles.
constexpr size_t MostHiding = 4;

float Size(const Rect& area) {
    return area.width * area.height;
}

/// Keeps the area among those that hide the graphic, unless those kept already hide what it does or, when they are as
/// many as the graphic leaves out, each of them overlaps more of the graphic.
void Hide(UiPlacement& placement, const Rect& area) {
    const auto shared = [&](const Rect& other) { return Intersection(other, placement.Bounds); };
    const auto within = [](const Rect& inner, const Rect& outer) {
        return outer.x <= inner.x && outer.y <= inner.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    const Rect added = shared(area);
    if (Size(added) <= 0)
        return;
    std::vector<Rect>& hidden = placement.Hidden;
    for (Rect& kept : hidden) {
        const Rect before = shared(kept);
        if (within(added, before))
            return;
        if (within(before, added)) {
            kept = area;
            return;
        }
    }
    if (hidden.size() < MostHiding)
        return hidden.push_back(area);
    const auto least = std::ranges::min_element(hidden, {}, [&](const Rect& kept) { return Size(shared(kept)); });
    if (Size(added) > Size(shared(*least)))
        *least = area;
}

enum class Kind { Graphic, Canvas, CanvasGroup, Mask, RectMask, Other };

/// What each class of component is to a walk, kept for the whole game, since every frame meets the same few classes
/// many times and a failed dynamic_cast is slow.
struct KnownKinds {
    std::unordered_map<const std::type_info*, Kind> ByClass;

    Kind Of(Component& component) {
        const std::type_info& type = typeid(component);
        if (const auto found = ByClass.find(&type); found != ByClass.end())
            return found->second;
        return ByClass.emplace(&type, Classify(component)).first->second;
    }

    static Kind Classify(Component& component) {
        const std::type_info& type = typeid(component);
        return dynamic_cast<Graphic*>(&component) ? Kind::Graphic
               : type == typeid(Canvas)           ? Kind::Canvas
               : type == typeid(CanvasGroup)      ? Kind::CanvasGroup
               : type == typeid(Mask)             ? Kind::Mask
               : type == typeid(RectMask)         ? Kind::RectMask
                                                  : Kind::Other;
    }
};

/// Walks the tree below a root canvas and sorts its graphics into layers.
class LayerCollector {
public:
    LayerCollector(Canvas& root, CanvasLayer::Purpose purpose, std::optional<Vector2> pointer)
        : _root(&root),
          _toCanvas(glm::inverse(root.Node()->LocalToWorld())),
          _drawing(purpose == CanvasLayer::Purpose::Drawing),
          _pointing(purpose == CanvasLayer::Purpose::Pointing),
          _pointer(_pointing ? PointerOnCanvas(pointer) : std::nullopt) {
        Layers.push_back({.SortingOrder = root.SortingOrder()});
        Visit(*root.Node(), {});
    }

    std::vector<CanvasLayer> Layers;

private:
    /// What an object hands down to its children.
    struct Inherited {
        size_t Layer = 0;
        float Alpha = 1;
        bool BlocksRaycasts = true;
        std::optional<Rect> Clip;
        Vector4 ClipSoftness;
        std::optional<Rect> Opening;
        std::shared_ptr<const UiMask> Mask;
    };

    void Visit(const SceneObject& node, Inherited state) {
        const Mask* mask = nullptr;
        const RectMask* rectMask = nullptr;
        _found.clear();
        for (const Ref<Component>& reference : node.Components()) {
            Component* component = reference.Get();
            if (!component)
                continue;
            const Kind kind = _kinds.Of(*component);
            if (kind == Kind::Graphic) {
                if (component->IsRunning())
                    _found.push_back(static_cast<Graphic*>(component));
                continue;
            }
            if (kind == Kind::Canvas && !Enter(static_cast<Canvas&>(*component), state))
                return;
            if (!component->IsRunning())
                continue;
            if (kind == Kind::CanvasGroup)
                Enter(static_cast<CanvasGroup&>(*component), state);
            else if (kind == Kind::Mask)
                mask = static_cast<Mask*>(component);
            else if (kind == Kind::RectMask)
                rectMask = static_cast<RectMask*>(component);
        }
        if (!_drawing || (state.Alpha > 0 && (!mask || mask->ShowGraphic)))
            for (Graphic* graphic : _found)
                Place(*graphic, node, state);
        if (rectMask)
            ClipTo(Around(Inset(node.LocalRect(), rectMask->Padding), _toCanvas * node.LocalToWorld()),
                   rectMask->Softness, state);
        if (mask)
            Enter(*mask, node, state);
        // Nothing below can be seen, or take the pointer, unless a group there ignores this one.
        if (!_groupsMayReopen &&
            (((_drawing || _pointing) && state.Alpha <= 0) || (_pointing && !state.BlocksRaycasts)))
            return;
        if (!MayTakePointer(state) && !HoldsSortingCanvas(node))
            return;
        // Looking at every child, and asking for its components, before going down lets the processor fetch them from
        // memory together.
        const size_t first = _activeChildren.size();
        for (const Ref<SceneObject>& child : node.Children()) {
            if (!child->Active())
                continue;
            _activeChildren.push_back(child.Get());
            for (const Ref<Component>& component : child->Components())
                __builtin_prefetch(component.Identity());
        }
        const size_t end = _activeChildren.size();
        for (size_t index = first; index < end; ++index)
            Visit(*_activeChildren[index], state);
        _activeChildren.resize(first);
    }

    /// False when the canvas hides what is below it.
    bool Enter(const Canvas& canvas, Inherited& state) {
        if (canvas.IsRunning() && canvas.OverrideSorting() && _root != &canvas) {
            state = {.Layer = Layers.size(), .Alpha = state.Alpha, .BlocksRaycasts = state.BlocksRaycasts};
            Layers.push_back({.SortingOrder = canvas.SortingOrder()});
        }
        return canvas.IsRunning();
    }

    static void Enter(const CanvasGroup& group, Inherited& state) {
        state.Alpha = group.Alpha() * (group.IgnoreParentGroups() ? 1 : state.Alpha);
        state.BlocksRaycasts = group.BlocksRaycasts() && (group.IgnoreParentGroups() || state.BlocksRaycasts);
    }

    void Enter(const Mask& mask, const SceneObject& node, Inherited& state) const {
        // The shader knows one outline, so an outer mask goes on as a rectangle.
        if (state.Mask)
            ClipTo(Around(state.Mask->Area, glm::inverse(state.Mask->FromCanvas)), {}, state);
        const Matrix4 toCanvas = _toCanvas * node.LocalToWorld();
        UiMask outline = mask.Outline();
        outline.FromCanvas = glm::inverse(toCanvas);
        Narrow(state.Opening, Around(outline.Area, toCanvas));
        state.Mask = std::make_shared<UiMask>(std::move(outline));
    }

    /// Each side of the clip fades as the mask that it comes from says.
    static void ClipTo(const Rect& area, Vector2 softness, Inherited& state) {
        Narrow(state.Opening, area);
        const Rect outer = state.Clip.value_or(area);
        Narrow(state.Clip, area);
        const Vector4 insideBy(area.Min() - outer.Min(), outer.Max() - area.Max());
        for (int side = 0; side < 4; ++side)
            if (insideBy[side] >= 0)
                state.ClipSoftness[side] = softness[side % 2];
    }

    void Place(Graphic& graphic, const SceneObject& node, const Inherited& state) {
        const Color tint = graphic.Tint();
        if (_drawing && (tint.a <= 0 || graphic.Alpha() <= 0))
            return;
        // What its groups have faded out has left the screen, and takes no tap, though a graphic of its own that is
        // clear still does.
        if (_pointing &&
            (!state.BlocksRaycasts || state.Alpha <= 0 || !graphic.RaycastTarget() || !MayTakePointer(state)))
            return;
        Layers[state.Layer].Graphics.push_back({&graphic,
                                                _root,
                                                {.ToCanvas = _toCanvas * node.LocalToWorld(),
                                                 .Tint = tint.WithAlpha(tint.a * state.Alpha),
                                                 .Surface = graphic.Material(),
                                                 .Clip = state.Clip,
                                                 .ClipSoftness = state.ClipSoftness,
                                                 .Mask = state.Mask},
                                                state.Alpha,
                                                state.BlocksRaycasts,
                                                state.Opening});
    }

    /// Where the pointer's ray meets the canvas, when it meets every plane parallel to the canvas at the same point of
    /// it, as it does under an orthographic camera that faces the canvas. Then a mask that leaves that point out leaves
    /// out every graphic below it.
    std::optional<Vector2> PointerOnCanvas(std::optional<Vector2> screenPoint) const {
        if (!screenPoint)
            return std::nullopt;
        const Ref<Camera> camera = _root->EventCamera();
        const Ray ray = camera ? camera->ScreenPointToRay(*screenPoint) : Ray{.Origin = {*screenPoint, 0}};
        const Vector3 along = _toCanvas * Vector4(ray.Direction, 0);
        if (std::abs(along.x) + std::abs(along.y) > 1e-4f * std::abs(along.z))
            return std::nullopt;
        // Taken where the ray starts, the point would stray by the small slope that is let pass times the distance to
        // the canvas, which a narrow perspective makes many units.
        const Vector3 origin = _toCanvas * Vector4(ray.Origin, 1);
        return Vector2(origin - along * (origin.z / along.z));
    }

    /// False when the masks above leave the pointer out. Near their edges the graphic decides, since it measures the
    /// point on its own plane, with its own rounding.
    bool MayTakePointer(const Inherited& state) const {
        constexpr float Margin = 1;
        return !_pointer || !state.Opening || Inset(*state.Opening, Vector4(-Margin)).Contains(*_pointer);
    }

    /// Whether a canvas that sorts itself lies below the node: it leaves behind the masks above it.
    bool HoldsSortingCanvas(const SceneObject& node) {
        if (!_sortingCanvases) {
            _sortingCanvases.emplace();
            for (const Ref<RenderSource>& source : RenderSource::Running())
                if (const Ref<Canvas> canvas = source.As<Canvas>();
                    canvas && canvas->OverrideSorting() && canvas != _root)
                    _sortingCanvases->push_back(canvas->Node().Get());
        }
        for (const SceneObject* below : *_sortingCanvases)
            for (const SceneObject* above = below; above; above = above->Parent().Get())
                if (above == &node)
                    return true;
        return false;
    }

    Ref<Canvas> _root;
    Matrix4 _toCanvas;
    bool _drawing;
    bool _pointing;
    std::optional<Vector2> _pointer;
    /// The nodes of the running canvases that sort themselves, found when first needed.
    std::optional<std::vector<const SceneObject*>> _sortingCanvases;
    bool _groupsMayReopen = CanvasGroup::SomeIgnoreParentGroups();
    /// The graphics of the object being visited.
    std::vector<Graphic*> _found;
    /// Those of the objects on the way down from the root, each object's together.
    std::vector<const SceneObject*> _activeChildren;
    KnownKinds& _kinds = GameLocal<KnownKinds>();
};

} // namespace

bool PlacedGraphic::Contains(Vector2 screenPoint) const {
    const SceneObject& node = *Target->Node();
    const std::optional<Vector2> local = ScreenToLocalPoint(node, screenPoint, Root->EventCamera());
    if (!local || !Inset(node.LocalRect(), Target->RaycastPadding()).Contains(*local))
        return false;
    const Vector4 onCanvas = Placement.ToCanvas * Vector4(*local, 0, 1);
    if (Opening && !Opening->Contains(onCanvas))
        return false;
    return !Placement.Mask || Placement.Mask->Area.Contains(Placement.Mask->FromCanvas * onCanvas);
}

Rect PlacedGraphic::ScreenRect() const {
    const Rect area = Around(Target->Node()->LocalRect(), Placement.ToCanvas);
    return ScreenRectOf(*Root->Node(), Intersection(area, Opening.value_or(area)));
}

std::vector<PlacedGraphic> GraphicsOnScreen(CanvasLayer::Purpose purpose, std::optional<Vector2> pointer) {
    using Order = std::tuple<bool, float, int, float>;
    std::vector<std::pair<Order, CanvasLayer>> layers;
    for (const Ref<RenderSource>& source : RenderSource::Running()) {
        const Ref<Canvas> canvas = source.As<Canvas>();
        if (!canvas || !canvas->IsRoot())
            continue;
        const Ref<Camera> camera = canvas->EventCamera();
        if (!canvas->IsOverlay() && (!camera || !camera->IsRunning() || camera->Target))
            continue;
        const float distance = camera ? camera->WorldToViewportPoint(canvas->Node()->Position()).z : 0;
        for (CanvasLayer& layer : CanvasLayer::Collect(*canvas, purpose, pointer)) {
            const Order order{!camera, camera ? camera->Depth : 0, layer.SortingOrder, -distance};
            layers.emplace_back(order, std::move(layer));
        }
    }
    std::ranges::stable_sort(layers, {}, [](const auto& entry) { return entry.first; });
    std::vector<PlacedGraphic> graphics;
    graphics.reserve(std::transform_reduce(layers.begin(), layers.end(), size_t{0}, std::plus(),
                                           [](const auto& entry) { return entry.second.Graphics.size(); }));
    for (auto& [order, layer] : layers)
        std::ranges::move(layer.Graphics, std::back_inserter(graphics));
    return graphics;
}

std::vector<CanvasLayer> CanvasLayer::Collect(Canvas& root, Purpose purpose, std::optional<Vector2> pointer) {
    return std::move(LayerCollector(root, purpose, pointer).Layers);
}

bool CanvasLayer::PrepareToDraw(const std::optional<Rect>& frame, std::optional<float> pixel) {
    // The graphics that stay are moved forward in place.
    size_t seen = 0;
    bool covered = false;
    for (PlacedGraphic& graphic : Graphics) {
        UiPlacement& placement = graphic.Placement;
        Console::Guard([&] { placement.Bounds = Around(graphic.Target->MeshBounds(), placement.ToCanvas); });
        const Rect& bounds = placement.Bounds;
        if (!(bounds.width > 0 && bounds.height > 0) || (frame && !bounds.Overlaps(*frame)) ||
            (graphic.Opening && !bounds.Overlaps(*graphic.Opening)))
            continue;
        if (frame && Covers(graphic, *frame)) {
            seen = 0;
            covered = true;
        }
        if (&Graphics[seen] != &graphic)
            Graphics[seen] = std::move(graphic);
        ++seen;
    }
    Graphics.erase(Graphics.begin() + static_cast<ptrdiff_t>(seen), Graphics.end());
    // Each graphic learns the largest opaque area drawn after it that overlaps it.
    std::vector<std::pair<size_t, Rect>> opaque;
    for (size_t index = 0; index < Graphics.size(); ++index)
        Console::Guard([&] {
            if (const std::optional<Rect> area = OpaqueArea(Graphics[index]))
                opaque.emplace_back(index, *area);
            else if (const std::optional<Rect> middle = pixel ? OpaqueMiddle(Graphics[index], *pixel) : std::nullopt)
                opaque.emplace_back(index, *middle);
        });
    for (size_t index = 0; index < Graphics.size() && !opaque.empty(); ++index)
        for (const auto& [later, area] : opaque)
            if (later > index)
                Hide(Graphics[index].Placement, area);
    OpaqueCovers.clear();
    for (const auto& [index, area] : opaque) {
        OpaqueCovers.insert(std::ranges::upper_bound(OpaqueCovers, Size(area), std::greater(), Size), area);
        if (OpaqueCovers.size() > MostHiding)
            OpaqueCovers.pop_back();
    }
    return covered;
}

void CanvasLayer::HideUnder(const Rect& area) {
    for (PlacedGraphic& graphic : Graphics)
        Hide(graphic.Placement, area);
}

void CanvasLayer::Draw(UiBatcher batcher) const {
    for (const PlacedGraphic& graphic : Graphics)
        batcher.Add(graphic.Target->Mesh(), graphic.Placement);
    batcher.Flush();
}

} // namespace Engine
