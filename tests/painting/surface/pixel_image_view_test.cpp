/*
 * Tests the painted surface on a picture of 4 by 2 cells, small enough to follow cell by cell. The
 * fixture opens the view and notes its paint events as short texts, so a test can compare both
 * their order and their cell counts. Fills and fading marks run over time, so pixels are read from
 * the textures after frames have passed. Reopening uses the same picture object with a new view,
 * which shows what is kept in the picture and what is lost with the view.
 */
#include "catalogue/formats/dynamic_texture.h"
#include "core/events/global_events.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphics/image.h"
#include "support/model_test.h"
#include "support/painting_scene.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

constexpr Color32 RedCell{200, 40, 40, 255};
constexpr Color32 BlueCell{40, 40, 200, 255};
constexpr Color Red = RedCell.ToColor();
constexpr Color Blue = BlueCell.ToColor();

class PaintingSurfaceTest : public ModelTest {
protected:
    /// Ids 0 to 2 are blue, 5 is empty and the other four are red.
    PaintingSurfaceTest() {
        CellImage image = CellImage::Filled(4, 2, RedCell);
        std::fill_n(image.Cells.begin(), 3, BlueCell);
        // Ids run along the rows, so (1, 1) is 1 * 4 + 1 = 5.
        image.At(1, 1) = CellImage::Empty;
        Picture = PaintingScene::PictureOf(image);
        Open();
    }

    void Open() {
        // The reference is weak and empty at the first call, or when a test has destroyed the node
        // itself. An old view has to go before the new one registers its cells.
        if (View)
            View->Node()->DestroyNow();
        View = Await(New<PixelImageView::Factory>()->Create(Picture));
        const auto note = [this](std::string what) {
            // The text is captured by value because the handler outlives this call. The open
            // parameter list lets one handler serve events with different extra arguments.
            return [this, what](const PixelList& pixels, auto...) {
                Heard.push_back(what + std::to_string(pixels.size()));
            };
        };
        View->OnFragmentPainted.Subscribe(View, note("painted "));
        View->OnFragmentMispaint.Subscribe(View, note("mispainted "));
        View->OnFragmentPaintedOnAlreadyPainted.Subscribe(View, note("again "));
    }
    PixelList Cells(std::initializer_list<int> ids) const {
        PixelList cells;
        for (const int id : ids)
            cells.push_back(View->GetFragment(id));
        return cells;
    }
    Color32 Combined(int x, int y) const {
        return View->Image()->Material()->GetTexture("_ImageCombinedTex")->GetPixel(x, y);
    }

    Ref<LevelData> Picture;
    Weak<PixelImageView> View;
    std::vector<std::string> Heard;
};

TEST_F(PaintingSurfaceTest, BuildsCellsNumbersAndGridLines) {
    EXPECT_EQ(View->TotalNumFragments(), 7);
    EXPECT_EQ(View->ImageColorsCount(), 3);
    // Red, with four cells to blue's three, leads the groups although blue comes first in the
    // picture.
    EXPECT_EQ(View->Groups().at(0).Color, Red);
    // Alpha holds one bit per grid line, and 15 sets all four sides. Red is the fill, still 0
    // here.
    EXPECT_EQ(Combined(0, 0), (Color32{0, 26, 0, 15}));
    // The empty cell gets lines on the three sides where it meets cells, and none along the
    // picture's edge.
    EXPECT_EQ(Combined(1, 1).a, 1 + 2 + 4);
    EXPECT_FALSE(View->GetPixel(1, 1) || View->GetPixel(4, 0) || View->GetPixel(-1, 1));
    // Row 0 is the bottom row, so right and below (2, 1) is (3, 0), which is id 3.
    EXPECT_EQ(View->GetPixelNeighbours({2, 1})[PixelImageView::RightBottom]->Id, 3);
    // The rectangle is cut to the picture and read column by column, with the empty cell keeping
    // its place.
    EXPECT_EQ(View->GetRect({-5, -5}, {1, 9}), Cells({0, 4, 1, 5}));
    EXPECT_THROW(View->GetFragment(-1), std::out_of_range);

    EXPECT_TRUE(Resolve<ElementManager>()->FindElement("Segment/7") == View->GetPixel(3, 1));
    View->Node()->DestroyNow();
    EXPECT_FALSE(Resolve<ElementManager>()->FindElement("Segment/7"));
}

TEST_F(PaintingSurfaceTest, OneCellShowsInTheSameFrameAndFillsSoftly) {
    // The colour is checked here, and no colour matches none, so nothing is painted or reported.
    EXPECT_FALSE(View->Paint(0, true, true, {}, std::nullopt));
    EXPECT_TRUE(View->Paint(0, true, true, {}, Blue));
    EXPECT_FALSE(View->Paint(0, true, true, {}, Red));
    EXPECT_FALSE(View->Paint(5, false, true, {}, Red));
    EXPECT_THAT(Heard, ElementsAre("painted 1", "again 1"));
    EXPECT_EQ(View->StateHash(), 1);

    RunFrames();
    EXPECT_GT(Combined(0, 0).r, 0);
    EXPECT_LT(Combined(0, 0).r, 255);
    RunSeconds(0.2);
    EXPECT_EQ(Combined(0, 0).r, 255);
    EXPECT_EQ(Picture->DrawingTexture()->Texture()->GetPixel(0, 0).r, 255);
}

