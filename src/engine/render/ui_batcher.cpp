#include "engine/render/ui_batcher.h"

#include <array>
#include <span>

#include "engine/render/draw_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// A software rasteriser pays for every feature of a batch's shader at every pixel, so a mesh that covers more than
/// this share of the target, and more pixels than a small widget does, is worth a draw call of its own.
constexpr float LargeShare = 0.05f;
constexpr float LargePixels = 64 * 64;
/// A batch takes another kind of paint, which every pixel of it then pays for, only while that makes fewer pixels
/// dearer than this. Where pixels cost more, shapes, glyphs and each texture get draw calls of their own, whose shaders
/// do only their own work. On a software rasteriser a pixel of a batch of shapes, glyphs and a texture costs about four
/// of a batch of shapes alone or of a picture alone, so that even a button's label is worth a call of its own.
constexpr float MixedPaintPixels = 32 * 32;
/// The share of a corner's radius that an upright rectangle within it leaves free.
constexpr float CornerInset = 0.3f;
constexpr Rect Everywhere{-1e6f, -1e6f, 2e6f, 2e6f};
/// The two triangles of a quad whose corners run lower left, upper left, upper right, lower right.
constexpr uint32_t QuadOrder[] = {0, 1, 2, 2, 3, 0};
/// Past this many vertices waiting, what waits is drawn before more joins it, so that a layer of many meshes does not
/// keep all of its batches in memory at once.
constexpr size_t WaitingVertices = 16384;

enum PaintCode { SolidCode, ShapeCode, GlyphCode, FirstTextureCode };

/// Puts the texture in the slot unless another is there.
bool Claim(Ref<Texture>& slot, const Ref<Texture>& texture) {
    if (!slot)
        slot = texture;
    return slot == texture;
}

/// Written out, since this runs for every vertex of every frame, in unoptimised builds too.
void Transform(const Matrix4& matrix, float x, float y, float z, float* result, int count) {
    const auto* m = reinterpret_cast<const float*>(&matrix);
    for (int i = 0; i < count; ++i)
        result[i] = m[i] * x + m[4 + i] * y + m[8 + i] * z + m[12 + i];
}

/// Writes what the shader needs of a mask, and returns the matrix from canvas space to the point it tests.
Matrix4 DescribeMask(const UiMask& mask, float (&box)[4]) {
    Vector2 scale(1), offset = -mask.Area.Center();
    if (mask.Stencil) {
        const Rect uv = mask.Stencil->Uv();
        scale = uv.Size() / mask.Area.Size();
        offset = uv.Min() - mask.Area.Min() * scale;
        std::ranges::copy(std::array{uv.x, uv.y, uv.Max().x, uv.Max().y}, box);
    } else {
        const RoundedBox outline = RoundedBox::Of(mask.Area.Size(), mask.Radius);
        std::ranges::copy(std::array{outline.HalfSize.x, outline.HalfSize.y, outline.Radius, 1.0f}, box);
    }
    return Matrix4({scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 1, 0}, {offset, 0, 1}) * mask.FromCanvas;
}

/// Where a shape shows nothing but its vertex colour, measured from its centre. `pixel` is in the same units.
Rect PlainMiddle(const UiPaint& shape, float pixel) {
    const auto within = [](const RoundedBox& box, float margin, float rise) {
        const Vector2 half = box.HalfSize - margin - std::max(box.Radius - margin, 0.0f) * CornerInset;
        return std::pair(Vector2(0, rise) - half, Vector2(0, rise) + half);
    };
    const auto [outerMin, outerMax] = within(shape.Outer, std::max(pixel, shape.Blur / 2), 0);
    const auto [innerMin, innerMax] = within(shape.Inner, pixel, shape.Rise);
    const Vector2 min = glm::max(outerMin, innerMin);
    return Rect::Between(min, glm::max(min, glm::min(outerMax, innerMax)));
}

