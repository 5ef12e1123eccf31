/*
 * Drives a picture on a simulated screen with taps, drags, wheel and touches, and checks which
 * cells get painted, where the camera ends up and what is drawn. The fixture opens one picture
 * with a fixed screen and zoom, so the tests can turn pixels into cells by hand. Input goes in
 * through the pointer or touch calls, frames are run to let the controllers act, and results are
 * read from the view, the placement or a captured frame. The picture is centred on the world
 * origin, so the middle of cell (x, y) lies at (x + 0.5 - 20, y + 0.5 - 15).
 */
#include <fmt/format.h>

#include "binding/scene/data_context.h"
#include "drive/pointer.h"
#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/draw_cache.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "painting/effects/drag_touch_circle_effect.h"
#include "painting/screen/color_palette.h"
#include "painting/view/camera_controller.h"
#include "painting/view/drag_paint_mode_effects.h"
#include "support/model_test.h"
#include "support/painting_scene.h"
#include "ui/input/input_service.h"

namespace TansyBrook {
namespace {

constexpr Color32 LeafCell{80, 160, 90, 255};
constexpr Color32 BerryCell{220, 100, 100, 255};

class PaintingViewTest : public ModelTest {
protected:
    /// 40 x 30 cells of green, but for the red column 18; a cell is 96 pixels wide.
    PaintingViewTest() {
        // The size is fixed before the picture opens, since the pixel distances in the tests
        // depend on it.
        Screen::SetSize({1080, 1920});
        Resolve<IInputService>();
        CellImage image = CellImage::Filled(40, 30, LeafCell);
        for (int y = 0; y < image.Height; ++y)
            image.At(18, y) = BerryCell;
        Await(Scene->Open(PaintingScene::PictureOf(image)));
        // At distance 10 the screen shows 20 cells from bottom to top, and 1920 / 20 gives the 96
        // pixels of a cell. The duration of 0 puts the camera there without a tween.
        Await(Scene->Placement->FocusOutAsync({0, 0}, 10, 0));
        RunFrames();
    }

    ImagePlacementCameraController& CameraController() const { return *Scene->Placement->CameraController; }
    Vector2 CameraPosition() const { return Scene->Placement->Camera()->Node()->Position(); }
    int Painted() const { return Scene->View->NumPaintedFragments(); }

