/*
 * Checks which virtual camera a brain follows and how it moves from one to the next. The fixture
 * builds a real camera with a brain and a group of virtual cameras, and notes the brain's two
 * events in one string. The tests switch cameras on and off or change their priority, run frames,
 * and compare that string and the place of the real camera. As the string is emptied when read,
 * each check covers what happened since the one before.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"

namespace Engine {
namespace {

/// A brain that blends in a second with a quadratic ease-in, and three virtual cameras: Wide, live at the start, and
/// Side and Close, which start switched off.
class VirtualCameras : public GameTest {
protected:
    VirtualCameras() {
        Eye = Instantiate(R"({"name": "Eye", "Camera": {"Orthographic": false}, "CameraBrain": {
            "BlendTime": 1, "BlendEase": "InQuad"}})");
        Instantiate(R"({"children": [
            {"name": "Wide", "position": [0, 0, -10], "VirtualCamera": {"FieldOfView": 40}},
            {"name": "Side", "active": false, "position": [10, 0, -10], "rotation": [0, 90, 0],
             "VirtualCamera": {"FieldOfView": 60}},
            {"name": "Close", "active": false, "position": [0, 4, -10], "VirtualCamera": {"Priority": 20}},
            {"name": "Unseen", "layer": "MapPins", "position": [0, -50, 0], "VirtualCamera": {"Priority": 99}}]})");
        // Takes the layer of Unseen out of what the camera sees. Otherwise its priority of 99
        // would win over the others in both tests.
        Eye->GetComponent<Camera>()->CullingMask = ~(1 << Layers::MapPins);
        Brain().LiveChanged.Subscribe(Eye, [this](const Ref<VirtualCamera>& live, const Ref<VirtualCamera>&) {
            Trace += "live " + (live ? live->Node()->Name() : "none") + "; ";
        });
        Brain().BlendFinished.Subscribe(
            Eye, [this](const Ref<VirtualCamera>& live) { Trace += "at " + live->Node()->Name() + "; "; });
        // Runs after the subscriptions, so that the first choice of a camera is noted too.
        RunFrames();
    }
    CameraBrain& Brain() const { return *Eye->GetComponent<CameraBrain>(); }
    // Looks below the root added last, which is the group of virtual cameras. A test that adds a
    // root of its own must not use this afterwards.
    Ref<VirtualCamera> Virtual(std::string_view name) const {
        return Scene::Current().Roots().back()->Find(name)->GetComponent<VirtualCamera>();
    }
    std::string TakeTrace() { return std::exchange(Trace, ""); }

    Weak<SceneObject> Eye;
    std::string Trace;
};

TEST_F(VirtualCameras, CutsToTheFirstLiveCameraThenBlendsToANewOneOverTime) {
    // There is nothing to blend from, so the camera goes live and arrives in the same frame.
    EXPECT_EQ(TakeTrace(), "live Wide; at Wide; ");
    EXPECT_EQ(Eye->Position(), Vector3(0, 0, -10));
    EXPECT_FLOAT_EQ(Eye->GetComponent<Camera>()->FieldOfView, 40);
    EXPECT_TRUE(Virtual("Wide")->IsLive());
    EXPECT_EQ(Virtual("Wide")->Brain(), Eye->GetComponent<CameraBrain>());
    EXPECT_FALSE(Virtual("Unseen")->Brain());

    // Side ties with Wide, and wins for having started later.
    Virtual("Side")->Node()->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "live Side; ");
    // The frame that turns to Side only starts the blend; the camera has not moved yet.
    EXPECT_EQ(Eye->Position(), Vector3(0, 0, -10));
    RunSeconds(0.5);
    EXPECT_TRUE(Brain().IsBlending());
    // Ease-in makes 0.5 of the time 0.25 of the way: 0 to 10 gives 2.5, a field of view of 40 to
    // 60 gives 45, and a turn of 0 to 90 degrees gives 22.5.
    EXPECT_NEAR(Eye->Position().x, 2.5f, 1e-3);
    EXPECT_NEAR(Eye->GetComponent<Camera>()->FieldOfView, 45, 1e-2);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(Eye->Rotation()).y), 22.5f, 0.1f);
    RunSeconds(0.4);
    // At 0.9 of a second the end must not be announced yet.
    EXPECT_EQ(TakeTrace(), "");
    RunSeconds(0.1);
    EXPECT_EQ(TakeTrace(), "at Side; ");
    EXPECT_FALSE(Brain().IsBlending());
    EXPECT_NEAR(glm::distance(Eye->Position(), Vector3(10, 0, -10)), 0, 1e-4);

    // The brain follows the live camera as it moves.
    Virtual("Side")->Node()->SetPosition({12, 0, -10});
    RunFrames();
    EXPECT_EQ(Eye->Position(), Vector3(12, 0, -10));
}

TEST_F(VirtualCameras, TurnsToTheHighestPriorityAndBlendsOnFromWhereverItIs) {
    Virtual("Side")->Node()->SetActive(true);
    RunFrames();
    Virtual("Close")->Node()->SetActive(true);
    RunFrames();
    RunSeconds(0.5);
    // There is no "at Side", as the blend to it was cut off by Close.
    EXPECT_EQ(TakeTrace(), "live Wide; at Wide; live Side; live Close; ");

    // Close goes before its blend ends: the brain turns back to Side from where it stands.
    const Vector3 halfway = Eye->Position();
    // A quarter of the way from 0 to 4, by the same easing.
    EXPECT_NEAR(halfway.y, 1, 1e-3);
    Virtual("Close")->Node()->SetActive(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "live Side; ");
    // Equal to the last bit: the new blend begins at the camera's own place, not at that of Close,
    // which is gone.
    EXPECT_EQ(Eye->Position(), halfway);
    RunSeconds(1);
    EXPECT_EQ(TakeTrace(), "at Side; ");

    // A lower priority gives way; with nothing to follow the camera stays put.
    Virtual("Side")->Priority = 5;
    RunFrames();
    EXPECT_EQ(TakeTrace(), "live Wide; ");
    // Without a blend time the brain cuts, which is why Close, further down, is live and reached
    // within one frame.
    Brain().BlendTime = 0;
    Virtual("Wide")->Node()->SetActive(false);
    Virtual("Side")->Node()->SetActive(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "live none; ");
    EXPECT_FALSE(Brain().LiveCamera());
    const Vector3 left = Eye->Position();
    RunFrames(5);
    EXPECT_EQ(Eye->Position(), left);
    Virtual("Close")->Node()->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "live Close; at Close; ");
    EXPECT_EQ(Eye->Position(), Vector3(0, 4, -10));
}

} // namespace
} // namespace Engine