/// If the mesh ends with a shape on one quad of one colour, cuts out its plain middle, which needs no costly shader.
/// Returns the rest and the middle. They meet at the same four corners, so no pixel is missed or drawn twice.
std::optional<std::pair<UiMesh, UiMesh>> SplitOffMiddle(const UiMesh& mesh, float pixel) {
    if (mesh.Vertices.size() < 4 || mesh.Indices.size() < 6)
        return std::nullopt;
    const auto first = uint32_t(mesh.Vertices.size() - 4);
    const std::span quad = std::span(mesh.Vertices).last(4);
    const UiPaint& paint = mesh.Paints.at(quad[0].Paint);
    const Vector3 offset = quad[0].Position - Vector3(quad[0].Uv, 0);
    const auto isLikeFirst = [&](const UiVertex& corner) {
        return corner.Tint == quad[0].Tint && glm::distance(corner.Position, Vector3(corner.Uv, 0) + offset) < 0.01f;
    };
    const Rect area = Rect::Between(quad[0].Uv, quad[2].Uv), middle = PlainMiddle(paint, pixel);
    if (paint.Type != UiPaint::Kind::Shape || middle.width * middle.height <= 0 || !area.Contains(middle.Min()) ||
        !area.Contains(middle.Max()) || !std::ranges::all_of(quad, isLikeFirst) ||
        !std::ranges::equal(std::span(mesh.Indices).last(6), QuadOrder, {}, [&](uint32_t at) { return at - first; }))
        return std::nullopt;

    UiMesh plain, rest = mesh;
    plain.AddQuad({middle.x + offset.x, middle.y + offset.y, middle.width, middle.height}, quad[0].Tint, middle);
    rest.Indices.resize(rest.Indices.size() - 6);
    for (uint32_t corner = 0; corner < 4; ++corner) {
        plain.Vertices[corner].Position.z = offset.z;
        rest.Vertices.emplace_back(plain.Vertices[corner]).Paint = quad[0].Paint;
        const uint32_t from = first + corner, to = first + (corner + 1) % 4;
        rest.Indices.insert(rest.Indices.end(), {from, to, to + 4, to + 4, from + 4, from});
    }
    return std::pair(std::move(rest), std::move(plain));
}

/// Whether the mesh is one upright quad of one colour, solid as SplitOffMiddle makes a plain middle or showing a
/// texture as a simple image does, whose uv follows its position along each axis.
bool IsUprightQuad(const UiMesh& mesh) {
    if (mesh.Vertices.size() != 4 || mesh.Paints.size() != 1 ||
        (mesh.Paints[0].Type != UiPaint::Kind::Solid && mesh.Paints[0].Type != UiPaint::Kind::Texture) ||
        !std::ranges::equal(mesh.Indices, QuadOrder))
        return false;
    const std::vector<UiVertex>& corners = mesh.Vertices;
    const Vector3 &min = corners[0].Position, &max = corners[2].Position;
    return min.x < max.x && min.y < max.y && corners[1].Position == Vector3(min.x, max.y, min.z) &&
           corners[3].Position == Vector3(max.x, min.y, min.z) &&
           std::ranges::all_of(corners, [&](const UiVertex& corner) { return corner.Tint == corners[0].Tint; });
}

/// The lowest and highest corners of the area in the mesh's own space that `hidden`, in canvas space, covers under an
/// upright placement.
std::pair<Vector2, Vector2> InMeshSpace(const Matrix4& toCanvas, const Rect& hidden) {
    const Vector2 scale(toCanvas[0].x, toCanvas[1].y), shift(toCanvas[3]);
    const Vector2 from = (hidden.Min() - shift) / scale, to = (hidden.Max() - shift) / scale;
    return {glm::min(from, to), glm::max(from, to)};
}

