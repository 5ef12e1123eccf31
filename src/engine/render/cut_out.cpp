#include "engine/render/cut_out.h"

#include <functional>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/occlusion.h"
#include "engine/render/sprite.h"
#include "engine/render/surface_batcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr uint32_t QuadIndices[] = {0, 1, 2, 2, 3, 0};
/// Keeps a shadow off the floor it lies on, in world units.
constexpr float ShadowLift = 0.01f;
/// A shadow that fits a cut-out is this much of its width across, and this much of it in depth.
constexpr Vector2 ShadowShare{1.1f, 0.5f};

const Rect WholeUv{0, 0, 1, 1};

/// Whether a picture drawn blended with the material (none for the paper's own) and the renderer's values, at full
/// alpha, takes the very colours that the paper's opaque material gives it with those values: the same shader, with
/// nothing of the material's own, and no value that lowers the alpha.
bool BlendsLikePaper(const Ref<Material>& material, const MaterialValues& values) {
    const auto factor = [&](const char* name) {
        const auto found = values.Floats.find(name);
        return found == values.Floats.end() ? 1.0f : found->second;
    };
    const auto color = values.Colors.find("_Color");
    const float alpha =
        factor("_Opacity") * factor("_WholeOpacity") * (color == values.Colors.end() ? 1 : color->second.a);
    return alpha >= 1 && (!material || (material->Blend == BlendMode::Alpha &&
                                        material->Shader == PaperLook::Current().Opaque->Shader &&
                                        material->IsEmpty() && material->Keywords.empty()));
}

/// Draws a flat quad of opaque paper, which tests and writes depth, only where no nearer opaque surface drawn before
/// it in the view hides it, and lets what comes after it hide behind it in turn: the pixels left out are those that the
/// depth test would reject.
void DrawOpaquePaper(SurfaceBatcher& batcher, Vector2Int viewSize, const SurfaceLook& look,
                     const std::array<Vector3, 4>& corners, const std::vector<MeshVertex>& vertices,
                     std::span<const uint32_t> indices) {
    // Both its faces are drawn, and every pixel it is drawn at takes its depth unless something nearer is there.
    const Material& material = *look.Surface;
    const bool paintsAll = material.Blend == BlendMode::Opaque && !material.CullBack && material.DepthTest;
    const std::optional<ScreenQuad> quad =
        batcher.DepthTest() && paintsAll ? ScreenQuad::Of(corners, batcher.ViewProjection(), viewSize) : std::nullopt;
    if (!quad)
        return batcher.AddTriangles(look, vertices, indices);
    const Rect bounds = quad->Bounds(viewSize);
    const std::vector<Rect> parts = batcher.Occlusion().Uncovered(*quad, bounds);
    // Where it is hidden, what hides it is nearer still, so no pixel of its inside is farther than its plane there.
    if (const std::optional<Rect> inside = quad->Inside(viewSize))
        batcher.Occlusion().Add(*inside, *quad);
    if (parts.size() == 1 && parts.front() == bounds)
        batcher.AddTriangles(look, vertices, indices);
    else if (!parts.empty())
        batcher.AddTrianglesWithin(look, vertices, indices, parts, viewSize);
}

/// The corners, lower left, upper left, upper right, lower right, of a rectangle in the object's xy plane.
std::array<Vector3, 4> Corners(const SceneObject& node, const Rect& area) {
    const Vector2 min = area.Min(), max = area.Max();
    return {node.TransformPoint({min.x, min.y, 0}), node.TransformPoint({min.x, max.y, 0}),
            node.TransformPoint({max.x, max.y, 0}), node.TransformPoint({max.x, min.y, 0})};
}

Bounds BoundsOf(std::span<const Vector3> points) {
    Bounds bounds{points.front(), points.front()};
    for (const Vector3& point : points)
        bounds.Encapsulate(point);
    return bounds;
}

