/*
 * Plays fingers and wheel into a gallery camera rig and checks where the camera ends up. The
 * fixture owns the scene, and the tests compare the focus point, target zoom and drag velocity
 * before and after the input. Dragging right moves the focus towards negative x. A drag released
 * while still moving glides on, so tests that want no glide rest the pointer for three frames
 * before letting go.
 */
#include "rooms/camera/gallery_camera.h"

#include "camera/navigation/world_camera_behaviour.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "rooms/camera/gallery_raycaster.h"
#include "support/windows_test.h"

namespace TansyBrook {
namespace {

class GalleryRig : public WindowsTest {
protected:
    // The members are set up before this body runs, so the rig already exists when the screen size
    // changes; the frame then lets it work with the new size.
    GalleryRig() {
        Screen::SetSize({1080, 1920});
        RunFrames();
    }

    WorldCameraBehaviour& World() const { return *Rig->GetComponent<WorldCameraBehaviour>(); }
    /// The ground under a point of the screen.
    Vector3 GroundAt(Vector2 point) const {
        const Ray ray = Rig->GetComponent<Camera>()->ScreenPointToRay(point);
        // The hit is used unchecked, so the point must look at something on the GalleryFloor
        // layer.
        return Physics::Raycast(ray, LayerMask::Of({"GalleryFloor"}))->Point;
    }