/// The plain middle that SplitOffMiddle made, or another upright quad, less what `hidden` (in canvas space) covers: the
/// strips around each hidden area in turn, as quads with the uv that the whole quad has there. Its placement must be
/// upright.
UiMesh LeaveOut(const UiMesh& plain, const Matrix4& toCanvas, std::span<const Rect> hidden) {
    const UiVertex& corner = plain.Vertices[0];
    // Corners 0 and 2 are the lower left and the upper right.
    const Rect whole = Rect::Between(Vector2(corner.Position), Vector2(plain.Vertices[2].Position));
    std::vector<Rect> kept{whole}, next;
    bool cut = false;
    for (const Rect& area : hidden) {
        const auto [lowest, highest] = InMeshSpace(toCanvas, area);
        const Rect hole = Rect::Between(lowest, highest);
        next.clear();
        for (const Rect& part : kept) {
            const Vector2 min = glm::max(part.Min(), hole.Min()), max = glm::min(part.Max(), hole.Max());
            if (max.x <= min.x || max.y <= min.y) {
                next.push_back(part);
                continue;
            }
            cut = true;
            for (const Rect& strip :
                 {Rect::Between(part.Min(), {part.Max().x, min.y}), Rect::Between({part.x, max.y}, part.Max()),
                  Rect::Between({part.x, min.y}, {min.x, max.y}), Rect::Between({max.x, min.y}, {part.Max().x, max.y})})
                if (strip.width > 0 && strip.height > 0)
                    next.push_back(strip);
        }
        std::swap(kept, next);
    }
    if (!cut)
        return plain;
    UiMesh rest;
    rest.Paints = plain.Paints;
    const Vector2 uvFrom = corner.Uv, uvPerUnit = (plain.Vertices[2].Uv - corner.Uv) / whole.Size();
    for (const Rect& part : kept) {
        const Vector2 uv = uvFrom + (part.Min() - whole.Min()) * uvPerUnit;
        rest.AddQuad(part, corner.Tint, {uv.x, uv.y, part.width * uvPerUnit.x, part.height * uvPerUnit.y});
    }
    for (UiVertex& vertex : rest.Vertices)
        vertex.Position.z = corner.Position.z;
    return rest;
}

/// Any mesh but the parts that `hidden` (in canvas space) covers: what lies beside each, above and below it, its
/// triangles cut along its sides. Its placement must be upright.
UiMesh LeaveOutOfAny(const UiMesh& mesh, const Matrix4& toCanvas, std::span<const Rect> hidden) {
    UiMesh left = mesh;
    for (const Rect& area : hidden) {
        const auto [min, max] = InMeshSpace(toCanvas, area);
        const Rect bounds = left.Bounds();
        if (max.x > bounds.x && min.x < bounds.Max().x && max.y > bounds.y && min.y < bounds.Max().y)
            left.CutAway(min, max);
    }
    return left;
}

/// The mesh without the triangles that lie wholly within one of the areas that `hidden` (in canvas space) covers. What
/// it keeps is drawn exactly as before, which cutting its triangles would not promise for a shape's soft edge.
UiMesh DropHidden(const UiMesh& mesh, const Matrix4& toCanvas, std::span<const Rect> hidden) {
    std::vector<std::pair<Vector2, Vector2>> areas;
    for (const Rect& area : hidden)
        areas.push_back(InMeshSpace(toCanvas, area));
    const auto within = [&](const std::pair<Vector2, Vector2>& area, uint32_t index) {
        const Vector2 point(mesh.Vertices[index].Position);
        return area.first.x <= point.x && area.first.y <= point.y && point.x <= area.second.x &&
               point.y <= area.second.y;
    };
    UiMesh kept;
    kept.Vertices = mesh.Vertices;
    kept.Paints = mesh.Paints;
    for (size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        const std::span triangle = std::span(mesh.Indices).subspan(at, 3);
        if (std::ranges::none_of(areas, [&](const auto& area) {
                return std::ranges::all_of(triangle, [&](uint32_t index) { return within(area, index); });
            }))
            kept.Indices.insert(kept.Indices.end(), triangle.begin(), triangle.end());
    }
    return kept;
}

/// Whether the mesh is an upright quad of a texture that knows the outline of what it shows, drawn so that nothing
/// shows where its texels are wholly transparent.
bool ShowsOnlyItsOutline(const UiMesh& mesh, const UiPlacement& placement) {
    const Material* material = placement.Surface.Get();
    return IsUprightQuad(mesh) && mesh.Paints[0].Type == UiPaint::Kind::Texture && mesh.Paints[0].ShownUv.size() >= 2 &&
           (!material || (material->KeepsAlpha && material->Blend == BlendMode::Alpha));
}