/// The panel's divisions along one side, in repeats of its picture: every segment, and every whole repeat unless the
/// picture wraps round by itself.
std::vector<float> Divisions(float repeats, int segments, bool wraps) {
    std::vector<float> at;
    for (int i = 0; i <= segments; ++i)
        at.push_back(repeats * float(i) / float(segments));
    for (float whole = 1; whole < repeats && !wraps; ++whole)
        at.push_back(whole);
    std::ranges::sort(at);
    const auto [first, last] = std::ranges::unique(at, [](float a, float b) { return b - a < 1e-4f; });
    at.erase(first, last);
    return at;
}

/// Of a panel's divisions along one side, those its triangles need: the ends, every whole repeat where the picture
/// starts again unless it wraps round by itself, and each line whose light differs on some row from that on the line
/// before or after it. Across the others the light is the same as without them.
std::vector<size_t> NeededDivisions(std::span<const float> at, size_t lines, bool wraps,
                                    const std::function<Color32(size_t, size_t)>& tint) {
    std::vector<size_t> needed;
    for (size_t division = 0; division < at.size(); ++division) {
        bool needs = division == 0 || division + 1 == at.size() ||
                     (!wraps && std::abs(at[division] - std::round(at[division])) < 1e-4f);
        for (size_t line = 0; line < lines && !needs; ++line) {
            const Color32 here = tint(division, line);
            needs = here != tint(division - 1, line) || here != tint(division + 1, line);
        }
        if (needs)
            needed.push_back(division);
    }
    return needed;
}

} // namespace

DESCRIBE(Outline, Component) {
    FIELD(Color);
    FIELD(Width);
    FIELD(Visible);
}

void Outline::EnableOutline() {
    if (!Enabled())
        return;
    Visible = true;
    _showProgress = 0;
    _shownWidth = 0;
}

void Outline::DisableOutline() {
    if (!Enabled())
        return;
    Visible = false;
    _shownWidth.reset();
}

// Up to a little past the width in the first quarter second, then back to it by the half.
void Outline::Update() {
    if (!_shownWidth)
        return;
    _showProgress += 4 * Time::Delta();
    const float swollen = Width + 0.5f * Width;
    if (_showProgress >= 2)
        _shownWidth.reset();
    else if (_showProgress <= 1)
        _shownWidth = swollen * std::clamp(2 * _showProgress, 0.0f, 1.0f);
    else
        _shownWidth = swollen + (Width - swollen) * std::clamp(_showProgress / 2, 0.0f, 1.0f);
}

DESCRIBE(PaperRenderer, Renderer) {
    FIELD(Sprite);
    FIELD(Texture);
    FIELD(Color);
    FIELD(Lit);
}

DESCRIBE(CutOut, PaperRenderer) {
    FIELD(Size);
    FIELD(Pivot);
    FIELD(FlipX);
    FIELD(Shadow);
    FIELD(ShadowSize);
    FIELD(ShadowColor);
    FIELD(OpaqueArea);
}

DESCRIBE(Panel, PaperRenderer) {
    FIELD(Size);
    FIELD(Tiling);
    FIELD(Segments);
    FIELD(OpaqueMiddle);
}

const Ref<Texture>& PaperRenderer::Picture() const {
    return Sprite ? Sprite->GetTexture() : Texture;
}

Rect PaperRenderer::PictureUv() const {
    return Sprite ? Sprite->Uv() : WholeUv;
}

Vector2 CutOut::WorldSize() const {
    if (Size != Vector2())
        return Size;
    if (Sprite)
        return Sprite->Size() / Sprite->PixelsPerUnit;
    return Texture ? Vector2(float(Texture->Width()) / float(Texture->Height()), 1) : Vector2();
}

Rect CutOut::LocalRect() const {
    const Vector2 size = WorldSize();
    return Rect::Between(-Pivot * size, (1.0f - Pivot) * size);
}

