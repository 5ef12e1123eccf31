/*
 * Moves a hero along x and checks that a mover settles at the height and depth of the matching
 * point on a rail, held at the ends.
 */
#include "camera/camera_rail.h"

#include "support/game_test.h"

namespace TansyBrook {
namespace {

using CameraRailTest = GameTest;

TEST_F(CameraRailTest, TheMoverTakesHeightAndDepthFromTheRailAndStopsAtItsEnds) {
    const Ref<SceneObject> root = Instantiate(R"({"children": [
        {"name": "Rail", "CameraRail": {}, "children": [{"position": [0, 2, -4]}, {"position": [10, 6, -8]}]},
        {"name": "Hero"},
        {"name": "Mover", "position": [3, 0, 0], "CameraRailMover": {"PositionProvider": "Hero", "Rail": "Rail"}}]})");
    // x = 5 is half way between the points, so height is 4 and depth -6; -3 and 40 lie beyond the
    // ends.
    for (const auto& [x, height] : {std::pair(-3, 2), {5, 4}, {10, 6}, {40, 6}}) {
        root->Find("Hero")->SetPosition({x, 0, 0});
        RunSeconds(2);
        EXPECT_LT(glm::distance(root->Find("Mover")->Position(), Vector3(0, height, -2 - height)), 0.01f) << x;
    }
}

} // namespace
} // namespace TansyBrook