/// A convex polygon, such as a trapezoid cut by the four sides of a box, which has at most eight corners.
struct SmallPolygon {
    std::array<Vector2, 16> Corners;
    size_t Count = 0;

    std::span<const Vector2> View() const { return std::span(Corners).first(Count); }
    /// A cut adds at most one corner to a convex polygon; the room to spare is for rounding near a corner.
    void Add(Vector2 corner) {
        if (Count < Corners.size())
            Corners[Count++] = corner;
    }
};

/// The convex polygon cut to the side of the line through `point` that `normal` points to.
SmallPolygon CutPolygon(std::span<const Vector2> polygon, Vector2 point, Vector2 normal) {
    SmallPolygon kept;
    for (size_t at = 0; at < polygon.size(); ++at) {
        const Vector2 &from = polygon[at], &to = polygon[(at + 1) % polygon.size()];
        const float fromSide = glm::dot(from - point, normal), toSide = glm::dot(to - point, normal);
        if (fromSide >= 0)
            kept.Add(from);
        if ((fromSide < 0) != (toSide < 0)) {
            // The same point from either side, so that the pieces of neighbouring quads meet exactly.
            const bool forward = fromSide < toSide;
            const Vector2 &low = forward ? from : to, &high = forward ? to : from;
            const float lowSide = forward ? fromSide : toSide, highSide = forward ? toSide : fromSide;
            kept.Add(low + (high - low) * (-lowSide / (highSide - lowSide)));
        }
    }
    return kept;
}

/// The quads that `whole` was cut into (as LeaveOut makes them, or `whole` itself), each cut to the trapezoids of its
/// paint's outline. Every point is placed as on `whole`, so that the pieces of neighbouring quads meet exactly.
UiMesh KeepShown(const UiMesh& quads, const UiMesh& whole) {
    const UiVertex &lowest = whole.Vertices[0], &highest = whole.Vertices[2];
    const Vector2 uvFrom = lowest.Uv, uvSize = highest.Uv - lowest.Uv;
    const Vector2 from = Vector2(lowest.Position), size = Vector2(highest.Position) - from;
    const std::vector<Vector3>& outline = whole.Paints[0].ShownUv;
    UiMesh kept;
    kept.Paints = quads.Paints;
    for (size_t first = 0; first + 3 < quads.Vertices.size(); first += 4) {
        const UiVertex& corner = quads.Vertices[first];
        const Vector2 a = corner.Uv, b = quads.Vertices[first + 2].Uv;
        const Vector2 min = glm::min(a, b), max = glm::max(a, b);
        for (size_t line = 0; line + 1 < outline.size(); ++line) {
            const Vector3 &below = outline[line], &above = outline[line + 1];
            const Vector2 trapezoid[] = {
                {below.y, below.x}, {below.z, below.x}, {above.z, above.x}, {above.y, above.x}};
            SmallPolygon piece = CutPolygon(trapezoid, min, {1, 0});
            piece = CutPolygon(piece.View(), min, {0, 1});
            piece = CutPolygon(piece.View(), max, {-1, 0});
            piece = CutPolygon(piece.View(), max, {0, -1});
            if (piece.Count < 3)
                continue;
            const auto start = uint32_t(kept.Vertices.size());
            for (const Vector2& uv : piece.View())
                kept.Vertices.push_back(
                    {Vector3(from + (uv - uvFrom) / uvSize * size, corner.Position.z), corner.Tint, uv, corner.Paint});
            for (uint32_t at = 2; at < piece.Count; ++at)
                kept.Indices.insert(kept.Indices.end(), {start, start + at - 1, start + at});
        }
    }
    return kept;
}