    Ref<SceneObject> Root = Template::Load("Rooms/GalleryRig")->Instantiate();
    Weak<SceneObject> Rig = Root->Find("Rig");
};

TEST_F(GalleryRig, ADragMovesTheGroundWithTheFingerAndSpringsBackPastAnEdge) {
    const Vector2 start(540, 960);
    const Vector3 grabbed = GroundAt(start);
    Pointer::Press(start);
    Pointer::MoveTo(start + Vector2(200, 0), 10);
    EXPECT_NEAR(GroundAt(start + Vector2(200, 0)).x, grabbed.x, 0.05f);
    Pointer::Rest(3);
    Pointer::Release();
    EXPECT_GT(World().GetFocusPoint().x, -4);

    // Far past the left edge the pan is damped and never leaves the hard range; released, it comes back.
    Pointer::Press(Vector2(100, 960));
    Pointer::MoveTo(Vector2(1000, 960), 10);
    Pointer::MoveTo(Vector2(100, 960), 1);
    Pointer::Press(Vector2(100, 960));
    Pointer::MoveTo(Vector2(1000, 960), 10);
    // The soft edge narrows as the normalized zoom grows: 4 at zoom 0, 2.4 at 0.5, 0.8 at 1. The
    // hard edge lies 2 beyond it, so at 0.5 the focus may be dragged as far as -4.4 and springs
    // back to -2.4.
    const float soft = 4 * (1 - 0.8f * World().NormalizedZoom());
    EXPECT_LE(World().GetFocusPoint().x, 0);
    EXPECT_GE(World().GetFocusPoint().x, -(soft + 2) - 1e-3f);
    Pointer::Rest(3);
    Pointer::Release();
    RunFrames(30);
    EXPECT_NEAR(World().GetFocusPoint().x, -soft, 0.01f);
}

TEST_F(GalleryRig, TheWheelZoomsWithRubberBands) {
    const float start = World().TargetZoom();
    Pointer::Wheel(Vector2(540, 960), 10);
    // Ten steps take 1 off the target, so the twenty turns that follow ask for 20 more. The limit
    // at 4 gives way by less than 5, and the target returns to it once the wheel rests.
    EXPECT_NEAR(World().TargetZoom(), start - 1, 1e-3f);
    for (int i = 0; i < 20; ++i)
        Pointer::Wheel(Vector2(540, 960), 10);
    EXPECT_LT(World().TargetZoom(), 4);
    EXPECT_GT(World().TargetZoom(), 4 - 5);
    RunFrames(30);
    EXPECT_NEAR(World().TargetZoom(), 4, 1e-3f);
}

TEST_F(GalleryRig, TwoFingersZoomAsTheySpreadAndComeBackWithinTheBands) {
    const auto fingers = [this](TouchPhase phase, float apart) {
        // The distance runs from the middle to one finger, so going from 100 to 150 widens the gap
        // by 100 pixels. Both touches are posted before the frame runs, so the camera sees them
        // move together.
        Input::PostTouch(1, phase, {540 - apart, 960});
        Input::PostTouch(2, phase, {540 + apart, 960});
        RunFrames();
    };
    const float start = World().TargetZoom();
    fingers(TouchPhase::Began, 100);
    for (float apart = 110; apart <= 150; apart += 10)
        fingers(TouchPhase::Moved, apart);
    // A hundred pixels of spread at the default sensitivity go a tenth as far as the wheel's ten steps.
    EXPECT_NEAR(World().TargetZoom(), start - 0.1f, 1e-3f);
    fingers(TouchPhase::Ended, 150);
    RunFrames(30);
    EXPECT_LE(World().TargetZoom(), start);
}

TEST_F(GalleryRig, ALetGoDragGlidesOnAndStops) {
    Pointer::Drag(Vector2(540, 960), {-200, 0}, 10);
    const float released = World().GetFocusPoint().x;
    RunFrames(2);
    EXPECT_GT(World().GetFocusPoint().x, released);
    RunFrames(60);
    // The velocity must reach exact zero, not just fade, or the camera would creep on.
    EXPECT_EQ(World().DragVelocity(), Vector3(0));
    const float stopped = World().GetFocusPoint().x;
    RunFrames(5);
    EXPECT_FLOAT_EQ(World().GetFocusPoint().x, stopped);
}

TEST_F(GalleryRig, NoFingerNorWheelMovesTheCameraWhileTheRoomsAreLockedAndADragTheLockCutOffStaysOver) {
    GalleryRaycaster& raycaster = *Rig->GetComponent<GalleryRaycaster>();
    const Vector2 start(540, 960);
    Pointer::Press(start);
    Pointer::MoveTo(start + Vector2(100, 0), 5);
    // With the finger at rest no glide is left over, which the exact comparison of positions below
    // relies on.
    Pointer::Rest(3);
    raycaster.SetLocked(true);
    RunFrames();
    const Vector3 locked = Rig->Position();
    const Vector3 focus = World().GetFocusPoint();
    const float zoom = World().TargetZoom();
    // The finger goes on, lifts, and others come and go; the wheel turns.
    Pointer::MoveTo(start + Vector2(300, 0), 10);
    raycaster.SetLocked(false);
    // The rooms are unlocked during this move, yet the drag begun before the lock must not pick up
    // again; it takes a new press to move the camera.
    Pointer::MoveTo(start + Vector2(400, 0), 10);
    raycaster.SetLocked(true);
    Pointer::Release();
    Pointer::Drag(start, {-200, 0}, 10);
    Pointer::Wheel(start, 10);
    RunFrames(30);
    EXPECT_EQ(Rig->Position(), locked);
    EXPECT_EQ(World().TargetZoom(), zoom);

    // Unlocked, the rooms take the fingers again.
    raycaster.SetLocked(false);
    Pointer::Drag(start, {-200, 0}, 10);
    EXPECT_GT(World().GetFocusPoint().x, focus.x + 0.5f);
}

TEST_F(GalleryRig, ARaycasterCountsLocksAndRefusesASurplusUnlock) {
    GalleryRaycaster& raycaster = *Rig->GetComponent<GalleryRaycaster>();
    EXPECT_EQ(raycaster.Filter(), static_cast<GalleryRaycasterFilter>(5));
    raycaster.SetLocked(true);
    raycaster.SetLocked(true);
    raycaster.SetLocked(false);
    EXPECT_TRUE(raycaster.IsLocked());
    raycaster.SetLocked(false);
    EXPECT_FALSE(raycaster.IsLocked());
    EXPECT_THROW(raycaster.SetLocked(false), std::logic_error);
    // The refused unlock leaves the count at 0; a negative count would swallow a later lock.
    EXPECT_EQ(raycaster.LockCount(), 0);

    raycaster.SetFilter(GalleryRaycasterFilter::All);
    EXPECT_EQ(raycaster.Raycaster->EventMask, LayerMask::Of({"Default", "GalleryFloor", "MapPins"}));
    raycaster.SetFilter(GalleryRaycasterFilter::None);
    EXPECT_TRUE(raycaster.Raycaster->EventMask.IsEmpty());
}

} // namespace
} // namespace TansyBrook
