// A level's view gives the camera that shows it the colour of its world past the level's edges, and the camera gets
// its own back when the level goes.
#include <gmock/gmock.h>

#include "camera/camera_effects.h"
#include "engine/cameras/camera_brain.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

class CameraBackdropTest : public GameTest {};

TEST_F(CameraBackdropTest, TheCameraClearsToTheLevelsColourWhileTheLevelIsThere) {
    const Ref<SceneObject> eye = Instantiate(
        R"({"name": "Eye", "Camera": {"Orthographic": false, "BackgroundColor": "#FBF4E6"}, "CameraBrain": {}})");
    const Ref<Camera> camera = eye->GetComponent<Camera>();
    const Color paper = camera->BackgroundColor;
    const Ref<SceneObject> level = Instantiate(R"({"name": "Level", "children": [
        {"name": "View", "position": [0, 0, -10], "VirtualCamera": {}, "CameraBackdrop": {"Color": "#E6E0E7"}}]})");
    const Color mist = level->Find("View")->GetComponent<CameraBackdrop>()->Color;
    ASSERT_NE(mist, paper);
    RunFrames(2);
    EXPECT_EQ(camera->BackgroundColor, mist);

    // A hint's camera of a higher priority takes the view over for a while; the level is still there.
    const Ref<SceneObject> hint = Instantiate(R"({"name": "Hint", "VirtualCamera": {"Priority": 20}})");
    RunFrames(2);
    EXPECT_EQ(camera->BackgroundColor, mist);
    hint->Destroy();

    level->Destroy();
    RunFrames(2);
    EXPECT_EQ(camera->BackgroundColor, paper);
}

} // namespace
} // namespace TansyBrook