Bounds CutOut::WorldBounds() const {
    return BoundsOf(Corners(*Node(), LocalRect()));
}

void CutOut::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    if (!view.Eye || !view.Eye->SeesLayer(Node()->Layer()) || !Picture() || Color.a <= 0)
        return;
    Bounds bounds = WorldBounds();
    // Its shadow and outline lie a little beyond it.
    const float margin = std::max(ShadowSize.x, ShadowSize.y) + WorldSize().x * ShadowShare.x;
    bounds.Min -= Vector3(margin, 0, margin) * 0.5f;
    bounds.Max += Vector3(margin, 0, margin) * 0.5f;
    if (!IsInView(view.ViewProjection, bounds))
        return;
    RenderSettings::Current().Publish();
    const float distance = view.DistanceTo(Node()->Position());
    // A shadow lies on the floor, under every cut-out that stands on it, so all of them come first.
    if (Shadow && ShadowColor.a > 0)
        items.push_back({.SortingOrder = SortingOrder,
                         .Distance = std::numeric_limits<float>::max(),
                         .Draw = [this](SurfaceBatcher& batcher) { DrawShadow(batcher); }});
    if (const Ref<Outline> outline = ShownOutline())
        items.push_back({.SortingOrder = SortingOrder, .Distance = distance, .Draw = [this, outline](auto& batcher) {
                             DrawOutline(batcher, *outline);
                         }});
    if (MaySplit())
        items.push_back(
            {.Opaque = true, .SortingOrder = SortingOrder, .Distance = distance, .Draw = [this, view](auto& batcher) {
                 DrawOpaqueArea(view, batcher);
             }});
    items.push_back({.Opaque = Material && Material->Blend == BlendMode::Opaque,
                     .SortingOrder = SortingOrder,
                     .Distance = distance,
                     .Draw = [this, view](SurfaceBatcher& batcher) { Draw(view, batcher); }});
}

std::array<MeshVertex, 4> CutOut::Quad(const RenderView& view) const {
    const std::array<Vector3, 4> corners = Corners(*Node(), LocalRect());
    const Rect uv = PictureUv();
    const float left = FlipX ? uv.Max().x : uv.x, right = FlipX ? uv.x : uv.Max().x;
    const Vector2 uvs[] = {{left, uv.y}, {left, uv.Max().y}, {right, uv.Max().y}, {right, uv.y}};
    // Paper is lit on the side that faces the eye.
    Vector3 normal = Node()->Rotation() * Vector3(0, 0, -1);
    if (glm::dot(normal, view.Position - Node()->Position()) < 0)
        normal = -normal;
    const SceneLights lights = Lit ? SceneLights::Gather() : SceneLights();
    std::array<MeshVertex, 4> vertices;
    for (size_t i = 0; i < 4; ++i)
        vertices[i] = {corners[i], uvs[i], PaperLook::LitColor(Color, Lit ? lights.At(corners[i], normal) : Vector3(1)),
                       normal};
    return vertices;
}

Ref<Outline> CutOut::ShownOutline() const {
    const Ref<Outline> outline = Node()->GetComponent<Outline>();
    return outline && outline->IsRunning() && outline->Visible && outline->ShownWidth() > 0 && outline->Color.a > 0
               ? outline
               : nullptr;
}

bool CutOut::MaySplit() const {
    const Rect inside = Rect::Between(glm::max(OpaqueArea.Min(), Vector2(0)), glm::min(OpaqueArea.Max(), Vector2(1)));
    // Blended with a full alpha, a pixel takes the picture's colour as it is, as an opaque one does. An outline, which
    // comes after the opaque things, would paint over the opaque area at its very depth.
    return inside.width > 0 && inside.height > 0 && !Material && Color.a >= 1 && Values.IsEmpty() && !ShownOutline();
}

