#include "engine/render/surface_batcher.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <limits>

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

bool SurfaceBatcher::IsHidden(std::span<const MeshVertex> vertices) const {
    if (_hidden.empty() || vertices.empty())
        return false;
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const MeshVertex& vertex : vertices) {
        const Vector4 clip = _viewProjection * Vector4(vertex.Position, 1);
        // Behind the eye the projection folds.
        if (clip.w <= 0)
            return false;
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(_viewSize);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // The pixels that the triangles cover have their centres within the box around the corners.
    return std::ranges::any_of(_hidden, [&](const Rect& area) {
        return min.x >= area.x && min.y >= area.y && max.x <= area.Max().x && max.y <= area.Max().y;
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
                                        std::span<const uint32_t> indices, std::span<const Rect> areas) {
    if (IsHidden(vertices))
        return;
    Flush();
    const MaterialValues* values = look.Values && !look.Values->IsEmpty() ? look.Values : nullptr;
    RenderDevice::Get().DrawWithin(CallFor({look.Surface, look.MainTexture, values}), vertices, indices, areas);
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
