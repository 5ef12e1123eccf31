// A level's view is a place the world camera looks from: its pan and zoom stay within the level's painted ground.
#include <gmock/gmock.h>

#include "camera/navigation/scene_bounds.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "engine/tilemaps/tilemap.h"
#include "support/adventure_level_test.h"

namespace TansyBrook {
namespace {

constexpr char Adventures[] = R"({"Adventures": [{"Id": "Brook", "Quests": []}]})";

// Three cells from the corner (0, 0) to (2, 2) of a map that stands off the level's origin.
constexpr char LevelTree[] = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "Ground", "position": [1, 0, 1], "SceneBounds": {"BoundRubberBandSize": [4, 4]},
     "Tilemap": {"Palette": [{}], "Cells": [{"Cell": [0, 0, 0], "Tile": 0}, {"Cell": [1, 1, 0], "Tile": 0},
                                            {"Cell": [2, 2, 0], "Tile": 0}]}},
    {"name": "Cameras", "children": [
      {"name": "View", "position": [0, 12, -10], "rotation": [50, 0, 0],
       "VirtualCamera": {"FieldOfView": 40}, "VirtualCameraAdapter": {"Camera": "."},
       "WorldCameraBehaviour": {"LayerMask": "GalleryFloor", "ZoomRange": [14, 34]},
       "CompoundCamera": {"Behaviours": ["View:WorldCameraBehaviour"]}, "GalleryCamera": {"CompoundCam": "."}}]}]})";

class AdventureLevelCameraTest : public AdventureLevelTest {
protected:
    AdventureLevelCameraTest() : AdventureLevelTest(Adventures, LevelTree) {}
};

TEST_F(AdventureLevelCameraTest, TheViewIsBoundToThePaintedGround) {
    const Ref<Tilemap> map = Object("Ground")->GetComponent<Tilemap>();
    const Ref<SceneBounds> bounds = Object("Ground")->GetComponent<SceneBounds>();
    EXPECT_EQ(Object("Cameras/View")->GetComponent<WorldCameraBehaviour>()->SceneBounds.Get(), bounds.Get())
        << "the level's camera pans within the ground";

    const Vector3 first = map->CellToWorld({0, 0, 0});
    const Vector3 last = map->CellToWorld({2, 2, 0});
    Vector3 nearest;
    EXPECT_TRUE(bounds->TryGetNearestPointInside(first, nearest)) << "the first cell's centre is inside";
    EXPECT_TRUE(bounds->TryGetNearestPointInside(last, nearest)) << "the last cell's centre is inside";
    EXPECT_NEAR(bounds->BoundsSize.x, std::abs(last.x - first.x), 1e-3f);
    EXPECT_NEAR(bounds->BoundsSize.y, std::abs(last.z - first.z), 1e-3f);
    EXPECT_GT(bounds->BoundsSize.x * bounds->BoundsSize.y, 1.0f) << "the map's cells span it";
}

} // namespace
} // namespace TansyBrook
