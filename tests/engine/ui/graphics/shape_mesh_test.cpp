#include "engine/ui/graphics/shape_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/ui_mesh.h"

namespace Engine {
namespace {

/// How far a point lies outside a rounded box around the origin, negative inside, as the shader measures it.
float BoxDistance(Vector2 point, const RoundedBox& box) {
    const Vector2 corner = glm::abs(point) - box.HalfSize + box.Radius;
    return glm::length(glm::max(corner, Vector2(0))) + std::min(std::max(corner.x, corner.y), 0.0f) - box.Radius;
}

/// How many triangles of the paint hold the point, in the mesh's space.
int Covering(const UiMesh& mesh, int paint, Vector2 point) {
    int count = 0;
    for (size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        const UiVertex &a = mesh.Vertices[mesh.Indices[at]], &b = mesh.Vertices[mesh.Indices[at + 1]],
                       &c = mesh.Vertices[mesh.Indices[at + 2]];
        if (a.Paint != paint)
            continue;
        const auto side = [&](const UiVertex& from, const UiVertex& to) {
            const Vector2 edge = Vector2(to.Position - from.Position), towards = point - Vector2(from.Position);
            return edge.x * towards.y - edge.y * towards.x;
        };
        const float first = side(a, b), second = side(b, c), third = side(c, a);
        count += (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
    }
    return count;
}

TEST(ShapeMeshTest, AShadowCoversOnceEachPointWhereItCanShowAndSkipsTheMiddleOfTheCard) {
    struct Case {
        const char* Name;
        Vector2 Size;
        ShapeStyle Style;
        /// Points a few units inside the card, beside the middles of its straight sides.
        std::vector<Vector2> Skipped;
    };
    const Case cases[] = {
        {"a dialog's card",
         {1008, 372},
         {.Radius = 48, .ShadowColor = {0, 0, 0, 0.3f}, .ShadowBlur = 36, .ShadowDrop = 12},
         {{498, 0}, {-498, 0}, {0, 180}, {0, -180}}},
        {"a pill", {168, 112}, {.Radius = 999, .ShadowColor = {0, 0, 0, 0.3f}, .ShadowBlur = 18}, {{0, 50}, {0, -50}}},
        {"a sharp tile", {120, 80}, {.ShadowColor = {0, 0, 0, 0.5f}, .ShadowBlur = 4, .ShadowDrop = 0}, {{54, 0}}},
    };
    for (const auto& [name, size, style, skipped] : cases) {
        UiMesh mesh;
        AddShape(mesh, {-size.x / 2, -size.y / 2, size.x, size.y}, Color::White(), style);
        // The shadow's paint comes first; its uv is measured from the shadow's own centre.
        const UiPaint& shadow = mesh.Paints.at(0);
        const Vector2 centre(0, -style.ShadowDrop);
        for (float y = -size.y / 2 - 60.25f; y < size.y / 2 + 60; y += 2.5f)
            for (float x = -size.x / 2 - 60.25f; x < size.x / 2 + 60; x += 2.5f) {
                const Vector2 point(x, y), uv = point - centre;
                const int count = Covering(mesh, 0, point);
                // Wherever the clear inside of the inner box may not reach and the blur may, the shadow is drawn.
                const bool mayShow = BoxDistance(uv - Vector2(0, shadow.Rise), shadow.Inner) > -1 &&
                                     BoxDistance(uv, shadow.Outer) < shadow.Blur / 2;
                ASSERT_EQ(count, mayShow ? 1 : std::min(count, 1)) << name << " at " << x << ", " << y;
            }
        for (const Vector2& point : skipped)
            EXPECT_EQ(Covering(mesh, 0, point), 0) << name << " at " << point.x << ", " << point.y;
    }
}

TEST(ShapeMeshTest, CuttingAwayABoxLeavesEachPointOutsideItCoveredOnceAndTrianglesBesideItWhole) {
    UiMesh mesh;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            mesh.AddQuad({float(column) * 10, float(row) * 10, 10, 10}, Color32{255, 255, 255, 255});
    const Vector2 min(12, 13), max(27, 29);
    mesh.CutAway(min, max);
    // Points off every edge and diagonal, where no two triangles meet.
    for (float y = 0.65f; y < 40; y += 1.7f)
        for (float x = 0.3f; x < 40; x += 1.5f) {
            const bool inside = x > min.x && x < max.x && y > min.y && y < max.y;
            EXPECT_EQ(Covering(mesh, 0, {x, y}), inside ? 0 : 1) << x << ", " << y;
        }
    // A quad above the box, across the line of its left side, does not reach into it: its two triangles come through
    // as they were.
    int above = 0;
    for (size_t at = 0; at + 2 < mesh.Indices.size(); at += 3)
        above += std::ranges::all_of(std::span(mesh.Indices).subspan(at, 3), [&](uint32_t index) {
            const Vector3& point = mesh.Vertices[index].Position;
            return point.x >= 10 && point.x <= 20 && point.y >= 30;
        });
    EXPECT_EQ(above, 2);
}

} // namespace
} // namespace Engine