TEST_F(PaintingSurfaceTest, AMarkFadesAfterItsLastTouchAndStaysGoneOnceRemoved) {
    const Ref<DynamicTexture> marks = Picture->DrawingErrorTexture();
    EXPECT_TRUE(View->Paint(0, true, true, {}, Red));
    RunSeconds(View->ErrorDissolveDelay - 0.1);
    // A second touch makes no new mark and raises no event, but it restarts the delay. Counted
    // from the first touch, the mark would be gone by the check below.
    EXPECT_FALSE(View->Paint(0, true, true, {}, Red));
    EXPECT_TRUE(View->Paint(1, true, true, {}, Red));
    // A mark is removed just by its own colour, so blue leaves the red one alone.
    EXPECT_FALSE(View->TryRemoveError(View->GetFragment(1), Blue));
    EXPECT_TRUE(View->TryRemoveError(View->GetFragment(1), Red));

    RunSeconds(View->ErrorDissolveDelay + View->ErrorDissolveDuration / 2);
    EXPECT_NEAR(marks->GetPixel({0, 0}).a, 0.5, 0.1);
    EXPECT_EQ(marks->GetPixel({1, 0}).a, 0);
    RunSeconds(View->ErrorDissolveDuration);
    EXPECT_TRUE(Picture->GetMispaintData().empty());
    EXPECT_THAT(Heard, ElementsAre("mispainted 1", "mispainted 1"));
}

TEST_F(PaintingSurfaceTest, ABatchIsOneStepAndCountsARepeatedCellOnce) {
    // This silent paint takes step 0, which is why the batch gets step 1 and no event is noted for
    // it.
    View->Paint(0, false, false, {}, std::nullopt);
    PixelList batch = Cells({3, 3, 4, 5, 0, 1, 1});
    const PaintingAttemptResult result = View->Paint(batch, true, true, {}, Red, false);
    EXPECT_EQ(result.NumPainted, 2);
    EXPECT_EQ(result.NumMispainted, 2);
    // Cells 3 and 4 are painted, 1 is the wrong colour, 0 was painted before and 5 is empty. The
    // doubled 3 and 1 count once.
    EXPECT_THAT(Heard, ElementsAre("painted 2", "mispainted 1", "again 1"));
    EXPECT_EQ(View->GetFragment(4)->StepIdx, 1);

    batch = Cells({2, 6, 6});
    View->Paint(batch, true, {});
    // The caller may empty its list at once; the running fill must not depend on it.
    batch.clear();
    RunSeconds(0.3);
    EXPECT_EQ(Combined(2, 1).r, 255);
    EXPECT_EQ(View->GetFragment(6)->StepIdx, 2);
    EXPECT_EQ(View->NumPaintedFragments(), 5);
    EXPECT_EQ(View->StateHash(), 3);
}

TEST_F(PaintingSurfaceTest, ReopeningKeepsWhatWasSavedAndRenumbersTheColours) {
    View->Paint(Cells({3, 4, 6, 7}), false, {});
    View->Paint(0, true, true, {}, Red);
    Picture->Pixels = View->SavePixels();
    // Painted after the save, so this cell must come back unpainted.
    View->Paint(1, false, true, {}, std::nullopt, true);

    std::vector<float> progress;
    Resolve<IGlobalEventsService>()->Subscribe(
        GlobalEventType::CoreProgressChanged, Picture,
        [&](const Ref<GlobalEventData>& data) { progress.push_back(data.As<FloatGlobalEventData>()->Value); });
    Open();
    EXPECT_THAT(progress, ElementsAre(4 / 7.0f));
    ASSERT_EQ(View->Groups().size(), 1u);
    // Red is finished and drops out, so blue moves up to number 1.
    EXPECT_EQ(View->GetFragment(0)->ColorId, 1);
    EXPECT_EQ(Combined(3, 0).r, 255);
    EXPECT_EQ(Picture->DrawingTexture()->GetPixel({1, 0}).r, 0);
    View->Paint(2, false, true, {}, std::nullopt);
    // The saved batch was step 0, and the unsaved paint leaves no gap in the count.
    EXPECT_EQ(View->GetFragment(2)->StepIdx, 1);
    RunSeconds(5);
    EXPECT_TRUE(Picture->GetMispaintData().empty());
}

TEST_F(PaintingSurfaceTest, UnpaintStopsFillsAndSurvivesAResetPicture) {
    View->Paint(0, false, true, {}, std::nullopt);
    // The picture is cleared before the view, so Unpaint cannot rely on the picture to tell which
    // cells were painted.
    Picture->Reset(false, false);
    View->Unpaint();
    // Long enough for a fill that was left running to show up in the texture.
    RunSeconds(0.3);
    EXPECT_EQ(Combined(0, 0).r, 0);
    EXPECT_EQ(View->GetFragment(0)->StepIdx, 0);

    View->PaintAll();
    // PaintAll shows the complete picture without counting it as finished.
    EXPECT_FALSE(View->IsFinished());
    const Pixmap snapshot = View->GetSnapshot()->ReadPixels();
    EXPECT_EQ(snapshot.Pixels, Picture->Texture()->ReadPixels().Pixels);
}

TEST_F(PaintingSurfaceTest, MoreThanAHundredColoursAreRefusedCleanly) {
    // The old view has to go first, or its own cells would still be found under the name checked
    // at the end.
    View->Node()->DestroyNow();
    CellImage image = CellImage::Filled(101, 1, RedCell);
    for (int x = 0; x < image.Width; ++x)
        image.At(x, 0).g = static_cast<uint8_t>(x);
    Picture = PaintingScene::PictureOf(image);
    EXPECT_THROW(Open(), std::invalid_argument);
    EXPECT_FALSE(Resolve<ElementManager>()->FindElement("Segment/0"));
}

} // namespace
} // namespace TansyBrook