/// The canvas points at uv (0, 0), (1, 0) and (0, 1), if every vertex lies where they put its uv.
template <class Vertex>
std::optional<std::array<Vector3, 3>> UvFrameOf(const std::vector<Vertex>& vertices,
                                                std::span<const uint32_t> indices) {
    if (indices.size() < 3)
        return std::nullopt;
    const auto position = [&](const Vertex& v) { return Vector3(v.Position[0], v.Position[1], v.Position[2]); };
    const auto uv = [&](const Vertex& v) { return Vector2(v.Uv[0], v.Uv[1]); };
    const Vertex &a = vertices[indices[0]], &b = vertices[indices[1]], &c = vertices[indices[2]];
    const Vector2 du1 = uv(b) - uv(a), du2 = uv(c) - uv(a);
    const float determinant = du1.x * du2.y - du1.y * du2.x;
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    const Vector3 dp1 = position(b) - position(a), dp2 = position(c) - position(a);
    // The change of position along u and along v.
    const Vector3 alongU = (dp1 * du2.y - dp2 * du1.y) / determinant;
    const Vector3 alongV = (dp2 * du1.x - dp1 * du2.x) / determinant;
    const Vector3 origin = position(a) - alongU * uv(a).x - alongV * uv(a).y;
    const float tolerance = 1e-4f * (glm::length(alongU) + glm::length(alongV));
    for (const Vertex& vertex : vertices)
        if (glm::distance(position(vertex), origin + alongU * uv(vertex).x + alongV * uv(vertex).y) > tolerance)
            return std::nullopt;
    return std::array{origin, origin + alongU, origin + alongV};
}

} // namespace

std::span<const GlGeometry::Attribute> UiBatcher::Vertex::Layout() {
    static constexpr GlGeometry::Attribute Attributes[] = {
        {offsetof(Vertex, Position), 4},   {offsetof(Vertex, Uv), 2},        {offsetof(Vertex, Tint), 4, true},
        {offsetof(Vertex, Edge), 4, true}, {offsetof(Vertex, Outer), 4},     {offsetof(Vertex, Inner), 4},
        {offsetof(Vertex, Clip), 4},       {offsetof(Vertex, MaskPoint), 2}, {offsetof(Vertex, MaskBox), 4}};
    return Attributes;
}

UiBatcher::UiBatcher(const Matrix4& canvasToClip, Vector2Int targetSize, bool depthTest)
    : _canvasToClip(canvasToClip),
      _depthTest(depthTest),
      // Depth and perspective must not move a point across the target, nor may the canvas be seen edge on.
      _mayReorder(canvasToClip[2].x == 0 && canvasToClip[2].y == 0 && canvasToClip[0].w == 0 &&
                  canvasToClip[1].w == 0 && canvasToClip[2].w == 0 &&
                  canvasToClip[0].x * canvasToClip[1].y != canvasToClip[0].y * canvasToClip[1].x) {
    const Vector2 unit = Vector2(canvasToClip[0]) * Vector2(targetSize) * 0.5f;
    _pixelsPerUnit = std::max(glm::length(unit) / std::max(canvasToClip[3].w, 1e-3f), 1e-3f);
    _largeArea = std::max(LargeShare * targetSize.x * targetSize.y, LargePixels) / (_pixelsPerUnit * _pixelsPerUnit);
    _mixedPaintArea = MixedPaintPixels / (_pixelsPerUnit * _pixelsPerUnit);
}

std::optional<std::pair<Rect, Color32>> UiBatcher::PlainMiddleOf(const UiMesh& mesh, float pixel) {
    const auto parts = SplitOffMiddle(mesh, pixel);
    if (!parts)
        return std::nullopt;
    const std::vector<UiVertex>& corners = parts->second.Vertices;
    return std::pair(Rect::Between(Vector2(corners[0].Position), Vector2(corners[2].Position)), corners[0].Tint);
}

