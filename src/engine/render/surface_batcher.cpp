#include "engine/render/surface_batcher.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Engine {

void SurfaceBatcher::AddQuad(const SurfaceLook& look, const std::array<Vector3, 4>& corners, const Rect& uv,
                             Color tint) {
    static constexpr uint32_t Indices[] = {0, 1, 2, 2, 3, 0};
    const Color32 color = Color32::From(tint);
    const MeshVertex vertices[] = {{corners[0], uv.Min(), color},
                                   {corners[1], {uv.x, uv.y + uv.height}, color},
                                   {corners[2], uv.Max(), color},
                                   {corners[3], {uv.x + uv.width, uv.y}, color}};
    AddTriangles(look, vertices, Indices);
}

namespace {

/// Renderers whose own values are alike draw alike, so they may share a call, as the tiles of a fog that fades each
/// of them by itself do while none is fading.
bool SameValues(const MaterialValues* a, const MaterialValues* b) {
    return a == b || (a && b && a->Floats == b->Floats && a->Colors == b->Colors && a->Vectors == b->Vectors &&
                      a->Textures == b->Textures);
}

} // namespace

void SurfaceBatcher::Hide(std::span<const Rect> areas, Vector2Int viewSize) {
    _hidden.assign(areas.begin(), areas.end());
    _viewSize = viewSize;
}

std::optional<Rect> SurfaceBatcher::PixelBox(std::span<const MeshVertex> vertices, Vector2Int viewSize) const {
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const MeshVertex& vertex : vertices) {
        const Vector4 clip = _viewProjection * Vector4(vertex.Position, 1);
        if (clip.w <= 0)
            return std::nullopt;
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(viewSize);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::Between(min, max);
}

bool SurfaceBatcher::IsHidden(std::span<const MeshVertex> vertices) const {
    // The limit is in the view's pixels, which Hide tells.
    const std::optional<Rect> limit =
        _viewSize.x > 0 && _viewSize.y > 0 ? RenderDevice::Get().DrawingLimit() : std::nullopt;
    if ((_hidden.empty() && !limit) || vertices.empty())
        return false;
    const std::optional<Rect> box = PixelBox(vertices, _viewSize);
    if (!box)
        return false;
    // Triangles wholly outside what the view's other parts leave to be drawn would reach no pixel, and only cost the
    // call, its key in a kept view, and that key changing as they move there. The scissor rounds the limit's corners
    // down, so the limit is widened by a pixel to be sure.
    if (limit && (box->Max().x < limit->x - 1 || box->x > limit->Max().x + 1 || box->Max().y < limit->y - 1 ||
                  box->y > limit->Max().y + 1))
        return true;
    // The pixels that the triangles cover have their centres within the box around the corners.
    return std::ranges::any_of(_hidden, [&](const Rect& area) {
        return box->x >= area.x && box->y >= area.y && box->Max().x <= area.Max().x && box->Max().y <= area.Max().y;
    });
}

void SurfaceBatcher::AddTriangles(const SurfaceLook& look, std::span<const MeshVertex> vertices,
                                  std::span<const uint32_t> indices) {
    if (IsHidden(vertices))
        return;
    const MaterialValues* values = look.Values && !look.Values->IsEmpty() ? look.Values : nullptr;
    if (look.Surface != _look.Surface || look.MainTexture != _look.MainTexture || !SameValues(values, _look.Values)) {
        Flush();
        _look = {look.Surface, look.MainTexture, values};
    }
    for (const uint32_t index : indices)
        _indices.push_back(uint32_t(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void SurfaceBatcher::AddTrianglesWithin(const SurfaceLook& look, const std::vector<MeshVertex>& vertices,
                                        std::span<const uint32_t> indices, std::span<const Rect> areas,
                                        Vector2Int viewSize) {
    if (IsHidden(vertices))
        return;
    Flush();
    const MaterialValues* values = look.Values && !look.Values->IsEmpty() ? look.Values : nullptr;
    const DrawCall call = CallFor({look.Surface, look.MainTexture, values});
    RenderDevice& device = RenderDevice::Get();
    // The rasteriser's main thread pays for every triangle of a call, however few pixels the area lets through, so
    // each area takes only the triangles that reach into it. A pixel a triangle covers has its centre within the
    // triangle's box, and the scissor rounds an area's corners down, so the area is widened by a pixel to be sure.
    std::vector<std::optional<Rect>> boxes;
    boxes.reserve(indices.size() / 3);
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const MeshVertex corners[] = {vertices[indices[first]], vertices[indices[first + 1]],
                                      vertices[indices[first + 2]]};
        boxes.push_back(PixelBox(corners, viewSize));
    }
    std::vector<std::vector<uint32_t>> within(areas.size());
    bool allWhole = true;
    for (size_t area = 0; area < areas.size(); ++area) {
        const Rect wider = Rect::Between(areas[area].Min() - 1.0f, areas[area].Max() + 1.0f);
        for (size_t triangle = 0; triangle < boxes.size(); ++triangle)
            if (const std::optional<Rect>& box = boxes[triangle];
                !box || (box->x <= wider.Max().x && wider.x <= box->Max().x && box->y <= wider.Max().y &&
                         wider.y <= box->Max().y))
                within[area].insert(within[area].end(), indices.begin() + ptrdiff_t(triangle * 3),
                                    indices.begin() + ptrdiff_t(triangle * 3 + 3));
        allWhole &= within[area].size() == boxes.size() * 3;
    }
    if (allWhole)
        return device.DrawWithin(call, vertices, indices, areas);
    for (size_t area = 0; area < areas.size(); ++area)
        if (!within[area].empty())
            device.DrawWithin(call, vertices, within[area], areas.subspan(area, 1));
}

void SurfaceBatcher::AddMesh(const SurfaceLook& look, Mesh& mesh, const Matrix4& toWorld) {
    Flush();
    RenderDevice& device = RenderDevice::Get();
    DrawCall call = CallFor(look);
    call.Model = toWorld;
    device.Draw(call, mesh.Geometry(device.Names()));
}

void SurfaceBatcher::Flush() {
    if (!_indices.empty())
        RenderDevice::Get().Draw(CallFor(_look), _vertices, _indices);
    _vertices.clear();
    _indices.clear();
}

DrawCall SurfaceBatcher::CallFor(const SurfaceLook& look) const {
    DrawCall call{.StandardShader = RenderDevice::Get().UnlitShader(),
                  .Surface = look.Surface,
                  .Values = look.Values ? *look.Values : MaterialValues(),
                  .ViewProjection = _viewProjection,
                  .DepthTest = _depthTest};
    if (look.MainTexture)
        call.Values.SetTexture("_MainTex", look.MainTexture);
    if (call.Values.GetTexture("_MainTex") || (look.Surface && look.Surface->GetTexture("_MainTex")))
        call.Keywords.insert("TEXTURES");
    return call;
}

} // namespace Engine
