/*
 * Plays the brush and the magnifier in an open picture: a test stocks a booster, opens the
 * picture, picks the tool on the toolbar and taps or drags over cells. It then compares the cells
 * painted, the stock left and the tool selected, and in two tests also what reached the disk.
 * Stock and definitions are shared through the resolved model, so a test prepares them before it
 * clicks the tool. Two other tests set a tutorial lesson before opening the picture, since the
 * lesson decides which tools may be used or which steps are reported.
 */
#include "defs/quests/tutorial_names.h"
#include "defs/records/booster_def.h"
#include "engine/render/camera.h"
#include "model/boosters/boosters_data.h"
#include "painting/screen/pixel_screen.h"
#include "painting/screen/toolbar.h"
#include "painting/tools/pixel_brush_tool.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "support/painting_test.h"
#include "support/playing_tutorial.h"
#include "support/sent_events.h"

namespace TansyBrook {

namespace {

class BoosterToolsTest : public PaintingTest {
protected:
    static Ref<BoosterData> Stock(BoosterType type) { return Resolve<BoostersData>()->GetBooster(type); }
    static bool IsFingerSelected() { return !Gameplay()->Toolbar()->SelectedBooster(); }
    static void Click(BoosterType type) {
        // Calls the item's handler directly, without a pointer event. The toolbar must hold an
        // item of this type, because the result of the search is used unchecked.
        Gameplay()->Toolbar()->Items->Find([type](const auto& item) { return item->Type == type; })->OnClick();
    }
    // Writes the radius and the number of cells into the booster's definition itself, and sets the
    // stock to exactly one use. The tests read a later amount of 0 as that use spent, and of 1 as
    // nothing taken.
    static void GiveBrush(int radius, int cells) {
        const auto def = Stock(BoosterType::Brush)->Def().As<BrushBoosterDef>();
        def->Radius = radius;
        def->SegmentCount = cells;
        Stock(BoosterType::Brush)->SetAmount(1);
    }
};

TEST_F(BoosterToolsTest, ALessonOfOneBoosterFreesItAndLocksTheOtherAndTheFireplaceLocksBoth) {
    using enum BaseTool::State;
    using namespace TutorialNames;
    const auto stateOf = [](BoosterType type) {
        const Ref<ITool> tool =
            Gameplay()->Toolbar()->Items->Find([type](const auto& item) { return item->Type == type; })->Tool;
        // Free is asked first, so a tool that reported both would count as Free.
        return tool->IsFree() ? Free : tool->IsLocked() ? Locked : Normal;
    };
    struct Case {
        std::string_view Lesson;
        BaseTool::State Brush;
        BaseTool::State Search;
    };
    const Case cases[] = {
        {"", Normal, Normal},           {SB_Coloring, Normal, Normal},         {SB_Brush, Free, Locked},
        {Timer_4_Brush, Free, Locked},  {Energy_3_Stove_Brush, Free, Locked},  {SB_Search, Locked, Free},
        {Timer_5_Search, Locked, Free}, {Energy_4_Floor_Search, Locked, Free}, {Timer_3_Fireplace, Locked, Locked},
    };
    const Ref<PlayingTutorial> tutorial = PlayingTutorial::Install();
    AddPlainPicture("plain", 8);
    for (const Case& expected : cases) {
        // The lesson is set before the picture opens, and the picture is closed at the end of each
        // pass, so each case gets a toolbar built under its own lesson.
        tutorial->Id = expected.Lesson;
        Open("plain");
        EXPECT_EQ(stateOf(BoosterType::Brush), expected.Brush) << expected.Lesson;
        EXPECT_EQ(stateOf(BoosterType::Search), expected.Search) << expected.Lesson;
        Close();
    }
}

TEST_F(BoosterToolsTest, TheFirstLessonReportsTheKeyLinesTapsAndItsHeldDrag) {
    using testing::Contains;
    using testing::HasSubstr;
    using testing::IsEmpty;
    using testing::Not;
    PlayingTutorial::Install()->Id = TutorialNames::SB_Coloring;
    AddPlainPicture("first", 32);
    Open("first");
    LookAt({15, 17});
    // Throws away what opening the picture sent, so that the checks below see the steps of the
    // taps alone.
    TakeSentEvents();
    // Taking the values also removes them: after tap_1pixel has been read once, the next call can
    // come back empty.
    const auto steps = [] { return TakeSentValues("Funnel", "step_id"); };
    TapCell({15, 15});
    EXPECT_THAT(steps(), Contains("tap_1pixel"));
    // This cell is beside column 15, where the reported taps and the drag take place, so it adds
    // no step.
    TapCell({16, 15});
    EXPECT_THAT(steps(), IsEmpty());
    TapCell({15, 16});
    EXPECT_THAT(steps(), Contains("color_2pixel_by_tap"));

    // The drag paints the rest of the line, but the cells that were tapped do not count for it.
    PaintStroke({15, 14}, {15, 19});
    // Makes sure the drag reached its last cell; otherwise the absent step below could be due to a
    // stroke that never painted.
    ASSERT_TRUE(View()->GetPixel(15, 19)->IsPainted);
    EXPECT_THAT(steps(), Not(Contains(HasSubstr("color_all_5_pixels"))));
}

TEST_F(BoosterToolsTest, TheBrushPaintsCirclesAndADragKeepsItUntilTheFingerLifts) {
    GiveBrush(1, 8);
    AddPlainPicture("plain", 24);
    const Ref<LevelData> picture = Open("plain");
    LookAt({12, 12});
    Click(BoosterType::Brush);
    TapCell({12, 12});
    // A radius of 1 covers the tapped cell and its four direct neighbours, 5 in all. The diagonal
    // (13, 13) is about 1.41 away and stays unpainted.
    EXPECT_EQ(View()->NumPaintedFragments(), 5);
    EXPECT_FALSE(View()->GetPixel(13, 13)->IsPainted);
    EXPECT_TRUE(Gameplay()->Screen()->BlockBoosterClicksProperty->GetValue());

    // The charge has 8 - 5 = 3 cells left, while the stroke passes over 7. Painting stops at 8 in
    // total, and once the finger is up the ordinary finger is selected again and booster clicks
    // are no longer blocked.
    PaintStroke({9, 15}, {15, 15});
    EXPECT_EQ(View()->NumPaintedFragments(), 8);
    EXPECT_EQ(picture->BrushesSpent, 1);
    EXPECT_EQ(Stock(BoosterType::Brush)->Amount(), 0);
    EXPECT_TRUE(IsFingerSelected());
    EXPECT_FALSE(Gameplay()->Screen()->BlockBoosterClicksProperty->GetValue());
}

TEST_F(BoosterToolsTest, TheBrushFinishesThePictureOnceAndLeavesNoCharge) {
    // From (12, 12) the farthest corner of the 24 x 24 picture is about 17 cells away, so a radius
    // of 20 reaches them all in one tap. The 576 cells use up only part of the 1000, and the rest
    // of the charge must not outlive the picture.
    GiveBrush(20, 1000);
    AddPlainPicture("plain", 24);
    const Ref<LevelData> picture = Open("plain");
    LookAt({12, 12});
    Click(BoosterType::Brush);
    TapCell({12, 12});
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_FALSE(picture->GetToolsData()->Brush.IsToolEnabled());
    EXPECT_FALSE(Gameplay()->GetBrushTool()->IsActive());
}

TEST_F(BoosterToolsTest, ABoosterIsSavedAsSpentOnlyOnceItsUseIsInThePicturesFile) {
    GiveBrush(1, 8);
    Stock(BoosterType::Search)->SetAmount(1);
    AddPlainPicture("plain", 24);
    const Ref<LevelData> picture = Open("plain");
    // At every save of the state, the boosters spent by it and the picture's file as it is on disk.
    struct Saved {
        int Brushes, Magnifiers;
        LevelOnDiskSave File;
    };
    std::vector<Saved> saves;
    Resolve<IGameStateController>()->SetEnabled(true);
    Resolve<IGameStateController>()->BeforeSave.Subscribe(picture, [&] {
        // Both stocks start at 1, so 1 minus the amount is the number spent. The file is read back
        // from disk at this very moment, which shows what a kill right after the save would leave.
        saves.push_back({1 - Stock(BoosterType::Brush)->Amount(), 1 - Stock(BoosterType::Search)->Amount(),
                         LevelOnDiskSave::Parse(ReadFile(picture->ProgressFilePath()))});
    });
    LookAt({12, 12});
    Click(BoosterType::Brush);
    TapCell({12, 12});
    ASSERT_EQ(View()->NumPaintedFragments(), 5);
    PaintStroke({9, 15}, {15, 15});
    ASSERT_TRUE(IsFingerSelected());
    Click(BoosterType::Search);
    TapCell(Placement()->GetFocusedPixelWorldPosition() + 20);
    TapCell(Placement()->GetFocusedPixelWorldPosition() + 20);
    RunSeconds(1.5);
    ASSERT_EQ(Stock(BoosterType::Search)->Amount(), 0);

    ASSERT_FALSE(saves.empty());
    for (const auto& [brushes, magnifiers, file] : saves) {
        // The picture's file may be ahead of the state but not behind it: a booster recorded as
        // spent without its use in the file would be lost to the player.
        EXPECT_LE(brushes, file.BrushesSpent);
        EXPECT_LE(magnifiers, file.MagnifiersSpent);
    }
    const auto spending = std::ranges::find_if(saves, [](const Saved& save) { return save.Brushes > 0; });
    ASSERT_NE(spending, saves.end());
    // The tap had 5 cells to paint, yet the file that goes with the first spending save still
    // holds 8, so the charge was written before it was used.
    EXPECT_EQ(spending->File.Tools.Brush.PixelsLeft, 8) << "the whole charge, before its first cell";
}

TEST_F(BoosterToolsTest, ACrashBeforeTheAutosaveGivesBackTheWholeChargeThatTheBoosterPaidFor) {
    GiveBrush(1, 8);
    AddPlainPicture("plain", 24);
    Open("plain");
    LookAt({12, 12});
    Click(BoosterType::Brush);
    TapCell({12, 12});
    // Long enough for the start of the charge to be saved, but not the five cells painted from it.
    RunSeconds(0.5);

    Restart();
    GiveBrush(1, 8);
    AddPlainPicture("plain", 24);
    const Ref<LevelData> picture = Open("plain");
    EXPECT_EQ(picture->BrushesSpent, 1);
    EXPECT_EQ(View()->NumPaintedFragments(), 0) << "the cells after the charge's start were not saved";
    ASSERT_TRUE(Gameplay()->GetBrushTool()->IsActive());
    LookAt({12, 12});
    TapCell({12, 12});
    PaintStroke({9, 15}, {15, 15});
    EXPECT_EQ(View()->NumPaintedFragments(), 8);
    EXPECT_TRUE(IsFingerSelected());
    // The second GiveBrush put one use in stock, and finishing the restored charge must not take
    // it.
    EXPECT_EQ(Stock(BoosterType::Brush)->Amount(), 1) << "the charge was paid for before the crash";
}

TEST_F(BoosterToolsTest, TheMagnifierCyclesThroughTheCellsLeftAndIsFreeWhenThereIsNone) {
    const Ref<BoosterData> stock = Stock(BoosterType::Search);
    stock->SetAmount(9);
    AddPlainPicture("plain", 40);
    Open("plain");
    const std::vector<Vector2Int> left{{14, 14}, {25, 20}, {16, 26}};
    for (const Ref<Pixel>& pixel : View()->Pixels()) {
        // Leaves just the three listed cells unpainted, so the magnifier has a known set to go
        // through.
        if (std::ranges::count(left, pixel->Position) == 0)
            View()->Paint(pixel, false, false, {}, std::nullopt, true);
    }
    const auto search = [&] {
        Click(BoosterType::Search);
        TapCell(Placement()->GetFocusedPixelWorldPosition() + 20);
        TapCell(Placement()->GetFocusedPixelWorldPosition() + 20);
        RunSeconds(1.5);
        EXPECT_TRUE(IsFingerSelected());
        // The positions come in world units; adding 20, half the picture's width of 40, turns them
        // into cell coordinates that can be compared with the list.
        return Placement()->GetFocusedPixelWorldPosition() + 20;
    };

    EXPECT_EQ(search(), left[1]);
    EXPECT_EQ(search(), left[2]);
    // Moving the next id back makes the magnifier repeat from left[1]. After left[2], the last in
    // the order, it wraps round to left[0].
    Gameplay()->SetSearchToolNextPixelId(Placement()->PixelPositionToPixelId(left[1]));
    EXPECT_EQ(search(), left[1]);
    EXPECT_EQ(search(), left[2]);
    EXPECT_EQ(search(), left[0]);
    // Five searches have been paid for: 9 - 5 = 4.
    EXPECT_EQ(stock->Amount(), 4);

    for (const Vector2Int& cell : left)
        View()->Paint(View()->GetPixel(cell), false, false, {}, std::nullopt);
    // With no cell left to find, the search still ends with the finger selected but costs nothing,
    // so the amount stays at 4.
    search();
    EXPECT_EQ(stock->Amount(), 4);
}

} // namespace

} // namespace TansyBrook