void UiBatcher::Add(const UiMesh& mesh, const UiPlacement& placement) {
    // Wholly under what is drawn later, it would leave no pixel as it finds it; with a depth test it might. A material
    // that keeps what it draws is drawn all the same, so that its cache follows its triangles.
    const Rect& bounds = placement.Bounds;
    const bool caches = placement.Surface && placement.Surface->Cache;
    if (!_depthTest && !caches && std::ranges::any_of(placement.Hidden, [&](const Rect& area) {
            return area.x <= bounds.x && area.y <= bounds.y && bounds.Max().x <= area.Max().x &&
                   bounds.Max().y <= area.Max().y;
        }))
        return;
    if (placement.Bounds.width * placement.Bounds.height <= _largeArea)
        return AddRuns(mesh, placement, false);
    // With a depth test the later graphic might not hide it after all.
    const bool leavesOut = !placement.Hidden.empty() && !_depthTest && placement.IsUpright();
    if (ShowsOnlyItsOutline(mesh, placement))
        return AddRuns(KeepShown(leavesOut ? LeaveOut(mesh, placement.ToCanvas, placement.Hidden) : mesh, mesh),
                       placement, true);
    const float scale =
        std::min(glm::length(Vector2(placement.ToCanvas[0])), glm::length(Vector2(placement.ToCanvas[1])));
    if (const auto parts = SplitOffMiddle(mesh, 1 / std::max(scale * _pixelsPerUnit, 1e-3f))) {
        AddRuns(leavesOut ? DropHidden(parts->first, placement.ToCanvas, placement.Hidden) : parts->first, placement,
                true);
        AddRuns(leavesOut ? LeaveOut(parts->second, placement.ToCanvas, placement.Hidden) : parts->second, placement,
                true);
    } else if (leavesOut && IsUprightQuad(mesh)) {
        AddRuns(LeaveOut(mesh, placement.ToCanvas, placement.Hidden), placement, true);
    } else if (leavesOut) {
        // Such as a shade cut to its reach: its pieces keep what its triangles had at every point.
        AddRuns(LeaveOutOfAny(mesh, placement.ToCanvas, placement.Hidden), placement, true);
    } else {
        AddRuns(mesh, placement, true);
    }
}

void UiBatcher::AddRuns(const UiMesh& mesh, const UiPlacement& placement, bool large) {
    const uint32_t* indices = mesh.Indices.data();
    const UiVertex* vertices = mesh.Vertices.data();
    for (size_t begin = 0, end = 0, count = mesh.Indices.size(); begin < count; begin = end) {
        const int paint = vertices[indices[begin]].Paint;
        while (end < count && vertices[indices[end]].Paint == paint)
            end += 3;
        AddRun(mesh, {indices + begin, end - begin}, mesh.Paints.at(paint), placement, large);
    }
}

unsigned UiBatcher::Needs::Features() const {
    // A clip costs a pixel next to nothing, so that it may join what it likes.
    return unsigned(bool(Textures[0])) | unsigned(bool(Textures[1])) << 1 | unsigned(bool(Glyphs)) << 2 |
           unsigned(bool(Stencil)) << 3 | unsigned(Shapes) << 4 | unsigned(RoundMask) << 5;
}

int UiBatcher::Needs::Paints() const {
    return int(bool(Textures[0])) + int(bool(Textures[1])) + int(bool(Glyphs)) + int(Shapes);
}

std::optional<int> UiBatcher::Admit(Needs& batch, const Needs& run, UiPaint::Kind kind, const Ref<Texture>& texture) {
    if (batch.Surface != run.Surface || batch.Stencil != run.Stencil)
        return std::nullopt;
    batch.Shapes |= run.Shapes;
    batch.RoundMask |= run.RoundMask;
    batch.Clip |= run.Clip;
    switch (kind) {
    case UiPaint::Kind::Solid: return SolidCode;
    case UiPaint::Kind::Shape: return ShapeCode;
    case UiPaint::Kind::Glyph: return Claim(batch.Glyphs, texture) ? std::optional(GlyphCode) : std::nullopt;
    case UiPaint::Kind::Texture:
        // A material's own shader may sample _MainTex directly, so it gets only that one.
        for (int slot = 0; slot < (run.Surface ? 1 : 2); ++slot)
            if (Claim(batch.Textures[slot], texture))
                return FirstTextureCode + slot;
    }
    return std::nullopt;
}