bool CutOut::Splits(const std::array<MeshVertex, 4>& quad) const {
    // Split cells take the corners' colour as it is, which is right only while all of them have the same.
    return MaySplit() && std::ranges::all_of(quad, [&](const MeshVertex& corner) {
               return corner.Tint == quad[0].Tint && corner.Normal == quad[0].Normal;
           });
}

std::array<MeshVertex, 16> CutOut::Grid(const std::array<MeshVertex, 4>& quad) const {
    const Rect inside = Rect::Between(glm::max(OpaqueArea.Min(), Vector2(0)), glm::min(OpaqueArea.Max(), Vector2(1)));
    const Rect area = LocalRect();
    // Across the object's x, a flipped picture runs from its right side; the outer lines are the quad's own, so that
    // the grid covers exactly its pixels.
    const float across[] = {0, FlipX ? 1 - inside.Max().x : inside.x, FlipX ? 1 - inside.x : inside.Max().x, 1};
    const float up[] = {0, inside.y, inside.Max().y, 1};
    const Vector2 left = quad[0].Uv, top = quad[2].Uv;
    std::array<MeshVertex, 16> grid;
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column) {
            const auto along = [](float from, float to, float share) {
                return share == 0 ? from : share == 1 ? to : from + (to - from) * share;
            };
            const float x = along(area.x, area.Max().x, across[column]), y = along(area.y, area.Max().y, up[row]);
            grid[row * 4 + column] = {Node()->TransformPoint({x, y, 0}),
                                      {along(left.x, top.x, across[column]), along(left.y, top.y, up[row])},
                                      quad[0].Tint,
                                      quad[0].Normal};
        }
    return grid;
}

std::vector<uint32_t> CutOut::GridCells(bool middle) {
    std::vector<uint32_t> indices;
    for (uint32_t row = 0; row < 3; ++row)
        for (uint32_t column = 0; column < 3; ++column) {
            if ((row == 1 && column == 1) != middle)
                continue;
            // Lower left, upper left, upper right, lower right, as a quad's corners run.
            const uint32_t corners[] = {row * 4 + column, (row + 1) * 4 + column, (row + 1) * 4 + column + 1,
                                        row * 4 + column + 1};
            for (const uint32_t index : QuadIndices)
                indices.push_back(corners[index]);
        }
    return indices;
}

void CutOut::Draw(const RenderView& view, SurfaceBatcher& batcher) {
    const std::array<MeshVertex, 4> quad = Quad(view);
    const SurfaceLook look{Material ? Material : PaperLook::Current().Transparent, Picture(), &Values};
    if (Splits(quad)) {
        static const std::vector<uint32_t> around = GridCells(false);
        return batcher.AddTriangles(look, Grid(quad), around);
    }
    // Paper shows nothing where the texel is wholly transparent, so only what the sprite's outline holds is drawn.
    // Its triangles take the corners' colour as it is, which is right only while all of them have the same.
    const bool evenlyLit = std::ranges::all_of(
        quad, [&](const MeshVertex& corner) { return corner.Tint == quad[0].Tint && corner.Normal == quad[0].Normal; });
    if (!Material && Sprite && evenlyLit)
        if (const std::vector<Vector3> outline = Sprite->ShownUv(); outline.size() >= 2) {
            const auto [vertices, indices] = Shown(quad, outline);
            return batcher.AddTriangles(look, vertices, indices);
        }
    batcher.AddTriangles(look, quad, QuadIndices);
}

