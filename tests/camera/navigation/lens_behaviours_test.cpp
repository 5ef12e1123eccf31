/*
 * Builds small camera rigs from JSON templates and checks how behaviours change the lens or the
 * rig's place. Calls go to the CompoundCamera, which passes them on to the behaviours listed for
 * it, and the results are read from the Camera and the rig's position. Make must run before the
 * handles are used, since it fills them. Expected values come from the 1080 by 1920 screen, the
 * rig's starting place and a frame of 1/60 second.
 */
#include "camera/navigation/lens_behaviours.h"

#include "camera/camera_adapter.h"
#include "camera/navigation/inertia_behaviours.h"
#include "camera/navigation/scene_bounds.h"
#include "engine/host/screen.h"
#include "runtime/tasks/time.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

/// A camera over a ground plane at the origin, carrying the behaviours given as template members, in their order.
class CameraBehaviours : public GameTest {
protected:
    // The size is fixed before a rig exists, because the pixel sums below depend on it: (540, 960)
    // is the middle, and an orthographic size of 10 gives 96 pixels to a unit.
    CameraBehaviours() { Screen::SetSize({1080, 1920}); }

    // The lens and behaviours arguments are raw JSON members pasted between commas, so they must
    // be non-empty and have no comma at either end. A second call points all the handles at the
    // new rig; components fetched earlier belong to the old one.
    void Make(const std::string& lens, const std::string& behaviours, const std::vector<std::string>& order) {
        std::string list;
        // Turns the names into quoted references to components on the rig, for example
        // "Rig:CameraOrthoMover", "Rig:CameraMoveInertion". The comma goes before each name but
        // the first.
        for (const std::string& name : order)
            list += (list.empty() ? "\"Rig:" : ", \"Rig:") + name + "\"";
        Root = Instantiate(R"({"children": [{"name": "Floor", "layer": "GalleryFloor", "PlaneCollider": {}},
            {"name": "Rig", )" +
                           lens + R"(, "EngineCameraAdapter": {"Camera": "."}, )" + behaviours +
                           R"(, "CompoundCamera": {"Behaviours": [)" + list + "]}}]}");
        Rig = Root->Find("Rig");
        Compound = Rig->GetComponent<CompoundCamera>();
        Lens = Rig->GetComponent<Camera>();
    }
    /// Looking down at the origin from 45 degrees and a distance of 10.
    void MakeSlanted(const std::string& behaviours, const std::vector<std::string>& order) {
        // Both offsets are 10 times the sine of 45 degrees, 7.0710678, so the view ray meets the
        // floor at the origin exactly 10 away. The zoom test reads that 10 back as its first
        // target.
        Make(R"("position": [0, 7.0710678, -7.0710678], "rotation": [45, 0, 0],
                "Camera": {"Orthographic": false, "FieldOfView": 40})",
             behaviours, order);
    }
    void MakeOrthographic(const std::string& behaviours, const std::vector<std::string>& order) {
        Make(R"("position": [0, 0, -10], "Camera": {"Orthographic": true, "OrthographicSize": 10})", behaviours, order);
    }
    Vector3 Forward() const { return Rig->Rotation() * Vector3(0, 0, 1); }

    Ref<SceneObject> Root;
    Weak<SceneObject> Rig;
    Weak<CompoundCamera> Compound;
    Weak<Camera> Lens;
};