std::optional<std::pair<UiBatcher::Batch*, int>> UiBatcher::FindBatch(const Needs& run, UiPaint::Kind kind,
                                                                      const Ref<Texture>& texture, const Rect& bounds,
                                                                      bool large) {
    // Touching counts as overlapping, so that rounding cannot let two meshes share a pixel unseen.
    const auto touches = [&](const Rect& area) {
        return area.x <= bounds.x + bounds.width && bounds.x <= area.x + area.width &&
               area.y <= bounds.y + bounds.height && bounds.y <= area.y + area.height;
    };
    const unsigned own = run.Features();
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        Needs needs = batch->Needs;
        // A material's batch takes only what follows it directly, since a cache needs its triangles together.
        const bool last = batch == _batches.rbegin();
        if (last || !run.Surface) {
            const std::optional<int> code = Admit(needs, run, kind, texture);
            const unsigned features = needs.Features();
            // Every pixel of a batch pays for every kind of paint in it, which is worth it only for a few pixels.
            const int paints = needs.Paints();
            const float dearer = float(paints - batch->Needs.Paints()) * batch->Covered +
                                 float(paints - run.Paints()) * bounds.width * bounds.height;
            if (code && dearer <= _mixedPaintArea && (!batch->Large || features == batch->Needs.Features()) &&
                (!large || features == own)) {
                batch->Needs = std::move(needs);
                return std::pair(&*batch, *code);
            }
        }
        if (!_mayReorder || (touches(batch->Area) && std::ranges::any_of(batch->Parts, touches)))
            return std::nullopt;
    }
    return std::nullopt;
}

void UiBatcher::AddRun(const UiMesh& mesh, std::span<const uint32_t> indices, const UiPaint& paint,
                       const UiPlacement& placement, bool large) {
    const UiMask* mask = placement.Mask.get();
    Needs run{.Surface = placement.Surface,
              .Stencil = mask && mask->Stencil ? mask->Stencil->GetTexture() : nullptr,
              .Shapes = paint.Type == UiPaint::Kind::Shape,
              .RoundMask = mask && !mask->Stencil};
    if (paint.Type == UiPaint::Kind::Texture)
        run.Textures[0] = paint.Source;
    else if (paint.Type == UiPaint::Kind::Glyph)
        run.Glyphs = paint.Source;

    Vertex vertex{.Edge = Color32::From(paint.Edge * placement.Tint),
                  .Outer = {paint.Type == UiPaint::Kind::Glyph ? paint.Thickening : paint.Outer.HalfSize.x,
                            paint.Outer.HalfSize.y, paint.Outer.Radius, paint.Blur},
                  .Inner = {paint.Inner.HalfSize.x, paint.Inner.HalfSize.y, paint.Inner.Radius, paint.Rise}};
    const bool masked = mask != nullptr;
    const Matrix4& toMask = masked ? DescribeMask(*mask, vertex.MaskBox) : placement.ToCanvas;
    const Rect clip = placement.Clip.value_or(Everywhere);
    float slope[4], atEdge[4];
    for (int side = 0; side < 4; ++side) {
        const float softness = placement.ClipSoftness[side];
        slope[side] = softness > 0 ? 1 / softness : _pixelsPerUnit;
        atEdge[side] = softness > 0 ? 0 : 0.5f;
    }
    const bool tinted = placement.Tint != Color::White();
    const Material* material = placement.Surface.Get();
    bool opaque = !mask && (!material || (material->KeepsAlpha && material->Blend == BlendMode::Alpha)) &&
                  (paint.Type == UiPaint::Kind::Solid ||
                   (paint.Type == UiPaint::Kind::Texture && paint.Source && paint.Source->IsOpaque()));

    const auto [lowest, highest] = std::ranges::minmax(indices);
    _run.clear();
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const UiVertex& source : std::span(mesh.Vertices).subspan(lowest, highest - lowest + 1)) {
        Transform(placement.ToCanvas, source.Position.x, source.Position.y, source.Position.z, vertex.Position, 3);
        const float x = vertex.Position[0], y = vertex.Position[1];
        min = glm::min(min, Vector2(x, y));
        max = glm::max(max, Vector2(x, y));
        vertex.Uv[0] = source.Uv.x;
        vertex.Uv[1] = source.Uv.y;
        vertex.Tint = tinted ? Color32::From(source.Tint.ToColor() * placement.Tint) : source.Tint;
        opaque &= vertex.Tint.a == 255;
        const float inside[] = {x - clip.x, y - clip.y, clip.x + clip.width - x, clip.y + clip.height - y};
        for (int side = 0; side < 4; ++side) {
            vertex.Clip[side] = inside[side] * slope[side] + atEdge[side];
            run.Clip |= vertex.Clip[side] < 1;
        }
        if (masked)
            Transform(toMask, x, y, vertex.Position[2], vertex.MaskPoint, 2);
        _run.push_back(vertex);
    }

    // Its triangles lie within their corners, which may be well inside the placement's bounds.
    const Rect bounds = Rect::Between(min, max);
    if (_waiting + _run.size() > WaitingVertices)
        Flush();
    _waiting += _run.size();
    auto found = FindBatch(run, paint.Type, paint.Source, bounds, large);
    if (!found) {
        Batch& batch = _batches.emplace_back();
        batch.Needs = {.Surface = run.Surface, .Stencil = run.Stencil};
        batch.Large = large;
        batch.Area = bounds;
        found = std::pair(&batch, *Admit(batch.Needs, run, paint.Type, paint.Source));
    }
    auto& [batch, code] = *found;
    batch->Large |= large;
    batch->Opaque &= opaque && !run.Clip;
    if (batch->Parts.empty() || batch->Parts.back() != bounds) {
        const Vector2 min = glm::min(batch->Area.Min(), bounds.Min()), max = glm::max(batch->Area.Max(), bounds.Max());
        batch->Area = Rect::Between(min, max);
        batch->Parts.push_back(bounds);
        batch->Covered += bounds.width * bounds.height;
    }
    const uint32_t shift = uint32_t(batch->Vertices.size()) - lowest;
    for (const uint32_t index : indices)
        batch->Indices.push_back(index + shift);
    for (Vertex& added : _run)
        added.Position[3] = float(code);
    batch->Vertices.insert(batch->Vertices.end(), _run.begin(), _run.end());
}