std::pair<std::vector<MeshVertex>, std::vector<uint32_t>> CutOut::Shown(const std::array<MeshVertex, 4>& quad,
                                                                        std::span<const Vector3> outline) const {
    const Rect area = LocalRect(), uv = PictureUv();
    const auto corner = [&](float u, float v) {
        const float up = (v - uv.y) / uv.height, share = (u - uv.x) / uv.width, across = FlipX ? 1 - share : share;
        return MeshVertex{Node()->TransformPoint({area.x + across * area.width, area.y + up * area.height, 0}),
                          {u, v},
                          quad[0].Tint,
                          quad[0].Normal};
    };
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Vector3& line : outline) {
        // The end of the line at the object's left first, as a quad's corners run.
        const float left = FlipX ? line.z : line.y, right = FlipX ? line.y : line.z;
        vertices.push_back(corner(left, line.x));
        vertices.push_back(corner(right, line.x));
        if (vertices.size() == 2)
            continue;
        // Lower left, upper left, upper right, lower right.
        const auto below = uint32_t(vertices.size() - 4);
        const uint32_t corners[] = {below, below + 2, below + 3, below + 1};
        for (const uint32_t index : QuadIndices)
            indices.push_back(corners[index]);
    }
    return {std::move(vertices), std::move(indices)};
}

void CutOut::DrawOpaqueArea(const RenderView& view, SurfaceBatcher& batcher) const {
    const std::array<MeshVertex, 4> quad = Quad(view);
    if (!Splits(quad))
        return;
    static const std::vector<uint32_t> middle = GridCells(true);
    const std::array<MeshVertex, 16> grid = Grid(quad);
    // The middle cell's corners, as a quad's run.
    const std::array<Vector3, 4> corners{grid[5].Position, grid[9].Position, grid[10].Position, grid[6].Position};
    DrawOpaquePaper(batcher, view.Size, {PaperLook::Current().Opaque, Picture(), &Values}, corners,
                    {grid.begin(), grid.end()}, middle);
}

void CutOut::DrawShadow(SurfaceBatcher& batcher) const {
    const Rect area = LocalRect();
    const Vector2 size = ShadowSize != Vector2() ? ShadowSize : area.width * ShadowShare;
    const float middle = area.Center().x, bottom = area.y;
    const SceneObject& node = *Node();
    const auto at = [&](float across, float deep) {
        return node.TransformPoint({middle + across * size.x / 2, bottom, deep * size.y / 2}) +
               Vector3(0, ShadowLift, 0);
    };
    const Color32 tint =
        PaperLook::LitColor({ShadowColor.r, ShadowColor.g, ShadowColor.b, ShadowColor.a * Color.a}, Vector3(1));
    const MeshVertex vertices[] = {
        {at(-1, -1), {0, 0}, tint}, {at(-1, 1), {0, 1}, tint}, {at(1, 1), {1, 1}, tint}, {at(1, -1), {1, 0}, tint}};
    const PaperLook& look = PaperLook::Current();
    batcher.AddTriangles({look.Transparent, look.Blob}, vertices, QuadIndices);
}

void CutOut::DrawOutline(SurfaceBatcher& batcher, const Outline& outline) {
    const Rect area = LocalRect(), uv = PictureUv();
    const Vector2 reach = outline.ShownWidth() / area.Size() * uv.Size();
    const Rect wider = Rect::Between(area.Min() - outline.ShownWidth(), area.Max() + outline.ShownWidth());
    const Vector2 min = uv.Min() - reach, max = uv.Max() + reach;
    const float left = FlipX ? max.x : min.x, right = FlipX ? min.x : max.x;
    const std::array<Vector3, 4> corners = Corners(*Node(), wider);
    const Color32 tint = PaperLook::LitColor(Color, Vector3(1));
    const MeshVertex vertices[] = {{corners[0], {left, min.y}, tint},
                                   {corners[1], {left, max.y}, tint},
                                   {corners[2], {right, max.y}, tint},
                                   {corners[3], {right, min.y}, tint}};
    _outlineValues.SetColor("_OutlineColor", outline.Color);
    _outlineValues.SetVector("_OutlineReach", Vector4(reach, 0, 0));
    _outlineValues.SetVector("_Region", Vector4(uv.Min(), uv.Max()));
    batcher.AddTriangles({PaperLook::Current().Outline, Picture(), &_outlineValues}, vertices, QuadIndices);
}

