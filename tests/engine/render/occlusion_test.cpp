#include "engine/render/occlusion.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Vector2Int View{1000, 1000};

/// An upright rectangle of the world at depth `z` in front of an eye at the origin, on a view of 1000 x 1000 pixels.
ScreenQuad Upright(float z, float halfWidth, float halfHeight) {
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    const auto quad = ScreenQuad::Of({Vector3(-halfWidth, -halfHeight, z), Vector3(-halfWidth, halfHeight, z),
                                      Vector3(halfWidth, halfHeight, z), Vector3(halfWidth, -halfHeight, z)},
                                     projection, View);
    EXPECT_TRUE(quad);
    return *quad;
}

ScreenQuad Square(float z, float half) {
    return Upright(z, half, half);
}

float AreaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects)
        area += rect.width * rect.height;
    return area;
}

// A nearer square hides what it covers of a farther one; one behind it, or one that hides too little, leaves it whole.
TEST(OcclusionTest, LeavesOutOnlyWhatSomethingNearerHides) {
    const ScreenQuad near = Square(2, 0.8f), far = Square(4, 2);
    const Rect farArea = far.Bounds(View);
    const std::optional<Rect> inside = near.Inside(View);
    ASSERT_TRUE(inside);
    // Each pixel of the inside has its centre within the square, clear of its edges.
    EXPECT_GE(inside->x, near.Corners[0].x + 1);
    EXPECT_LE(inside->Max().x, near.Corners[2].x - 1);

    Occlusion occlusion;
    occlusion.Add(*inside, near.Farthest);
    const std::vector<Rect> parts = occlusion.Uncovered(far, farArea);
    EXPECT_LE(parts.size(), 4u);
    EXPECT_FLOAT_EQ(AreaOf(parts), farArea.width * farArea.height - inside->width * inside->height);
    for (const Rect& part : parts)
        EXPECT_FALSE(part.Overlaps(*inside));

    // What lies in front of the occluder is drawn whole, and so is what it hides too little of.
    EXPECT_EQ(occlusion.Uncovered(Square(1, 0.2f), Square(1, 0.2f).Bounds(View)),
              std::vector{Square(1, 0.2f).Bounds(View)});
    Occlusion small;
    small.Add(Rect::Between({400, 400}, {500, 500}), near.Farthest);
    EXPECT_EQ(small.Uncovered(far, farArea), std::vector{farArea});

    // Wholly hidden, nothing is left.
    Occlusion whole;
    whole.Add(farArea, near.Farthest);
    EXPECT_TRUE(whole.Uncovered(far, farArea).empty());
}

// A floor that runs away from the eye reaches nearer than a wall standing on it, yet the floor that the wall covers
// lies behind it: that much is left out, by the floor's own depth there.
TEST(OcclusionTest, ASlopingSurfaceIsTestedByItsDepthUnderTheOccluder) {
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    const auto floor = ScreenQuad::Of({Vector3(-5, -1, 1), Vector3(-5, -1, 20), Vector3(5, -1, 20), Vector3(5, -1, 1)},
                                      projection, View);
    ASSERT_TRUE(floor);
    const Rect floorArea = floor->Bounds(View);
    const ScreenQuad wall = Upright(3, 5, 1);
    EXPECT_LT(floor->Nearest, wall.Farthest);
    const std::optional<Rect> inside = wall.Inside(View);
    ASSERT_TRUE(inside);
    Occlusion occlusion;
    occlusion.Add(*inside, wall.Farthest);
    const std::vector<Rect> parts = occlusion.Uncovered(*floor, floorArea);
    const Rect hidden =
        Rect::Between(glm::max(inside->Min(), floorArea.Min()), glm::min(inside->Max(), floorArea.Max()));
    EXPECT_FLOAT_EQ(AreaOf(parts), floorArea.width * floorArea.height - hidden.width * hidden.height);

    // Lowered below the floor's horizon, the wall stands over floor nearer than itself, which stays whole.
    Occlusion lower;
    lower.Add(Rect::Between({0, 0}, {1000, 200}), wall.Farthest);
    EXPECT_EQ(lower.Uncovered(*floor, floorArea), std::vector{floorArea});
}

// A path laid a hair above the ground hides the ground under it, though the ground runs nearer than the path's far
// end: it is tested by the depth of both planes over each pixel. The path, drawn after the ground, is not hidden by it.
TEST(OcclusionTest, AFloorJustAboveAnotherHidesItByTheirPlanes) {
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    const auto floor = [&](float y, float halfWidth, float nearZ, float farZ) {
        const auto quad = ScreenQuad::Of({Vector3(-halfWidth, y, nearZ), Vector3(-halfWidth, y, farZ),
                                          Vector3(halfWidth, y, farZ), Vector3(halfWidth, y, nearZ)},
                                         projection, View);
        EXPECT_TRUE(quad && quad->HasDepth);
        return *quad;
    };
    const ScreenQuad path = floor(-1, 1, 2, 6), ground = floor(-1.01f, 5, 1, 20);
    const std::optional<Rect> inside = path.Inside(View);
    ASSERT_TRUE(inside);
    EXPECT_LT(ground.NearestWithin(*inside), path.Farthest);

    Occlusion byPlanes;
    byPlanes.Add(*inside, path);
    const Rect groundArea = ground.Bounds(View);
    const std::vector<Rect> parts = byPlanes.Uncovered(ground, groundArea);
    EXPECT_FLOAT_EQ(AreaOf(parts), groundArea.width * groundArea.height - inside->width * inside->height);

    // By its farthest depth alone the path is not known to hide the ground.
    Occlusion byFarthest;
    byFarthest.Add(*inside, path.Farthest);
    EXPECT_EQ(byFarthest.Uncovered(ground, groundArea), std::vector{groundArea});

    // The ground lies behind the path, which it cannot hide.
    Occlusion byGround;
    byGround.Add(*ground.Inside(View), ground);
    EXPECT_EQ(byGround.Uncovered(path, path.Bounds(View)), std::vector{path.Bounds(View)});
}

// Of a quad that reaches past the view, the inside rectangle runs to the view's edge, and only there.
TEST(OcclusionTest, TheInsideOfAQuadPastTheViewRunsToItsEdge) {
    const ScreenQuad wide = Upright(2, 50, 0.5f);
    const std::optional<Rect> inside = wide.Inside(View);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->x, 0);
    EXPECT_EQ(inside->Max().x, float(View.x));
    EXPECT_GT(inside->y, wide.Corners[0].y);
    EXPECT_LT(inside->Max().y, wide.Corners[1].y);
}

} // namespace
} // namespace Engine