void UiBatcher::Flush() {
    for (const Batch& batch : _batches)
        Draw(batch);
    _batches.clear();
    _waiting = 0;
}

void UiBatcher::Draw(const Batch& batch) {
    const Needs& needs = batch.Needs;
    RenderDevice& device = RenderDevice::Get();
    DrawCall call{.StandardShader = device.UiShader(),
                  .Surface = needs.Surface,
                  .ViewProjection = _canvasToClip,
                  .DepthTest = _depthTest,
                  // Blending a pixel of full alpha only writes it, so an opaque batch skips that work.
                  .Replace = batch.Opaque && !_depthTest && !(needs.Surface && needs.Surface->Cache)};
    const auto offer = [&](const char* keyword, const char* name, const Ref<Texture>& texture) {
        if (texture) {
            call.Keywords.insert(keyword);
            call.Values.SetTexture(name, texture);
        }
    };
    offer("TEXTURES", "_MainTex", needs.Textures[0]);
    offer("MORE_TEXTURES", "_SecondTex", needs.Textures[1]);
    offer("GLYPHS", "_GlyphTex", needs.Glyphs);
    offer("SPRITE_MASK", "_MaskTex", needs.Stencil);
    if (needs.Shapes)
        call.Keywords.insert("SHAPES");
    if (needs.Clip)
        call.Keywords.insert("CLIP");
    if (needs.RoundMask)
        call.Keywords.insert("ROUND_MASK");
    if (needs.Surface && needs.Surface->Cache) {
        call.UvFrame = UvFrameOf(batch.Vertices, batch.Indices);
        call.OpaqueTints =
            std::ranges::all_of(batch.Vertices, [](const Vertex& vertex) { return vertex.Tint.a == 255; });
    }
    device.Draw(call, batch.Vertices, batch.Indices);
}

} // namespace Engine
