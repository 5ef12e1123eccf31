#include "view/effects/radial_cut_effect.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr int MostSegments = 64;

/// How a position maps to the uv of the mesh, taken from its first triangle that has an area: uv = Uv + Axes * (p -
/// At).
struct UvMap {
    Vector2 At, Uv;
    glm::mat2 Axes;
};

std::optional<UvMap> UvMapOf(const UiMesh& mesh) {
    for (size_t index = 0; index + 2 < mesh.Indices.size(); index += 3) {
        const UiVertex& first = mesh.Vertices[mesh.Indices[index]];
        const UiVertex& second = mesh.Vertices[mesh.Indices[index + 1]];
        const UiVertex& third = mesh.Vertices[mesh.Indices[index + 2]];
        const glm::mat2 positions(Vector2(second.Position - first.Position), Vector2(third.Position - first.Position));
        const glm::mat2 uvs(second.Uv - first.Uv, third.Uv - first.Uv);
        if (std::abs(glm::determinant(positions)) < 1e-8f || std::abs(glm::determinant(uvs)) < 1e-12f)
            continue;
        return UvMap{Vector2(first.Position), first.Uv, uvs * glm::inverse(positions)};
    }
    return std::nullopt;
}

} // namespace

DESCRIBE(RadialCutEffect, MeshModifier) {
    FIELD(Center);
    FIELD(Radius);
    FIELD(Segments);
}

void RadialCutEffect::ModifyMesh(UiMesh& mesh) {
    const std::optional<UvMap> map = UvMapOf(mesh);
    if (!map || Radius <= 0)
        return;
    const int sides = 4 * std::clamp(Segments, 1, MostSegments);
    const float step = 2 * std::numbers::pi_v<float> / float(sides);
    // Each side touches the circle at its middle; the corners where the sides meet lie a little outside it.
    for (int side = 0; side < sides; ++side) {
        const float angle = (float(side) + 0.5f) * step;
        const Vector2 outwards(std::cos(angle), std::sin(angle));
        // In uv, the side keeps dot(uv - Center, outwards) <= Radius; in positions, dot(p - At, normal) <= reach.
        const Vector2 normal = glm::transpose(map->Axes) * outwards;
        const float reach = Radius - glm::dot(map->Uv - Center, outwards);
        if (glm::dot(normal, normal) < 1e-12f)
            continue;
        mesh.Cut(map->At + normal * (reach / glm::dot(normal, normal)), -normal);
    }
}

} // namespace TansyBrook