Bounds Panel::WorldBounds() const {
    return BoundsOf(Corners(*Node(), Rect::Between(-Size / 2.0f, Size / 2.0f)));
}

void Panel::Submit(const RenderView& view, std::vector<RenderItem>& items) {
    if (!view.Eye || !view.Eye->SeesLayer(Node()->Layer()) || Color.a <= 0 ||
        !IsInView(view.ViewProjection, WorldBounds()))
        return;
    RenderSettings::Current().Publish();
    const bool opaque = !Material || Material->Blend == BlendMode::Opaque;
    // Opaque things are drawn from near to far, so that the depth test spares what lies behind them. A floor or a
    // backdrop reaches behind much of what stands before it, and its middle may be nearer than they are: by its
    // farthest corner it comes after them, and only its own visible pixels are shaded.
    float distance = view.DistanceTo(Node()->Position());
    if (opaque)
        for (const Vector3& corner : Corners(*Node(), Rect::Between(-Size / 2.0f, Size / 2.0f)))
            distance = std::max(distance, view.DistanceTo(corner));
    if (!opaque && OpaqueMiddle)
        if (std::optional<std::array<MeshVertex, 4>> middle = OpaqueQuad())
            items.push_back({.Opaque = true,
                             .SortingOrder = SortingOrder,
                             .Distance = view.DistanceTo(Node()->Position()),
                             .Draw = [this, view, middle = *middle](SurfaceBatcher& batcher) {
                                 const std::array<Vector3, 4> corners{middle[0].Position, middle[1].Position,
                                                                      middle[2].Position, middle[3].Position};
                                 DrawOpaquePaper(batcher, view.Size, {PaperLook::Current().Opaque, Picture(), &Values},
                                                 corners, {middle.begin(), middle.end()}, QuadIndices);
                             }});
    items.push_back({.Opaque = opaque,
                     .SortingOrder = SortingOrder,
                     .Distance = distance,
                     .Draw = [this, view](SurfaceBatcher& batcher) { Draw(view, batcher); }});
}

std::optional<std::array<MeshVertex, 4>> Panel::OpaqueQuad() const {
    // A pixel blended at full alpha takes the colour as it is, as an opaque one does.
    if (Lit || !Sprite || Tiling != Vector2(1, 1) || Color.a < 1 || !Material || !BlendsLikePaper(Material, Values))
        return std::nullopt;
    const Rect inside = Sprite->OpaqueUv(), whole = PictureUv();
    if (inside.width <= 0 || inside.height <= 0)
        return std::nullopt;
    const SceneObject& node = *Node();
    const Vector3 normal = glm::normalize(node.Rotation() * Vector3(0, 0, -1));
    const Color32 tint = PaperLook::LitColor(Color, Vector3(1));
    // Behind the panel, by less than anything stands off it, so that the panel's own pixels pass the depth test.
    constexpr float Behind = 1e-3f;
    const auto corner = [&](Vector2 uv) {
        const Vector2 at = ((uv - whole.Min()) / whole.Size() - 0.5f) * Size;
        return MeshVertex{node.TransformPoint({at, 0}) - normal * Behind, uv, tint, normal};
    };
    return std::array{corner(inside.Min()), corner({inside.x, inside.Max().y}), corner(inside.Max()),
                      corner({inside.Max().x, inside.y})};
}

