// A level that renders through a camera of its own: what the HUD pins to the level's objects is seen through it too.
#include <gmock/gmock.h>

#include "camera/camera_adapter.h"
#include "engine/render/camera.h"
#include "support/adventure_level_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

constexpr char Adventures[] = R"({"Adventures": [{"Id": "Brook", "Quests": []}]})";

// The level's camera looks down at the ground from the south, far from where the HUD's own camera stands.
constexpr char LevelTree[] = R"({"name": "Brook", "AdventureLevel": {}, "children": [
    {"name": "Bush", "position": [3, 0, 6]},
    {"name": "Cameras", "position": [2, 0, 1], "children": [
      {"name": "View", "position": [0, 12, -10], "rotation": [50, 0, 0],
       "Camera": {"Orthographic": false, "FieldOfView": 36},
       "EngineCameraAdapter": {"Camera": "."}, "CompoundCamera": {}}]}]})";

class AdventureLevelCameraTest : public AdventureLevelTest {
protected:
    AdventureLevelCameraTest() : AdventureLevelTest(Adventures, LevelTree) {}

    Vector2 SeenByLevel(Vector3 world) const {
        return Vector2(Object("Cameras/View")->GetComponent<Camera>()->WorldToScreenPoint(world));
    }
    static Vector2 SeenByUi(Vector3 world) { return Vector2(HUD::Instance()->UICamera->WorldToScreenPoint(world)); }
};

TEST_F(AdventureLevelCameraTest, TheHudSeesTheLevelThroughTheLevelsCameraUntilTheLevelGoes) {
    const Vector3 bush = Object("Bush")->Position();
    ASSERT_GT(glm::distance(SeenByLevel(bush), SeenByUi(bush)), 50.0f) << "the two cameras must see it apart";

    const Vector2 seen = HUD::WorldToScreenPosition(bush);
    EXPECT_LT(glm::distance(seen, SeenByLevel(bush)), 0.5f);
    const Ref<SceneObject> pin = HUD::Create("UI/Bubbles/PointerBubble/PointerBubble", Object("Bush"));
    RunFrames(2);
    EXPECT_LT(glm::distance(Vector2(HUD::Instance()->UICamera->WorldToScreenPoint(pin->Position())), seen), 1.0f)
        << "a bubble stands where the level's camera shows its object";
    pin->Destroy();

    TearDownLevel();
    EXPECT_LT(glm::distance(HUD::WorldToScreenPosition(bush), SeenByUi(bush)), 0.5f) << "the world's view is back";
}

} // namespace
} // namespace TansyBrook
