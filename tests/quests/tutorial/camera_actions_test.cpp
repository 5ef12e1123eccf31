/*
 * Tutorial actions that move or lock a camera run here in small state machines written as JSON,
 * and their effect is read back from the painting's placement or from the rooms' camera. Lesson
 * builds the machine, and the test then lets frames or seconds pass, which is what drives the
 * waits and moves. Two tests use the painting that the fixture opens; the third binds a gallery
 * camera of its own. Each test ends by checking that no error was reported.
 */
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphs/state_machine.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "painting/view/pixel_image_placement.h"
#include "rooms/camera/gallery_camera.h"
#include "support/painting_test.h"

namespace TansyBrook {
namespace {

using testing::IsEmpty;

/// A lesson over a plain picture of 24 by 24 cells, zoomed out.
class CameraActionsTest : public PaintingTest {
protected:
    CameraActionsTest() {
        AddPlainPicture("plain", 24);
        Open("plain");
    }

    // Both texts go in as format arguments, so only the doubled braces of this template are
    // unescaped and the braces inside the states stay as they are.
    static Ref<StateMachine> Lesson(std::string_view states, std::string_view variables = "{}") {
        return Instantiate(fmt::format(R"({{"name": "Lesson", "StateMachine": {{"States": {}, "Variables": {}}}}})",
                                       states, variables))
            ->GetComponent<StateMachine>();
    }
    static bool PlayerMayMoveTheCamera() { return !Placement().As<PixelImagePlacement>()->IsLocked(); }
};

// The lesson brings a cell into the middle, finishing once the move is over, stores the middle of the view, and goes
// back to the whole picture.
TEST_F(CameraActionsTest, TheLessonMovesThePaintingsCameraToACellAndBack) {
    const int cell = Placement()->PixelPositionToPixelId({5, 18});
    const Ref<StateMachine> fsm = Lesson(fmt::format(R"({{
        "Focus": {{"Actions": [{{"$Type": "FocusOnPixelAction", "PixelId": {}, "Distance": 4}}],
                  "Transitions": {{"FINISHED": "Save"}}}},
        "Save": {{"Actions": [{{"$Type": "SaveFocusedPixelAction", "Offset": {{"Variable": "Middle"}}}},
                              {{"$Type": "FocusOutAction", "Duration": 0.5}}]}}}})",
                                                     cell),
                                         R"({"Middle": [0, 0]})");
    RunFrames(3);
    EXPECT_EQ(fsm->ActiveStateName(), "Focus") << "the move takes its time";
    RunUntil([&] { return fsm->ActiveStateName() == "Save"; }, 5);
    // The stored middle is expected in whole numbers, hence the floor on both axes: a world
    // position of (5.5, 18.5), say, would be kept as (5, 18).
    const Vector2 world = Placement()->ConvertPixelPositionToWorld({5, 18});
    const Vector2 middle = fsm->GetVector2("Middle");
    EXPECT_EQ(middle, Vector2(std::floor(world.x), std::floor(world.y)));

    // The way out takes 0.5 seconds, so 0.6 leaves a margin before the distance is compared.
    RunSeconds(0.6);
    EXPECT_NEAR(Placement()->CameraDistance(), Placement()->ConvertZoomToCameraDistance(1), 0.01);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The player cannot move the camera while the state lasts, and can again however it is left, the cancel included.
TEST_F(CameraActionsTest, ThePlayerGetsTheCameraBackOnEveryWayOut) {
    const Ref<StateMachine> fsm = Lesson(R"({
        "Hold": {"Actions": [{"$Type": "DisableImagePlacementControlAction"},
                             {"$Type": "WaitAction", "Time": 0.2, "FinishEvent": "Next"}],
                 "Transitions": {"Next": "Free"}},
        "Free": {}})");
    RunFrames();
    EXPECT_FALSE(PlayerMayMoveTheCamera());
    RunSeconds(0.3);
    EXPECT_EQ(fsm->ActiveStateName(), "Free");
    EXPECT_TRUE(PlayerMayMoveTheCamera());

    // This state has no wait and no transition, so destroying the node is the only thing here that
    // ends it.
    const Ref<StateMachine> cancelled =
        Lesson(R"({"Hold": {"Actions": [{"$Type": "DisableImagePlacementControlAction"}]}})");
    RunFrames();
    EXPECT_FALSE(PlayerMayMoveTheCamera());
    cancelled->Node()->Destroy();
    RunFrames();
    EXPECT_TRUE(PlayerMayMoveTheCamera());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The rooms' camera is placed at once so that the anchor is in the middle of the screen; an unknown anchor moves
// nothing.
TEST_F(CameraActionsTest, TheRoomsCameraLooksAtTheAnchorAtOnce) {
    Screen::SetSize({1080, 1920});
    const Ref<SceneObject> rooms = Template::Load("Rooms/SlotGallery")->Instantiate();
    const Ref<GalleryCamera> camera = rooms->Find("Pivot/Rig")->GetComponent<GalleryCamera>();
    RootContainer().BindInstance(camera);
    const Ref<SceneObject> anchor = Instantiate(R"({"name": "Anchor", "TweenTarget": {"Id": "Tutorial/Sofa"}})");
    anchor->SetPosition({3, 0, 7});
    RunFrames();
    // Read after the frames above, so that the comparison below does not count what the camera
    // does as it starts.
    const Vector3 before = camera->GetWorldPosition();

    // The unknown anchor comes first and the flag second: Looked turning true proves that the
    // state went on past the anchor it could not find.
    const Ref<StateMachine> fsm = Lesson(R"({"Look": {"Actions": [
        {"$Type": "FocusCameraAction", "TweenTargetId": "Tutorial/Nowhere"},
        {"$Type": "SetBoolVariableAction", "Variable": "Looked", "Value": true}], "Transitions": {"Next": "Sofa"}},
        "Sofa": {"Actions": [{"$Type": "FocusCameraAction", "TweenTargetId": "Tutorial/Sofa"}]}})",
                                         R"({"Looked": false})");
    RunFrames();
    EXPECT_TRUE(fsm->GetBool("Looked"));
    EXPECT_EQ(camera->GetWorldPosition(), before);
    fsm->SendEvent("Next");
    // No frame runs between the event and this reading, so a camera that glided to the anchor
    // would fail. Half of 1080 by 1920 gives the expected 540 and 960.
    const Vector2 middle = camera->WorldToScreenPoint(anchor->Position());
    EXPECT_NEAR(middle.x, 540, 1);
    EXPECT_NEAR(middle.y, 960, 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