    Ref<PaintingScene> Scene = New<PaintingScene>();
};

TEST_F(PaintingViewTest, ATapPaintsUnlessSomethingForbidsIt) {
    Pointer::Tap(Scene->OnScreen({21, 17}));
    EXPECT_TRUE(Scene->View->GetPixel(21, 17)->IsPainted);

    const Vector2 other = Scene->OnScreen({17, 12});
    // Locks the controller and then the cell, one at a time, and unlocks each after its tap, so
    // that either lock has to stop the painting by itself.
    for (const Ref<ILockable>& lockable :
         std::vector<Ref<ILockable>>{Scene->Controller, Scene->View->GetPixel(17, 12)}) {
        lockable->SetLocked(true);
        Pointer::Tap(other);
        lockable->SetLocked(false);
    }
    // While it is registered as a listener, this answer keeps a tap from painting.
    struct Veto : PixelImageController::IAnyActionEventHandler {
        PixelImageController::AnyActionEventData HandleAnyAction(const Ref<PointerEventData>&) override {
            return {true, false};
        }
    };
    const Ref<Veto> veto = New<Veto>();
    Scene->Controller->AddAnyActionListener(veto);
    Pointer::Tap(other);
    // The one painted cell is from the first tap; the three taps on the other cell have added
    // nothing.
    EXPECT_EQ(Painted(), 1);
    Scene->Controller->RemoveAnyActionListener(veto);
    // The same spot paints now, which shows that the earlier taps were aimed well and were held
    // back by the locks and the listener.
    Pointer::Tap(other);
    EXPECT_EQ(Painted(), 2);
}

TEST_F(PaintingViewTest, HoldingThenDraggingPaintsALineAndLeavesTheCamera) {
    Pointer::Press(Scene->OnScreen({16, 15}));
    // The finger has to rest before it moves. This pause switches to Dragging; a drag without it
    // pans the camera instead.
    RunSeconds(0.2);
    EXPECT_EQ(Scene->Controller->PaintMode(), PaintMode::Dragging);
    Pointer::MoveTo(Scene->OnScreen({23, 15}), 30);
    Pointer::Release();
    // The stroke runs from column 16 to column 23 with both ends included, so 8 cells.
    EXPECT_EQ(Painted(), 8);
    EXPECT_EQ(CameraPosition(), Vector2(0));
    EXPECT_EQ(Scene->Controller->PaintMode(), PaintMode::Click);
}

TEST_F(PaintingViewTest, TheRingAppearsUnderThePaintingFingerAndFollowsIt) {
    const Ref<ColorPalette> palette = New<ColorPalette::Factory>()->Create(false, Scene->View, 1);
    Scene->View->Node()->AddComponent<DragPaintModeEffectsController>()->Initialize(Scene->Placement, Scene->Controller,
                                                                                    palette);
    Pointer::Press(Scene->OnScreen({16, 15}));
    RunSeconds(0.2);
    const Ref<SceneObject> ring =
        Scene->Placement->ContentRoot()->GetComponentInChildren<DragTouchCircleEffect>()->Node();
    // The middle of column 16 is 16 + 0.5 - 20 = -3.5; column 23 gives 3.5 in the same way.
    EXPECT_NEAR(ring->Position().x, -3.5, 0.02);
    Pointer::MoveTo(Scene->OnScreen({23, 15}), 5);
    EXPECT_NEAR(ring->Position().x, 3.5, 0.02);

    // Closing in the middle of a stroke takes the ring along.
    Scene->Placement->Destroy();
    // Frames run and the finger lifts after the placement is gone. Nothing is compared here; the
    // steps just have to pass without touching what was destroyed.
    RunSeconds(1);
    Pointer::Release();
}

TEST_F(PaintingViewTest, AQuickDragPansAndGlidesOnlyWhenLetGoMoving) {
    Pointer::Press({540, 960});
    Pointer::MoveTo({440, 960});
    // The start of the drag may be taken up by recognising it, so the distance is measured from
    // here.
    const float atThreshold = CameraPosition().x;
    Pointer::MoveTo({152, 960}, 10);
    // Resting before the release takes the speed out of the drag, so the camera does not glide on.
    RunSeconds(0.2);
    Pointer::Release();
    RunSeconds(1);
    // From 440 to 152 is 288 pixels, and 288 / 96 = 3 cells. The camera moves right as the finger
    // moves left.
    EXPECT_NEAR(CameraPosition().x - atThreshold, 3, 0.01);

    Pointer::Drag({540, 960}, {400, 0});
    RunSeconds(2);
    EXPECT_LT(CameraPosition().x, -1);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(PaintingViewTest, TheViewSpringsBackEvenFromADragBesideThePicture) {
    Await(Scene->Placement->FocusOutAsync(0));
    EXPECT_FALSE(Scene->Placement->CanDraw());
    Pointer::Press({540, 60});
    Pointer::MoveTo({540, 1500}, 20);
    EXPECT_LT(CameraPosition().y, -3);
    // The finger travels 1440 pixels, but the camera gives way by no more than 5, and it returns
    // to 0 after the release.
    EXPECT_GE(CameraPosition().y, -5);
    Pointer::Release();
    RunSeconds(2);
    EXPECT_NEAR(CameraPosition().y, 0, 0.01);
}

TEST_F(PaintingViewTest, TheWheelZoomsSmoothlyAboutThePointer) {
    const Vector2 spot = Scene->OnScreen({23, 20});
    Pointer::Wheel(spot, 1);
    Pointer::Wheel(spot, 1);
    // Straight after the two notches the zoom is still on its way to its target, so the distance
    // has not yet come down to 8.1.
    EXPECT_GT(Scene->Placement->CameraDistance(), 8.2);
    RunSeconds(1);
    // Each notch takes a tenth off the distance: 10 * 0.9 * 0.9 = 8.1.
    EXPECT_FLOAT_EQ(Scene->Placement->CameraDistance(), 8.1f);
    // The cell under the pointer must stay there, to within a pixel, while the scale changes.
    EXPECT_LT(glm::distance(Scene->OnScreen({23, 20}), spot), 1);

    Pointer::Wheel(spot, 30);
    RunSeconds(2);
    // Thirty more notches would go far below this, so the distance stops at its lower limit of 5.
    EXPECT_EQ(Scene->Placement->CameraDistance(), 5);
}

TEST_F(PaintingViewTest, APinchZoomsAndPaintsNothing) {
    const auto fingers = [this](TouchPhase phase, float apart) {
        // The fingers mirror each other about x = 540, and the parameter is half the gap between
        // them. Frames run after each pair so that both touches are seen together.
        Input::PostTouch(1, phase, {540 - apart, 960});
        Input::PostTouch(2, phase, {540 + apart, 960});
        RunFrames();
    };
    fingers(TouchPhase::Began, 100);
    for (float apart = 110; apart <= 200; apart += 10)
        fingers(TouchPhase::Moved, apart);
    fingers(TouchPhase::Ended, 200);
    // The gap doubles from 200 to 400 pixels, which brings the distance down from 10 to below 7.
    EXPECT_LT(Scene->Placement->CameraDistance(), 7);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(PaintingViewTest, ANewFocusCancelsTheOldAndFinishingLocksForGood) {
    int completions = 0;
    const CoreCameraTweenOptions options{.OnComplete = {Scene, [&] { ++completions; }}};
    Scene->Placement->FocusOnAsync({-9, 0}, 20, {}, options);
    RunFrames(5);
    Await(Scene->Placement->FocusAsync(Vector2Int(39, 15), 1, {}, options));
    // The first focus would have taken 20 seconds and was replaced after five frames, yet its
    // callback runs as well, so a caller waiting for it is not left hanging.
    EXPECT_EQ(completions, 2);
    // Cell (39, 15) has its middle at 39.5 - 20 = 19.5 and 15.5 - 15 = 0.5.
    EXPECT_EQ(CameraPosition(), Vector2(19.5f, 0.5f));
    EXPECT_EQ(Scene->Placement->CameraDistance(), 5);
    Await(Scene->Placement->FocusOnAsync({-50, 50}, 5, {}, {.Duration = 0}));
    EXPECT_EQ(CameraPosition(), Vector2(-20, 15)) << "no further than the picture's edges";

    Scene->Placement->Finish();
    // Unlocking after Finish does not undo it: the camera still goes out to 15 * 1.85 * 1.4 =
    // 38.85, where 15 is half the picture's height, and the finish is counted once.
    Scene->Placement->SetLock(false);
    RunSeconds(2);
    EXPECT_EQ(Scene->TimesFinished, 1);
    EXPECT_FLOAT_EQ(Scene->Placement->CameraDistance(), 15 * 1.85f * 1.4f);

    const Task<> interrupted = Scene->Placement->FocusOutAsync(1);
    Scene->Placement->Destroy();
    // The task has to end although its placement was destroyed midway, or this wait would not be
    // over.
    Await(interrupted);
}

TEST_F(PaintingViewTest, TheEaselFollowsAnAnchorOfTheInterface) {
    const Ref<SceneObject> screen = Instantiate(R"({"ItemDataContext": {}, "children": [
        {"name": "Lens", "position": [0, 0, -10], "Camera": {"OrthographicSize": 5, "CullingMask": 32}},
        {"name": "Anchor", "position": [1, 2], "ImagePlacementMoverBehaviour":
            {"UICameraTag": "Lens", "ImagePlacementCameraPath": "Camera", "EaselPath": "ContentRoot"}}]})");
    // The context is set before the frames run, so the mover has the placement to work on when it
    // updates.
    screen->GetComponent<ItemDataContext>()->SetContext(Scene->Placement);
    RunFrames(2);
    // The interface camera has a size of 5 and the picture's camera a distance of 10, so the
    // anchor's (1, 2) is doubled to (2, 4) to appear at the same place on the screen.
    EXPECT_LT(glm::distance(Scene->View->Node()->Position(), Vector3(2, 4, 0)), 0.001f);
}

TEST_F(PaintingViewTest, SearchesReachEveryCell) {
    const IImagePlacement& placement = *Scene->Placement;
    EXPECT_EQ(placement.TryFindNearestPixelPosition({16, 10}, 2), Vector2Int(18, 12));
    EXPECT_EQ(placement.TryFindNearestPixelPosition({18, 10}, 2), std::nullopt);

    PixelList allButOne = Scene->View->Pixels();
    allButOne.erase(allButOne.begin());
    Scene->View->Paint(allButOne, true, {}, true);
    // 1199 of 1200 cells are 99.9 percent; the progress is rounded down so that it does not show
    // 100 too early.
    EXPECT_EQ(Scene->Placement->ProgressProperty->GetValue(), 99);
    EXPECT_TRUE(placement.TryFindNearestUnpaintedPixel({39, 29}));
    // The cell left over is found by a search of the whole picture but lies outside the part now
    // on screen.
    EXPECT_FALSE(placement.TryFindNearestUnpaintedPixelInView({20, 15}));
}

TEST_F(PaintingViewTest, CellsAreDrawnWithNumbersSelectionMarksAndPaint) {
    Scene->View->SetSelectedColor(BerryCell.ToColor());
    // Four cells of row 15 are compared: 18 is red and selected, 19 is green and untouched, 20 is
    // painted in its own green, and 21 is a green cell painted red by mistake.
    Scene->View->Paint(Scene->View->GetPixel(20, 15), true, true, {}, LeafCell.ToColor(), true);
    Scene->View->Paint(Scene->View->GetPixel(21, 15), true, true, {}, BerryCell.ToColor());
    RunFrames();
    const Pixmap shot = Display::Current().Capture();
    const auto at = [&](int column, Vector2 offset) {
        const Vector2Int point = Scene->OnScreen({column, 15}) + offset;
        return shot.At(point.x, point.y);
    };
    // A cell reaches 48 pixels from its middle, so 36 is still inside it but away from the number.
    const Vector2 corner(36, 36);
    EXPECT_GT(at(19, corner).r, 240);
    EXPECT_LT(at(18, corner).r, 200);
    EXPECT_EQ(at(20, {0, 0}), LeafCell);
    EXPECT_GT(at(21, corner).r, at(21, corner).g + 50);

    // Scans 40 pixels across the middle of the untouched cell; the strokes of its number must show
    // up as something dark.
    uint8_t darkest = 255;
    for (float x = -20; x < 20; ++x)
        darkest = std::min(darkest, at(19, {x, 0}).r);
    EXPECT_LT(darkest, 150);
}

TEST_F(PaintingViewTest, FramesThroughThePicturesCacheAreTheFramesDrawnWhole) {
    Engine::Material& material = *Scene->View->Image()->Material();
    const Ref<DrawCache> cache = material.Cache;
    ASSERT_TRUE(cache);
    // Captures the same moment twice, with the cache and without it, and counts the pixels that
    // differ. The cache is put back before returning, so the next capture carries on from its
    // contents.
    const auto expectAsDrawnWhole = [&](std::string_view when) {
        const Pixmap cached = Display::Current().Capture();
        material.Cache = nullptr;
        const Pixmap whole = Display::Current().Capture();
        material.Cache = cache;
        int differing = 0;
        for (size_t i = 0; i < whole.Pixels.size(); ++i)
            differing += cached.Pixels[i] != whole.Pixels[i];
        EXPECT_EQ(differing, 0) << when;
    };
    Await(Scene->Placement->FocusOutAsync({0, 0}, 6, 0));
    expectAsDrawnWhole("at the start");
    const int wholeDraws = cache->WholeDraws();

    // A frame that differs from the last but for the texels goes straight into the frame, and the next into the cache.
    Scene->View->SetSelectedColor(BerryCell.ToColor());
    expectAsDrawnWhole("with a colour selected");
    EXPECT_EQ(cache->WholeDraws(), wholeDraws);
    expectAsDrawnWhole("with a colour selected, from the cache");
    EXPECT_EQ(cache->WholeDraws(), wholeDraws + 1);

    // A stroke, each cell filling over some frames, and a mark that fades; the camera stays.
    for (int step = 0; step < 8; ++step) {
        Scene->View->Paint(Scene->View->GetPixel(18, 10 + step), true, true, {}, BerryCell.ToColor());
        // This cell is green, so the red paint is a mistake and leaves the mark that fades later.
        if (step == 2)
            Scene->View->Paint(Scene->View->GetPixel(19, 12), true, true, {}, BerryCell.ToColor());
        // Three frames are fewer than a cell needs to fill, so the captures fall in the middle of
        // the animation.
        RunFrames(3);
        expectAsDrawnWhole(fmt::format("in step {} of the stroke", step));
    }
    // Equal frames alone could come from redrawing everything each time; this shows that the
    // stroke went through partial draws.
    EXPECT_GE(cache->PartialDraws(), 6);
    for (int second = 0; second < 5; ++second) {
        RunFrames(20);
        expectAsDrawnWhole(fmt::format("as the mark fades, at {} frames", 20 * second));
    }

    Scene->Placement->Camera()->Node()->SetPosition(Scene->Placement->Camera()->Node()->Position() +
                                                    Vector3(0.37f, -1.2f, 0));
    // Painting in the same frame as the camera's move makes the cache handle both changes at once.
    Scene->View->Paint(Scene->View->GetPixel(18, 20), true, true, {}, BerryCell.ToColor());
    RunFrames();
    expectAsDrawnWhole("after a move of the camera");
    Await(Scene->Placement->FocusOutAsync({0, 0}, 20, 0));
    expectAsDrawnWhole("zoomed out");
    Scene->View->SetSelectedColor(LeafCell.ToColor());
    Scene->View->Paint(Scene->View->GetPixel(3, 3), true, true, {}, LeafCell.ToColor());
    RunFrames();
    expectAsDrawnWhole("after another colour was selected");
}

} // namespace
} // namespace TansyBrook