TEST_F(CameraBehaviours, ZoomersChangeTheirLensOrPlace) {
    MakeSlanted(R"("CameraFovZoomer": {}, "CameraPositionZoomer": {})", {"CameraFovZoomer", "CameraPositionZoomer"});
    const Vector3 start = Rig->Position();
    // One call reaches both zoomers with the same step: the field of view goes from 40 to 42, and
    // the rig moves back 2 units.
    Compound->Zoom(2, Vector2(540, 960));
    EXPECT_FLOAT_EQ(Lens->FieldOfView, 42);
    // Backs away along the ray through the pointer, here the middle of the screen.
    EXPECT_NEAR(glm::distance(Rig->Position(), start - Forward() * 2.0f), 0, 1e-3f);

    MakeOrthographic(R"("CameraOrthoZoomer": {}, "CameraOrthoZoomInertion": {})",
                     {"CameraOrthoZoomer", "CameraOrthoZoomInertion"});
    Compound->Zoom(-0.5f, Vector2(0));
    EXPECT_FLOAT_EQ(Lens->OrthographicSize, 9.5f);
    // Released, each step is 5/6 of the one before at 60 frames a second, until it is under 0.01.
    Compound->ApplyIntertion();
    float previous = Lens->OrthographicSize;
    float step = 0.5f;
    int frames = 0;
    // The cap of 100 frames makes a glide that never ends fail the test instead of hanging it.
    while (Rig->GetComponent<CameraOrthoZoomInertion>()->IsGliding() && frames < 100) {
        RunFrames();
        const float now = Lens->OrthographicSize;
        // A frame that leaves the lens alone is skipped, so the expected step shrinks only when a
        // step was really taken.
        if (now != previous) {
            step *= 1 - 10 * Time::Delta();
            EXPECT_NEAR(previous - now, step, 1e-4f);
        }
        previous = now;
        ++frames;
    }
    EXPECT_LT(frames, 100);
    // The glide adds 0.5 times 5/6, then times 5/6 again, and so on, which sums to 2.5 * (1 -
    // (5/6)^n). The 21st step is about 0.0109 and the 22nd about 0.0091, so 21 is the last one not
    // under 0.01, and the size ends near 7.05.
    EXPECT_NEAR(Lens->OrthographicSize, 9.5f - 2.5f * (1 - std::pow(5.0f / 6, 21.0f)), 0.01f);
    // A new zoom replaces the step and stops the glide.
    Compound->Zoom(-0.3f, Vector2(0));
    Compound->ApplyIntertion();
    Compound->Zoom(0.2f, Vector2(0));
    const float held = Lens->OrthographicSize;
    RunFrames(5);
    EXPECT_FLOAT_EQ(Lens->OrthographicSize, held);
}

TEST_F(CameraBehaviours, TheRaycastMoverSlidesAlongTheCameraPlaneAndHandsOnItsStep) {
    MakeSlanted(R"("CameraRaycastMover": {"LayerMask": "GalleryFloor"}, "CameraMoveInertion": {})",
                {"CameraRaycastMover", "CameraMoveInertion"});
    const Vector3 start = Rig->Position();
    const Ray from = Lens->ScreenPointToRay({540, 960});
    const Ray to = Lens->ScreenPointToRay({540, 1160});
    // The drag on the floor is the difference between the points where the rays through the old
    // and the new pointer position meet height 0.
    const Vector3 ground = to.PointAt(LevelPlaneDistance(to, 0)) - from.PointAt(LevelPlaneDistance(from, 0));
    Compound->Move({540, 960}, {0, 200});
    const Vector3 moved = Rig->Position() - start;
    EXPECT_NEAR(glm::dot(moved, Forward()), 0, 1e-4f);
    // Taking away the part of the drag that lies along the view direction leaves its projection on
    // the camera plane, so the rig slides without coming nearer or going farther.
    EXPECT_NEAR(glm::distance(moved, ground - Forward() * glm::dot(ground, Forward())), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Rig->GetComponent<CameraMoveInertion>()->LastDelta(), moved), 0, 1e-5f);

    // Without its layers it finds no ground, and the camera stays.
    MakeSlanted(R"("CameraRaycastMover": {})", {"CameraRaycastMover"});
    const Vector3 still = Rig->Position();
    Compound->Move({540, 960}, {0, 200});
    EXPECT_EQ(Rig->Position(), still);
}

TEST_F(CameraBehaviours, TheOrthoMoverMovesByTheWorldSizeOfTheStep) {
    MakeOrthographic(R"("CameraOrthoMover": {}, "CameraMoveInertion": {})", {"CameraOrthoMover", "CameraMoveInertion"});
    // 192 pixels of a screen 1920 high that shows 20 units.
    Compound->Move({540, 960}, {192, -96});
    // The orthographic size is half the visible height, so 20 units fill 1920 pixels: 192 pixels
    // are 2 units and -96 are -1. The depth of -10 must not change.
    EXPECT_NEAR(glm::distance(Rig->Position(), Vector3(2, -1, -10)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Rig->GetComponent<CameraMoveInertion>()->LastDelta(), Vector3(2, -1, 0)), 0, 1e-4f);
}