void Panel::Draw(const RenderView& view, SurfaceBatcher& batcher) {
    const Vector2 repeats = glm::max(Tiling, Vector2(1e-3f));
    // A picture of its own that repeats a whole number of times wraps round, so that its triangles need not part at
    // each repeat: every one costs the rasteriser its setup and the pixels along its edges twice. At the panel's sides
    // the filtering then meets the picture's last texels with its first, as at every seam inside; after a part of a
    // repeat it would meet texels from the middle. A sprite would wrap onto its neighbours on the atlas page. Those
    // start again at each repeat.
    const auto tiles = [](float count) { return count > 1 && std::abs(count - std::round(count)) < 1e-4f; };
    const bool wraps = Picture() && PictureUv() == WholeUv && (tiles(repeats.x) || tiles(repeats.y)) &&
                       (repeats.x <= 1 || tiles(repeats.x)) && (repeats.y <= 1 || tiles(repeats.y));
    if (wraps)
        Picture()->SetRepeat(repeats.x > 1, repeats.y > 1);
    // Lighting a panel at all its points is much of the main thread's frame, and the light seldom moves.
    Makings makings{.Corners = Corners(*Node(), Rect::Between(-Size / 2.0f, Size / 2.0f)),
                    .Size = Size,
                    .Tiling = Tiling,
                    .Segments = Segments,
                    .Lit = Lit,
                    .Color = Color,
                    .Uv = PictureUv(),
                    .Wraps = wraps,
                    .Lights = Lit ? SceneLights::Gather() : SceneLights()};
    if (_made != makings) {
        _made = std::move(makings);
        Triangulate();
    }
    if (!Material)
        return DrawOpaquePaper(batcher, view.Size, {PaperLook::Current().Opaque, Picture(), &Values}, _made->Corners,
                               _vertices, _indices);
    batcher.AddTriangles({Material, Picture(), &Values}, _vertices, _indices);
}

void Panel::Triangulate() {
    const bool wraps = _made->Wraps;
    const int segments = std::clamp(Segments, 1, 64);
    const Vector2 repeats = glm::max(Tiling, Vector2(1e-3f));
    const std::vector<float> across = Divisions(repeats.x, segments, wraps), up = Divisions(repeats.y, segments, wraps);
    const Vector3 normal = glm::normalize(Node()->Rotation() * Vector3(0, 0, -1));
    const SceneLights& lights = _made->Lights;
    const SceneObject& node = *Node();
    std::vector<Vector3> points;
    std::vector<Color32> tints;
    for (const float v : up)
        for (const float u : across) {
            points.push_back(
                node.TransformPoint({(u / repeats.x - 0.5f) * Size.x, (v / repeats.y - 0.5f) * Size.y, 0}));
            tints.push_back(PaperLook::LitColor(Color, Lit ? lights.At(points.back(), normal) : Vector3(1)));
        }
    const Rect uv = PictureUv();
    const auto uvAt = [&](float u, float v, float tileU, float tileV) {
        return uv.Min() + Vector2(u - tileU, v - tileV) * uv.Size();
    };
    const size_t row = across.size();
    // Where no lamp reaches, the light is even, and the panel needs few triangles: each one costs the rasteriser its
    // setup and the pixels along its edges twice.
    const std::vector<size_t> columns =
        NeededDivisions(across, up.size(), wraps, [&](size_t x, size_t y) { return tints[y * row + x]; });
    const std::vector<size_t> rows =
        NeededDivisions(up, row, wraps, [&](size_t y, size_t x) { return tints[y * row + x]; });
    _vertices.clear();
    _indices.clear();
    for (size_t y = 0; y + 1 < rows.size(); ++y)
        for (size_t x = 0; x + 1 < columns.size(); ++x) {
            const float tileU = wraps ? 0 : std::floor(across[columns[x]] + 1e-4f),
                        tileV = wraps ? 0 : std::floor(up[rows[y]] + 1e-4f);
            const auto corner = [&](size_t cx, size_t cy) {
                const size_t at = cy * row + cx;
                _vertices.push_back({points[at], uvAt(across[cx], up[cy], tileU, tileV), tints[at], normal});
            };
            const auto first = uint32_t(_vertices.size());
            corner(columns[x], rows[y]);
            corner(columns[x], rows[y + 1]);
            corner(columns[x + 1], rows[y + 1]);
            corner(columns[x + 1], rows[y]);
            for (const uint32_t index : QuadIndices)
                _indices.push_back(first + index);
        }
}

} // namespace Engine
