// A level's view is a place the world camera looks from: its pan and zoom keep the view over the level's painted
// ground, and its first view shows the character just below the middle of the screen with the way ahead above it.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "adventures/controller/level_view.h"
#include "camera/navigation/scene_bounds.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "engine/tilemaps/tilemap.h"
#include "rooms/camera/gallery_camera.h"
#include "support/adventure_level_test.h"

namespace TansyBrook {
namespace {

constexpr char Adventures[] = R"({"Adventures": [{"Id": "Brook", "Quests": []}]})";

/// A map that stands off the level's origin, painted from the corner (0, 0) to `last`, with a cell in the middle of its
/// first row, where the character starts.
std::string LevelTree(int lastX, int lastY) {
    return fmt::format(R"({{"name": "Brook", "AdventureLevel": {{}}, "children": [
    {{"name": "Ground", "position": [1, 0, 1], "SceneBounds": {{"BoundRubberBandSize": [4, 4]}},
     "Tilemap": {{"Palette": [{{}}], "Cells": [{{"Cell": [0, 0, 0], "Tile": 0}}, {{"Cell": [{2}, 0, 0], "Tile": 0}},
                                             {{"Cell": [{0}, {1}, 0], "Tile": 0}}]}}}},
    {{"name": "Cameras", "children": [
      {{"name": "View", "position": [0, 12, -10], "rotation": [50, 0, 0],
       "VirtualCamera": {{"FieldOfView": 40}}, "VirtualCameraAdapter": {{"Camera": "."}},
       "WorldCameraBehaviour": {{"LayerMask": "GalleryFloor", "ZoomRange": [14, 34]}},
       "CompoundCamera": {{"Behaviours": ["View:WorldCameraBehaviour"]}}, "GalleryCamera": {{"CompoundCam": "."}}}}]}}]}})",
                       lastX, lastY, lastX / 2);
}

class AdventureLevelCameraTest : public AdventureLevelTest {
protected:
    explicit AdventureLevelCameraTest(int lastX = 12, int lastY = 14)
        : AdventureLevelTest(Adventures, LevelTree(lastX, lastY)), Last(lastX, lastY, 0) {}

    Ref<Tilemap> Map() const { return Object("Ground")->GetComponent<Tilemap>(); }
    Ref<SceneBounds> Bounds() const { return Object("Ground")->GetComponent<SceneBounds>(); }
    Ref<GalleryCamera> Camera() const { return Object("Cameras/View")->GetComponent<GalleryCamera>(); }
    /// The corners of the bounds nearest to the map's first cell and to its last.
    Vector3 LowCorner() const { return Bounds()->Position() - Vector3(Bounds()->Size().x, 0, Bounds()->Size().y); }
    Vector3 HighCorner() const { return Bounds()->Position() + Vector3(Bounds()->Size().x, 0, Bounds()->Size().y); }

    const Vector3Int Last;
};

// A cutscene that opens a level may bring a speaker into view before the world camera follows the level's view: with
// nothing to project with yet, the view stays where it is.
TEST_F(AdventureLevelCameraTest, ASpeakerIsNotGlidedToBeforeTheWorldCameraFollowsTheView) {
    ASSERT_FALSE(Camera()->Camera()->RealCamera()) << "no brain drives the level's view here";
    const Vector3 before = Camera()->Node()->Position();
    EXPECT_FALSE(Camera()->KeepInView(Map()->CellToWorld({0, 0, 0}), {0.15f, 0.85f}, 5));
    EXPECT_FALSE(Camera()->IsGliding());
    EXPECT_EQ(Camera()->Node()->Position(), before);
}

class SmallLevelCameraTest : public AdventureLevelCameraTest {
protected:
    SmallLevelCameraTest() : AdventureLevelCameraTest(2, 2) {}
};

TEST_F(AdventureLevelCameraTest, TheViewStaysOverTheMap) {
    EXPECT_EQ(Object("Cameras/View")->GetComponent<WorldCameraBehaviour>()->SceneBounds.Get(), Bounds().Get())
        << "the level's camera pans within the ground";
    const Vector3 first = Map()->CellToWorld({0, 0, 0});
    const Vector3 last = Map()->CellToWorld(Last);
    // The view is some six units across and sees the character a little before the middle, so the camera may look at
    // neither the edges of the map nor its first and last rows.
    EXPECT_GT(LowCorner().x, first.x + 2) << "the map's left side stays on the screen";
    EXPECT_LT(HighCorner().x, last.x - 2) << "and its right side";
    EXPECT_GT(LowCorner().z, first.z + 0.5f) << "the first row is seen below the middle";
    EXPECT_LT(HighCorner().z, last.z - 0.5f) << "and so is the last";
    EXPECT_GT(Bounds()->BoundsSize.x, 4) << "the camera pans across the map";
    EXPECT_GT(Bounds()->BoundsSize.y, 4) << "and along it";
}

TEST_F(AdventureLevelCameraTest, TheFirstViewShowsTheWayAhead) {
    const Vector3 start = Map()->CellToWorld({Last.x / 2, 0, 0});
    const Vector3 focus = FocusForCharacter(*Camera(), start);
    EXPECT_NEAR(focus.x, start.x, 1e-3f);
    EXPECT_GT(focus.z, start.z + 0.5f) << "the camera looks ahead of a character on the first row";
    EXPECT_NEAR(focus.z, LowCorner().z, 1e-3f) << "which is as far back as it looks";

    const Vector3 corner = FocusForCharacter(*Camera(), Map()->CellToWorld(Last));
    EXPECT_NEAR(corner.x, HighCorner().x, 1e-3f) << "a character in the far corner is seen within the bounds";
    EXPECT_NEAR(corner.z, HighCorner().z, 1e-3f);
}

TEST_F(SmallLevelCameraTest, AMapSmallerThanTheViewKeepsItOnItsMiddle) {
    const Vector3 middle = (Map()->CellToWorld({0, 0, 0}) + Map()->CellToWorld(Last)) / 2.0f;
    EXPECT_EQ(Bounds()->BoundsSize, Vector2(0));
    EXPECT_NEAR(Bounds()->Position().x, middle.x, 1e-3f);
    EXPECT_NEAR(Bounds()->Position().z, middle.z, 1e-3f);
    const Vector3 focus = FocusForCharacter(*Camera(), Map()->CellToWorld({0, 0, 0}));
    EXPECT_NEAR(focus.x, middle.x, 1e-3f) << "wherever the character stands";
    EXPECT_NEAR(focus.z, middle.z, 1e-3f);
}

} // namespace
} // namespace TansyBrook
