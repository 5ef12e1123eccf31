#include "engine/render/screen_shape.h"

#include <limits>
#include <numeric>

#include "engine/render/material.h"
#include "engine/render/surface_batcher.h"
#include "runtime/objects/game_local.h"

namespace Engine {
namespace {

/// Clip space's nearest depth, which every later draw that tests depth fails against.
constexpr float Nearest = -1;

/// Opaque, so that it writes its depth; at the nearest depth it passes the test wherever it is drawn.
struct CoverLook {
    Ref<Material> Surface = [] {
        const Ref<Material> material = New<Material>();
        material->Blend = BlendMode::Opaque;
        return material;
    }();
};

} // namespace

std::vector<MeshVertex> ScreenVertices(std::span<const Vector2> corners, Color tint) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(corners.size());
    for (const Vector2& corner : corners)
        vertices.push_back({{corner, 0}, (corner + 1.0f) * 0.5f, Color32::From(tint)});
    return vertices;
}

void SubmitScreenCover(const std::shared_ptr<const ScreenShape>& shape, std::vector<RenderItem>& items) {
    if (shape->Covered.empty())
        return;
    items.push_back({.Opaque = true,
                     .SortingOrder = std::numeric_limits<int>::min(),
                     .Distance = -std::numeric_limits<float>::infinity(),
                     .Draw = [shape](SurfaceBatcher& batcher) {
                         batcher.Flush();
                         std::vector<MeshVertex> vertices = ScreenVertices(shape->Covered, shape->CoverColor);
                         for (MeshVertex& vertex : vertices)
                             vertex.Position.z = Nearest;
                         std::vector<uint32_t> indices(vertices.size());
                         std::iota(indices.begin(), indices.end(), 0u);
                         RenderDevice& device = RenderDevice::Get();
                         // Outside the rectangle that holds the rest, clears paint it at a fraction of the cost.
                         if (shape->Uncovered) {
                             device.PaintOutside(*shape->Uncovered, shape->CoverColor);
                             device.LimitDrawing(shape->Uncovered);
                         }
                         device.Draw(DrawCall{.StandardShader = device.UnlitShader(),
                                              .Surface = GameLocal<CoverLook>().Surface,
                                              .DepthTest = true},
                                     vertices, indices);
                     }});
}

} // namespace Engine