TEST_F(CameraBehaviours, TheAlignerPullsBackOnlyBeyondItsThreshold) {
    MakeOrthographic(R"("position": [4, 2, -10], "CameraAligner": {"Speed": 6})", {"CameraAligner"});
    // The template text now holds two positions, so the starting place is set outright.
    Rig->SetPosition({4, 2, -10});
    // A size of exactly 20 still counts as within the threshold, and 21 is beyond it.
    Lens->OrthographicSize = 20;
    RunFrames(3);
    EXPECT_EQ(Rig->Position(), Vector3(4, 2, -10));
    Lens->OrthographicSize = 21;
    RunFrames();
    // One frame takes away 6/60 of the offset from the origin, depth included: (4, 2, -10) becomes
    // (3.6, 1.8, -9).
    EXPECT_NEAR(glm::distance(Rig->Position(), Vector3(4, 2, -10) * (1 - 6 * Time::Delta())), 0, 1e-4f);
}

TEST_F(CameraBehaviours, TheZoomBehaviourKeepsItsFocusAndSpringsBackIntoItsRange) {
    MakeSlanted(R"("ZoomCameraBehaviour": {"ZoomRange": [4, 8]})", {"ZoomCameraBehaviour"});
    ZoomCameraBehaviour& zoom = *Rig->GetComponent<ZoomCameraBehaviour>();
    EXPECT_NEAR(zoom.TargetZoom(), 10, 1e-3f);
    // Beyond the range the target returns by half the way a frame, and the camera follows it toward the same point.
    RunFrames(40);
    EXPECT_NEAR(zoom.TargetZoom(), 8, 1e-3f);
    EXPECT_NEAR(glm::distance(Rig->Position(), -Forward() * 8.0f), 0, 1e-3f);

    // Zooming far in is damped, more the further beyond the nearest limit, and never by more than the band.
    for (int i = 0; i < 50; ++i)
        Compound->Zoom(-10, Vector2(0));
    EXPECT_LT(zoom.TargetZoom(), 4);
    // Fifty steps of -10 would reach far below zero if they added up in full. The band is 5 wide,
    // so the target stays between -1 and 4.
    EXPECT_GT(zoom.TargetZoom(), 4 - 5);
    RunFrames(40);
    EXPECT_NEAR(zoom.TargetZoom(), 4, 1e-3f);
    EXPECT_NEAR(glm::distance(Rig->Position(), -Forward() * 4.0f), 0, 1e-3f);
    // ZoomOut goes to the far limit of the range, 8, and not back to the 10 the rig started from.
    zoom.ZoomOut();
    RunFrames(40);
    EXPECT_NEAR(zoom.TargetZoom(), 8, 1e-3f);
}

TEST_F(CameraBehaviours, AVirtualCameraAdapterUsesItsLensAndTheCameraOfItsBrain) {
    Root = Instantiate(R"({"children": [
        {"name": "Real", "Camera": {"Orthographic": false, "FieldOfView": 60}, "CameraBrain": {}},
        {"name": "View", "position": [0, 0, -5], "VirtualCamera": {"FieldOfView": 30},
         "VirtualCameraAdapter": {"Camera": "."}},
        {"name": "Idle", "active": false, "VirtualCamera": {"Priority": 5}, "VirtualCameraAdapter": {"Camera": "."}}]})");
    // A frame has to pass before the brain is asked which camera is live. Idle names a priority of
    // 5 but is inactive, so it neither wins nor gets a real camera.
    RunFrames();
    VirtualCameraAdapter& view = *Root->Find("View")->GetComponent<VirtualCameraAdapter>();
    view.SetFieldOfView(35);
    EXPECT_FLOAT_EQ(view.FieldOfView(), 35);
    // The setter writes through to the virtual camera's own lens; the field of 60 on the real
    // camera is not what the adapter reports.
    EXPECT_FLOAT_EQ(Root->Find("View")->GetComponent<VirtualCamera>()->FieldOfView, 35);
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(view.RealCamera(), Root->Find("Real")->GetComponent<Camera>());
    EXPECT_FLOAT_EQ(view.Aspect(), 1080.0f / 1920);
    RunFrames();
    EXPECT_NEAR(view.WorldToScreenPoint({0, 0, 10}).x, 540, 1e-2f);

    VirtualCameraAdapter& idle = *Root->Find("Idle")->GetComponent<VirtualCameraAdapter>();
    EXPECT_FALSE(idle.IsActive());
    EXPECT_FALSE(idle.RealCamera());
}

} // namespace
} // namespace TansyBrook
