/*
 * Checks how slots take the rooms' camera and give it back. One kind of slot glides the gallery
 * camera itself, while the other switches on a virtual camera and leaves the movement to the
 * brain's blend. CompoundCam shows whether navigation is on, IsGliding whether a glide runs, and
 * the returned tasks tell when a focus wait is over, which need not be when the movement ends.
 * RequestLog takes the main screen's place and records what slots ask of it. A last test installs
 * a world camera into a child container.
 */
#include "rooms/camera/slot_camera.h"

#include "camera/navigation/bounds_behaviours.h"
#include "camera/world_camera.h"
#include "engine/cameras/camera_brain.h"
#include "engine/host/screen.h"
#include "engine/scene/template.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "rooms/camera/gallery_camera.h"
#include "rooms/camera/gallery_raycaster.h"
#include "rooms/camera/world_camera_installer.h"
#include "support/windows_test.h"

namespace TansyBrook {
namespace {

/// Keeps what the slots ask of the main screen.
class RequestLog final : public IMainScreenElementDependencyResolver {
public:
    // The name is copied out as the call comes in, so the log stays readable whatever becomes of
    // the object, and the order of calls is kept.
    void OnMainScreenElementDependencyActivityChanged(const Ref<SceneObject>& dependency, bool isActive) override {
        Calls.emplace_back(dependency->Name(), isActive);
    }

    std::vector<std::pair<std::string, bool>> Calls;
};

class SlotCameras : public WindowsTest {
protected:
    // Gallery comes out of the instantiated template, so it can be bound only after the members
    // are set up. Both bindings are in place before the first frame runs.
    SlotCameras() {
        Screen::SetSize({1080, 1920});
        RootContainer().BindInstance(Ref<GalleryCamera>(Gallery));
        RootContainer().BindInstance(Requests).As<IMainScreenElementDependencyResolver>();
        RunFrames();
    }

    // In the space of the rig's parent, which is also the one CameraRectBounds clamps positions
    // in.
    Vector3 RigLocal() const { return Rig->LocalPosition(); }

