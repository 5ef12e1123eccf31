/*
 * Drives real pointer strokes over an almost plain picture and checks the help a drag gives:
 * locked corner cells, a stop after a run of wrong cells, and flashing edges. The first two tests
 * start from BeginDrag, which leaves the finger down, so they lift it themselves. The third paints
 * through the view as well as by tapping.
 */
#include "camera/effects/effects_service.h"
#include "drive/pointer.h"
#include "painting/effects/vignette_effect.h"
#include "painting/view/pixel_image_controller.h"
#include "support/painting_test.h"

namespace TansyBrook {

namespace {

/// The finger holds the colour of the picture, but for the cells given.
class StrokeAidsTest : public PaintingTest {
protected:
    void BeginDrag(const std::vector<Vector2Int>& otherCells, Vector2Int from) {
        AddPlainPicture("plain", 24, otherCells);
        Open("plain");
        LookAt({12, 12}, 14);
        Pointer::Press(OnScreen(from));
        // The press has to rest before it moves; the short move that follows then turns it into a
        // drag.
        RunSeconds(0.3);
        Pointer::MoveTo(OnScreen(from) + Vector2(6, 0), 2);
    }
    static PaintMode Mode() { return Gameplay()->PixelImageController()->PaintMode(); }
};

TEST_F(StrokeAidsTest, TheCornersOfADiagonalAreLockedUntilTheFingerLifts) {
    BeginDrag({{13, 12}, {12, 13}}, {12, 12});
    EXPECT_TRUE(View()->GetPixel(13, 12)->IsLocked());
    EXPECT_TRUE(View()->GetPixel(12, 13)->IsLocked());
    EXPECT_FALSE(View()->GetPixel(11, 12)->IsLocked());
    Pointer::Release();
    EXPECT_FALSE(View()->GetPixel(13, 12)->IsLocked());
}

TEST_F(StrokeAidsTest, TooManyWrongCellsInARowStopTheDrag) {
    constexpr int Cells = 24 * 3;
    std::vector<Vector2Int> band;
    band.reserve(Cells);
    for (int cell = 0; cell < Cells; ++cell)
        band.emplace_back(cell % 24, 11 + cell / 24);
    // The stroke starts inside the wrong band. Columns 7 to 13 make seven wrong cells and the drag
    // goes on; column 14 is the eighth and ends it.
    BeginDrag(band, {7, 12});
    Pointer::MoveTo(OnScreen({13, 12}), 12);
    EXPECT_EQ(Mode(), PaintMode::Dragging);
    Shot("mispaint");
    Pointer::MoveTo(OnScreen({14, 12}), 2);
    EXPECT_EQ(Mode(), PaintMode::Pending);
    RunSeconds(0.3);
    Shot("mispaint_streak");
    Pointer::Release();
}

TEST_F(StrokeAidsTest, OnlyTheFingersMistakeOnAnUnpaintedCellFlashesTheEdges) {
    AddPlainPicture("plain", 24, {{10, 12}, {12, 12}, {14, 12}});
    Open("plain");
    LookAt({12, 12});
    const auto isFlashing = [this] {
        // Gives the effect two frames to react before its state is read.
        RunFrames(2);
        return Resolve<IEffectsService>()->Get<VignetteEffect>("Effects/WrongTouchVignette")->State() !=
               VignetteVisibilityState::Hidden;
    };

    const Color wrong = View()->GetPixel(0, 0)->Color;
    View()->Paint(View()->GetPixel(10, 12), true, true, {PaintContext::SourceType::PixelBrushTool}, wrong);
    EXPECT_FALSE(isFlashing());
    View()->Paint(View()->GetPixel(12, 12), false, true, {}, std::nullopt);
    TapCell({12, 12});
    EXPECT_FALSE(isFlashing());
    // The one expected flash comes last, so it cannot linger into the checks above.
    TapCell({14, 12});
    EXPECT_TRUE(isFlashing());
}

} // namespace

} // namespace TansyBrook
