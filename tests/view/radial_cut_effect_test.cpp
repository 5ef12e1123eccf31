/*
 * Checks the geometry that RadialCutEffect leaves of an image. MeshCut builds the image and
 * returns its cut mesh, UvAt asks that mesh what it shows at a point, and the test compares a grid
 * of points with the circle worked out from the same settings.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "support/game_test.h"
#include "view/effects/radial_cut_effect.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

class RadialCutEffectTest : public GameTest {
protected:
    /// The mesh of a plain image of 200 x 100 units, drawn from its lower left corner, cut by the effect's settings.
    static UiMesh MeshCut(std::string_view effect) {
        const Ref<SceneObject> node = Instantiate(fmt::format(
            R"({{"Canvas": {{"ReferenceResolution": 0}}, "children": [{{"name": "Shade", "pivot": [0, 0],
                "size": [200, 100], "Image": {{}}, "RadialCutEffect": {}}}]}})",
            effect));
        return node->Find("Shade")->GetComponent<Image>()->Mesh();
    }

    /// The uv that the mesh's triangles give the point, or none where it has none.
    static std::optional<Vector2> UvAt(const UiMesh& mesh, Vector2 point) {
        for (size_t index = 0; index + 2 < mesh.Indices.size(); index += 3) {
            const UiVertex& a = mesh.Vertices[mesh.Indices[index]];
            const UiVertex& b = mesh.Vertices[mesh.Indices[index + 1]];
            const UiVertex& c = mesh.Vertices[mesh.Indices[index + 2]];
            const glm::mat2 edges(Vector2(b.Position - a.Position), Vector2(c.Position - a.Position));
            // A triangle without area covers nothing, and its matrix could not be inverted.
            if (std::abs(glm::determinant(edges)) < 1e-6f)
                continue;
            // Solves point = a + share.x * (b - a) + share.y * (c - a). A point halfway from a to
            // b gives (0.5, 0), and the same shares then blend the uv. The small tolerance keeps
            // points on an edge between two triangles from being missed by both.
            const Vector2 share = glm::inverse(edges) * (point - Vector2(a.Position));
            if (share.x >= -1e-4f && share.y >= -1e-4f && share.x + share.y <= 1 + 1e-4f)
                return a.Uv + share.x * (b.Uv - a.Uv) + share.y * (c.Uv - a.Uv);
        }
        return std::nullopt;
    }
};

TEST_F(RadialCutEffectTest, KeepsAllWithinTheRadiusAndLittleBeyondWithTheUvItHad) {
    struct Case {
        const char* Effect;
        Vector2 Center;
        float Radius;
        /// Of the image, what is left at most and at least.
        float MostKept, LeastKept;
    };
    // The bounds enclose the area of the circle in uv space. A quarter circle of radius 1 covers
    // about 0.785 of the image, and a full one of radius 0.25 about 0.196. In the last case the
    // farthest corner is about 1.41 from the center, well within 3, so everything stays.
    const Case cases[] = {
        {R"({})", {0, 0}, 1, 0.80f, 0.78f},
        {R"({"Center": [0.5, 0.5], "Radius": 0.25, "Segments": 4})", {0.5f, 0.5f}, 0.25f, 0.21f, 0.19f},
        {R"({"Center": [1, 0], "Radius": 3})", {1, 0}, 3, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Effect);
        const UiMesh mesh = MeshCut(test.Effect);
        int kept = 0, points = 0;
        // Odd coordinates give 100 x 50 = 5000 points, none of them on the image's border.
        for (float x = 1; x < 200; x += 2)
            for (float y = 1; y < 100; y += 2, ++points) {
                const Vector2 uv(x / 200, y / 100);
                // The distance is measured in uv, so on this 200 x 100 image the circle is an
                // ellipse twice as wide as it is high.
                const float reach = glm::distance(uv, test.Center);
                const std::optional<Vector2> found = UvAt(mesh, {x, y});
                if (reach < test.Radius) {
                    ASSERT_TRUE(found) << x << ", " << y;
                    EXPECT_NEAR(found->x, uv.x, 1e-4f);
                    EXPECT_NEAR(found->y, uv.y, 1e-4f);
                } else if (reach > test.Radius * 1.05f) {
                    EXPECT_FALSE(found) << x << ", " << y;
                }
                kept += found.has_value();
            }
        EXPECT_LE(float(kept) / float(points), test.MostKept);
        EXPECT_GE(float(kept) / float(points), test.LeastKept);
    }
}

} // namespace
} // namespace TansyBrook