    Ref<RequestLog> Requests = New<RequestLog>();
    Ref<SceneObject> Root = Template::Load("Rooms/SlotGallery")->Instantiate();
    Weak<SceneObject> Rig = Root->Find("Pivot/Rig");
    Weak<GalleryCamera> Gallery = Rig->GetComponent<GalleryCamera>();
    Weak<CameraBrain> Brain = Rig->GetComponent<CameraBrain>();
};

TEST_F(SlotCameras, AGlideToAFarSlotStopsAtTheSoftBoundsAndHoldsUntilReleasedBackToItsZoom) {
    TweenSlotCameraBehaviour& slot = *Root->Find("FarSlot")->GetComponent<TweenSlotCameraBehaviour>();
    const float zoom = Gallery->GetZoom();
    // The middle of the item it shows, not of the hidden one; with neither shown, of both.
    EXPECT_NEAR(slot.CalculateZoomPoint().z, 3, 1e-3f);
    // Default's middle lies at z 3 and Other's at z 5, so the middle of both is 4. The last two
    // toggles restore the first state for the glide.
    Root->Find("FarSlot/Default")->SetActive(false);
    EXPECT_NEAR(slot.CalculateZoomPoint().z, 4, 1e-3f);
    Root->Find("FarSlot/Other")->SetActive(true);
    EXPECT_NEAR(slot.CalculateZoomPoint().z, 5, 1e-3f);
    Root->Find("FarSlot/Other")->SetActive(false);
    Root->Find("FarSlot/Default")->SetActive(true);

    const Task<> focus = slot.SetFocusedAsync(true);
    EXPECT_TRUE(slot.IsFocused());
    EXPECT_TRUE(Gallery->IsGliding());
    EXPECT_FALSE(Gallery->CompoundCam->Enabled());
    // Focusing a focused slot again must not disturb the first wait nor count as another hold: the
    // single release further down is enough to bring navigation back.
    slot.SetFocused(true);
    slot.SetFocusedAsync(true);
    Await(focus);
    EXPECT_FALSE(Gallery->IsGliding());
    // Navigation stays off while the slot is focused, so that nothing pulls the camera off it.
    EXPECT_FALSE(Gallery->CompoundCam->Enabled());

    // It stands back at the zoom's depth, inside the rectangle it may see, rather than in the slot.
    const CameraRectBounds& soft = *Rig->GetComponent<CameraRectBounds>();
    EXPECT_NEAR(RigLocal().z, soft.DepthRange.Lerp(0.8f), 1e-3f);
    EXPECT_NEAR(glm::distance(RigLocal(), soft.ClampLocalPosition(RigLocal())), 0, 1e-3f);
    EXPECT_GT(RigLocal().x, 3);
    EXPECT_GT(glm::distance(Rig->Position(), slot.CalculateZoomPoint()), 4);

    const Vector3 arrived = RigLocal();
    RunFrames(10);
    EXPECT_EQ(RigLocal(), arrived);
    // Let go, it backs out to the zoom it had, still over the slot.
    Await(slot.SetFocusedAsync(false));
    EXPECT_FALSE(slot.IsFocused());
    // The wait for the release may be over before the glide back is, so the end of the glide is
    // awaited separately.
    RunUntil([&] { return !Gallery->IsGliding(); });
    EXPECT_TRUE(Gallery->CompoundCam->Enabled());
    EXPECT_NEAR(Gallery->GetZoom(), zoom, 1e-3f);
    EXPECT_NEAR(RigLocal().x, soft.ClampLocalPosition(RigLocal()).x, 1e-3f);
    EXPECT_GT(RigLocal().x, 2);
}

TEST_F(SlotCameras, APointOutsideThePartOfTheScreenAskedForIsBroughtToItsMiddleAndOneInsideStaysPut) {
    const auto onScreen = [&](Vector3 point) { return Gallery->WorldToScreenPoint(point) / Vector2(1080, 1920); };
    const float zoom = Gallery->GetZoom();
    // In sight: nothing moves.
    const Vector3 seen = Rig->Position() + Rig->Rotation() * Vector3(0, 0, 10);
    // The point lies ten units straight ahead of the rig, hence in the middle of the screen.
    // KeepInView answers false when it has nothing to move.
    EXPECT_NEAR(onScreen(seen).x, 0.5f, 0.05f);
    EXPECT_NEAR(onScreen(seen).y, 0.5f, 0.05f);
    EXPECT_FALSE(Gallery->KeepInView(seen, {0.15f, 0.85f}, 5));
    EXPECT_FALSE(Gallery->KeepInView(seen, {0.15f, 0.85f}, {0.4f, 0.6f}, 5));
    EXPECT_FALSE(Gallery->IsGliding());
    // The rig isn't put back between cases, so a case starts where the one before left it. The
    // second case centres on a point 4 to the left, which puts the point seen itself off to the
    // right; the third brings that one to 0.73, which is outside 0.12 to 0.42, so the fourth takes
    // it to 0.27.
    const struct {
        Vector3 Step;
        FloatRange Across;
        FloatRange Up;
    } cases[] = {{{4, 0, 0}, {0.15f, 0.85f}, GalleryCamera::AnyHeight},
                 {{-4, 0, 0}, {0.15f, 0.85f}, GalleryCamera::AnyHeight},
                 {{}, {0.58f, 0.88f}, GalleryCamera::AnyHeight},
                 {{}, {0.12f, 0.42f}, GalleryCamera::AnyHeight},
                 // Up or down the screen within the rig's bounds, alone or with a step across.
                 {{}, {0.15f, 0.85f}, {0.62f, 0.72f}},
                 {{}, {0.15f, 0.85f}, {0.4f, 0.5f}},
                 {{4, 0, 0}, {0.15f, 0.85f}, {0.55f, 0.65f}}};
    for (const auto& [step, across, up] : cases) {
        SCOPED_TRACE(testing::PrintToString(step) + " " + testing::PrintToString(across.Center()));
        const Vector3 point = seen + step;
        const Vector3 rig = RigLocal();
        const Vector2 before = onScreen(point);
        // A case proves something only if the point starts outside at least one range, as
        // otherwise no glide is due.
        EXPECT_FALSE(across.Contains(before.x) && up.Contains(before.y));
        EXPECT_TRUE(Gallery->KeepInView(point, across, up, 5));
        RunSeconds(3);
        EXPECT_FALSE(Gallery->IsGliding());
        const Vector2 after = onScreen(point);
        // Brought to the middle of what it stood outside, and left where it stood along the other.
        EXPECT_NEAR(after.x, across.Contains(before.x) ? before.x : across.Center(), 0.02f);
        EXPECT_NEAR(after.y, up.Contains(before.y) ? before.y : up.Center(), 0.02f);
        if (up.Contains(before.y))
            EXPECT_NEAR(RigLocal().y, rig.y, 1e-3f);
        EXPECT_NEAR(Gallery->GetZoom(), zoom, 1e-3f);
    }
}

TEST_F(SlotCameras, ACancelledWaitEndsAtOnceWhileTheGlideGoesOn) {
    TweenSlotCameraBehaviour& slot = *Root->Find("FarSlot")->GetComponent<TweenSlotCameraBehaviour>();
    CancellationSource cancel;
    const Task<> focus = slot.SetFocusedAsync(true, cancel.Token());
    RunFrames(3);
    // The token ends the waiting, not the movement: the task completes within a frame, and the
    // glide still lands at the 0.8 depth.
    cancel.Cancel();
    RunFrames();
    EXPECT_TRUE(focus.IsCompleted());
    EXPECT_TRUE(Gallery->IsGliding());
    RunUntil([&] { return !Gallery->IsGliding(); });
    EXPECT_NEAR(RigLocal().z, Rig->GetComponent<CameraRectBounds>()->DepthRange.Lerp(0.8f), 1e-3f);
}

TEST_F(SlotCameras, AFocusWaitEndsWhenItsGlideIsCutOffAndNavigationComesBackOnlyWithTheRelease) {
    TweenSlotCameraBehaviour& slot = *Root->Find("FarSlot")->GetComponent<TweenSlotCameraBehaviour>();
    // Either cut ends the slot's own glide before it lands. A wait that looked only for that
    // landing would never finish, so the task must complete on the cut as well.
    const std::pair<std::string, std::function<void()>> cuts[] = {
        {"a newer glide", [&] { Gallery->MoveTo(Rig->Position() + Vector3(-1, 0, 0), Gallery->GetZoom(), 5); }},
        {"a stand", [&] { Gallery->StandAt(Rig->Position()); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        const Task<> focus = slot.SetFocusedAsync(true);
        RunFrames(3);
        ASSERT_TRUE(Gallery->IsGliding());
        cut();
        RunUntil([&] { return !Gallery->IsGliding(); });
        RunFrames();
        EXPECT_TRUE(focus.IsCompleted());
        // Still held for the slot.
        EXPECT_FALSE(Gallery->CompoundCam->Enabled());
        // Navigation returns within this call, so no glide back may be running, as one would keep
        // it off. The release also makes the next round start with a slot that isn't focused.
        slot.SetFocused(false);
        EXPECT_TRUE(Gallery->CompoundCam->Enabled());
    }
}

// Navigation is on only while neither the owner of the rooms' view, nor a glide, nor a hold keeps it off, whatever
// order they come and go in.
TEST_F(SlotCameras, NavigationSwitchedOffStaysOffThroughTheEndOfAGlideOrAHoldAndComesBackWhenAllLetGo) {
    const Vector3 home = Rig->Position();
    // The actions are std::function objects rather than auto lambdas, since Step keeps references
    // to them. A plain lambda would be converted into a temporary, and the stored reference would
    // dangle.
    const std::function<void()> glide = [&] { Gallery->MoveTo(home + Vector3(2, 0, 0), Gallery->GetZoom(), 5); };
    const std::function<void()> newerGlide = [&] { Gallery->MoveTo(home + Vector3(-2, 0, 0), Gallery->GetZoom(), 5); };
    const std::function<void()> stand = [&] { Gallery->StandAt(Rig->Position()); };
    const std::function<void()> land = [&] { RunUntil([&] { return !Gallery->IsGliding(); }); };
    const std::function<void()> off = [&] { Gallery->SetEnabled(false); };
    const std::function<void()> on = [&] { Gallery->SetEnabled(true); };
    const std::function<void()> hold = [&] { Gallery->SetHeld(true); };
    const std::function<void()> release = [&] { Gallery->SetHeld(false); };
    struct Step {
        const std::function<void()>& Do;
        // Whether navigation is expected to be on right after Do. When it is switched off and on
        // again during a glide, the second switch still gives false, since the glide runs, and
        // landing gives true.
        bool Navigates;
    };
    const std::pair<std::string, std::vector<Step>> cases[] = {
        {"off during a glide", {{glide, false}, {off, false}, {land, false}, {on, true}}},
        {"off during a glide that a newer one cuts off",
         {{glide, false}, {off, false}, {newerGlide, false}, {land, false}, {on, true}}},
        {"off during a glide that a stand cuts off", {{glide, false}, {off, false}, {stand, false}, {on, true}}},
        {"off and on again during a glide", {{glide, false}, {off, false}, {on, false}, {land, true}}},
        {"off before a glide", {{off, false}, {glide, false}, {land, false}, {on, true}}},
        {"off while held", {{hold, false}, {off, false}, {release, false}, {on, true}}},
        {"on while held", {{off, false}, {hold, false}, {on, false}, {release, true}}},
        {"off during a held glide",
         {{hold, false}, {glide, false}, {off, false}, {land, false}, {release, false}, {on, true}}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        // Standing at home ends a glide and undoes the last case's movement. The cases end with
        // everything let go, so navigation must be on here.
        Gallery->StandAt(home);
        ASSERT_TRUE(Gallery->CompoundCam->Enabled());
        for (size_t step = 0; step < steps.size(); ++step) {
            steps[step].Do();
            EXPECT_EQ(Gallery->CompoundCam->Enabled(), steps[step].Navigates) << "after step " << step;
        }
    }
}

TEST_F(SlotCameras, ASlotWithoutArtFailsAtOnceOrIsLoggedWhenAwaited) {
    TweenSlotCameraBehaviour& slot = *Root->Find("EmptySlot")->GetComponent<TweenSlotCameraBehaviour>();
    EXPECT_THROW(slot.SetFocused(true), std::runtime_error);
    // Releasing in between makes the next call a fresh focus. That one reports the failure through
    // the log, still completes, and leaves the slot focused without a glide.
    slot.SetFocused(false);
    Await(slot.SetFocusedAsync(true));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(slot.IsFocused());
    EXPECT_FALSE(Gallery->IsGliding());
}

TEST_F(SlotCameras, AVirtualSlotCameraTakesOverWithTheBrainsBlendAndGivesBack) {
    Root->Find("Pivot/Overview")->SetActive(true);
    RunFrames();
    const Weak<VirtualCamera> overview = Root->Find("Pivot/Overview")->GetComponent<VirtualCamera>();
    VirtualSlotCameraBehaviour& slot = *Root->Find("CloseSlot")->GetComponent<VirtualSlotCameraBehaviour>();
    const Ref<VirtualCamera> closeUp = slot.Camera;
    ASSERT_TRUE(closeUp);
    EXPECT_FALSE(closeUp->Node()->Active());
    EXPECT_EQ(Brain->LiveCamera(), overview);

    const Task<> focus = slot.SetFocusedAsync(true);
    EXPECT_TRUE(slot.IsFocused());
    // A second focus while focused sends no second request, so the log holds a single entry.
    slot.SetFocusedAsync(true);
    EXPECT_EQ(Requests->Calls, (std::vector<std::pair<std::string, bool>>{{"CloseSlot", true}}));
    RunFrames();
    EXPECT_EQ(Brain->LiveCamera(), closeUp);
    EXPECT_TRUE(Brain->IsBlending());

    // The elements come back after three quarters of the blend, while the camera is still on its way.
    RunSeconds(0.75 * 0.8 - 0.05);
    // The blend takes 0.8 seconds, so the wait ends at 0.6. The checks fall at about 0.55, 0.65
    // and 0.95: before that point, between it and the blend's end, and after both.
    EXPECT_FALSE(focus.IsCompleted());
    RunSeconds(0.1);
    EXPECT_TRUE(focus.IsCompleted());
    EXPECT_TRUE(Brain->IsBlending());
    EXPECT_EQ(Requests->Calls.back(), std::make_pair(std::string("CloseSlot"), false));
    RunSeconds(0.3);
    EXPECT_FALSE(Brain->IsBlending());
    EXPECT_NEAR(glm::distance(Rig->Position(), closeUp->Node()->Position()), 0, 1e-3f);

    Requests->Calls.clear();
    Await(slot.SetFocusedAsync(false));
    EXPECT_FALSE(closeUp->Node()->Active());
    EXPECT_EQ(Brain->LiveCamera(), overview);
    RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(Rig->Position(), overview->Node()->Position()), 0, 1e-3f);

    slot.SetFocused(true);
    EXPECT_TRUE(closeUp->Node()->Active());
    // The log was cleared before the release, so the release and this focus have made one request
    // between them.
    EXPECT_EQ(Requests->Calls.size(), 1u);
}

class WorldCameraInstall : public WindowsTest {};

TEST_F(WorldCameraInstall, MakesTheNamedCameraAndBindsItsCameraAndRaycaster) {
    const Ref<Container> scene = RootContainer().CreateChild();
    InstallWorldCamera(*scene, "Rooms/WorldCamera");
    const Ref<WorldCamera> camera = scene->Resolve<WorldCamera>();
    EXPECT_EQ(camera->Node()->Name(), "WorldCamera");
    EXPECT_EQ(scene->Resolve<WorldCamera>(), camera);
    EXPECT_EQ(scene->Resolve<GalleryRaycaster>()->Node(), camera->Node());
    camera->SetActive(false);
    EXPECT_FALSE(camera->TargetCamera()->Enabled());
    EXPECT_FALSE(camera->Brain()->Enabled());
    // The node is held and destroyed by hand, so its removal doesn't depend on what disposing of
    // the container does.
    Ref<SceneObject> node = camera->Node();
    scene->Dispose();
    node->Destroy();
}

} // namespace
} // namespace TansyBrook
