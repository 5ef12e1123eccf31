/*
 * Paints small made-up pictures in the real painting screen and checks the cells, the gold, the
 * saves and the replay. Input goes through taps and strokes where the gesture matters, and through
 * direct Paint calls where only the resulting state does. Outcomes are read from the view, from
 * the level data, or from the progress file on disk, which shows what would survive a restart.
 * Cells must be in view before they are tapped, so tests move the camera first.
 */
#include "catalogue/pictures/levels_data.h"
#include "drive/pointer.h"
#include "engine/render/camera.h"
#include "level/retry/game_retry_window.h"
#include "model/level/win_loose_streak_data.h"
#include "painting/features/drop_gold_feature.h"
#include "painting/gameplay/replay_recorder.h"
#include "painting/mechanics/mechanic_controllers.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/pixel_screen.h"
#include "runtime/data/files.h"
#include "support/painting_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PaintContext ByTest{PaintContext::SourceType::Test};

// Lets a test bring about the failure at a moment it chooses, by making the base class's call
// public.
class OverheatingMechanic final : public CoreMechanicBase, public IHeatProgressController {
public:
    using CoreMechanicBase::InvokeGameFailure;
    void SetFreezeError(bool) override {}
};

/// 32 x 32: colour 1 left of column 18, and colour 2 from there on.
class CoreGameplayTest : public PaintingTest {
protected:
    Ref<LevelData> OpenSampler(int gold = 0) {
        CellImage image = CellImage::Filled(32, 32, {200, 40, 40, 255});
        for (int id = 0; id < 32 * 32; ++id) {
            // The remainder is the column and the quotient the row: cell 530 is 16 * 32 + 18, so
            // it lies in column 18 of row 16 and takes the second colour.
            if (id % 32 >= 18)
                image.Cells[id] = {40, 90, 200, 255};
        }
        AddPicture("sampler", image, gold);
        const Ref<LevelData> picture = Open("sampler");
        LookAt({16, 16});
        return picture;
    }

    // Cells come in the order of the view's list, row by row, whatever order they were painted in.
    static std::vector<Vector2Int> Painted() {
        std::vector<Vector2Int> cells;
        for (const Ref<Pixel>& pixel : View()->Pixels()) {
            if (pixel->IsPainted)
                cells.push_back(pixel->Position);
        }
        return cells;
    }

    // Paints all accepted cells in one call. The list is a copy, so erasing from it leaves the
    // view's own cells alone; empty entries are dropped before their position is read.
    template <class Filter>
    static void PaintWhere(Filter accepts) {
        PixelList cells = View()->Pixels();
        std::erase_if(cells, [&](const Ref<Pixel>& pixel) { return !pixel || !accepts(pixel->Position); });
        View()->Paint(cells, true, ByTest);
    }

    // Reads the file anew on each call, so it shows what has been written and not what the game
    // holds in memory.
    static LevelOnDiskSave File() {
        return LevelOnDiskSave::Parse(ReadFile(Gameplay()->Coloring()->ProgressFilePath()));
    }
    static int64_t CellsInFile() { return std::ranges::count_if(File().Pixels, &PixelSave::IsPainted); }
    static auto Coins() { return View()->Node()->GetComponentsInChildren<DropResourceView>(); }
    // Each marker names the cell that hides gold, which lets a test find it without knowing where
    // it was placed.
    static auto GoldCells() { return View()->Node()->GetComponentsInChildren<DropDebugMarker>(); }
};

TEST_F(CoreGameplayTest, ATapFillsAMatchingCellAndMarksAnotherForAWhile) {
    const Ref<LevelData> picture = OpenSampler();
    TapCell({15, 16});
    // Column 19 has the other colour, so the tap leaves a mark there and no paint.
    TapCell({19, 16});
    EXPECT_THAT(Painted(), ElementsAre(Vector2Int(15, 16)));
    EXPECT_TRUE(picture->HasMispaintAt({19, 16}));
    RunSeconds(5);
    EXPECT_FALSE(picture->HasMispaintAt({19, 16}));

    TapCell({19, 17});
    TapCell({19, 17});
    EXPECT_FALSE(picture->HasMispaintAt({19, 17})) << "a second tap takes the mark back";
}

TEST_F(CoreGameplayTest, HoldAndDragPaintsALineWithoutGapsWhileAQuickDragPansAndTheWheelZooms) {
    OpenSampler();
    PaintStroke({12, 14}, {17, 16}, 1);
    // The row climbs 2 over 5 columns, 0.4 a step: 14, 14.4, 14.8, 15.2, 15.6, 16, rounded to the
    // nearest row.
    const std::vector<Vector2Int> line{{12, 14}, {13, 14}, {14, 15}, {15, 15}, {16, 16}, {17, 16}};
    EXPECT_EQ(Painted(), line);

    const Vector2 before = OnScreen({16, 16});
    // The same kind of movement without the hold moves the picture; the stroke's cells must be
    // unchanged at the end.
    Pointer::Drag(OnScreen({15, 18}), {-300, 0}, 5);
    RunSeconds(2);
    EXPECT_LT(OnScreen({16, 16}).x, before.x - 150);

    const float distance = Placement()->CameraDistance();
    Pointer::Wheel({540, 960}, -3);
    RunSeconds(1);
    EXPECT_GT(Placement()->CameraDistance(), distance + 1);
    EXPECT_EQ(Painted(), line);
}

TEST_F(CoreGameplayTest, TheEndsOfAnOblongPictureCanBeReached) {
    AddPicture("banner", CellImage::Filled(60, 20, {200, 40, 40, 255}));
    Open("banner");
    const std::vector<Vector2Int> ends{{0, 10}, {59, 10}};
    for (const Vector2Int& cell : ends) {
        LookAt(cell, 5);
        RunSeconds(1);
        // Stops here if the cell is out of view, since a tap could not reach it.
        ASSERT_TRUE(Placement()->CheckPixelPositionIsInView(cell));
        TapCell(cell);
    }
    EXPECT_EQ(Painted(), ends);
}

TEST_F(CoreGameplayTest, AStrokeStopsPaintingWhenItsColourRunsOut) {
    OpenSampler();
    // Leaves one cell of the first colour. The stroke fills it and runs on into the second colour,
    // where it must paint nothing: the total stays at 18 * 32 = 576.
    PaintWhere([](Vector2Int cell) { return cell.x < 18 && cell != Vector2Int(15, 16); });
    PaintStroke({15, 16}, {20, 16});
    EXPECT_EQ(View()->NumPaintedFragments(), 18 * 32);
}

TEST_F(CoreGameplayTest, GoldDropsFromItsCellAndATapCollectsItWithoutPainting) {
    const Ref<LevelData> picture = OpenSampler(10);
    ASSERT_EQ(GoldCells().size(), 1u);
    const Ref<Pixel> cell = GoldCells().front()->Pixel;
    // The gold may lie under either colour, so the matching one is chosen before the tap.
    Gameplay()->SelectColor(cell->ColorId);
    Await(Placement()->FocusOutAsync(Placement()->ConvertPixelPositionToWorld(cell->Position), 9, 0));
    TapCell(cell->Position);
    // Gold counts as collected when it drops, before the coin is tapped.
    EXPECT_EQ(picture->GoldDropCollected, 10);
    ASSERT_EQ(Coins().size(), 1u);

    RunSeconds(2);
    Shot("gold_drop");
    // The coin lies in the world, so its position is turned into a screen point for the tap. The
    // coin takes that tap, and the cell beneath gets neither paint nor a mark.
    Pointer::Tap(Vector2(Placement()->Camera()->WorldToScreenPoint(Coins().front()->Node()->Position())));
    RunSeconds(0.3);
    Shot("gold_collected");
    EXPECT_THAT(Coins(), IsEmpty());
    EXPECT_THAT(Painted(), ElementsAre(cell->Position));
    EXPECT_THAT(picture->GetMispaintData(), IsEmpty());
}

TEST_F(CoreGameplayTest, AllTheGoldDropsOnceAcrossSittingsAndTheCoinsAreLimitedAndSweptUp) {
    const Ref<LevelData> picture = OpenSampler(1000);
    // The first sitting paints 8 of the 32 rows. Gold dropped there must not drop again after
    // reopening, nor be lost, so both sittings together give exactly 1000.
    PaintWhere([](Vector2Int cell) { return cell.y < 8; });
    Close();
    Open("sampler");
    PaintWhere([](Vector2Int cell) { return cell.y >= 8; });
    EXPECT_EQ(picture->GoldDropCollected, 1000);

    RunSeconds(2);
    // Far fewer coins lie about than were earned; the collected total above does not depend on
    // them.
    EXPECT_EQ(Coins().size(), 20u);
    Await(Finishes().at(0)->GameFinishTask());
    EXPECT_THAT(Coins(), IsEmpty());
}

TEST_F(CoreGameplayTest, GoldKeepsItsDistanceAndAMultiplierHidesMore) {
    // Written before the restart, so that the new game starts with this multiplier.
    WriteContent("RemoteConfig/Values.json", R"({"CoreBuff.GoldMultiplier": 1.5})");
    Restart();
    const Ref<LevelData> picture = OpenSampler(40);
    Gameplay()->Buff(PaintingBuffType::GoldMultiplier);
    // Asking for the same buff twice counts once: 40 * 1.5 = 60, where two would give 90.
    Gameplay()->Buff(PaintingBuffType::GoldMultiplier);
    EXPECT_EQ(picture->Buffs().Count(), 1);
    RunFrames();
    for (const auto& one : GoldCells()) {
        for (const auto& other : GoldCells())
            EXPECT_TRUE(one == other ||
                        glm::distance(Vector2(one->Pixel->Position), Vector2(other->Pixel->Position)) >= 10);
    }
    PaintWhere([](Vector2Int) { return true; });
    EXPECT_EQ(picture->GoldDropCollected, 60);
}

TEST_F(CoreGameplayTest, AnAutosavedPictureHasTheSameCellsAfterACrash) {
    OpenSampler();
    PaintStroke({12, 14}, {17, 18});
    TapCell({13, 19});
    const std::vector<Vector2Int> cells = Painted();
    ASSERT_GT(cells.size(), 6u);
    // Long enough for an autosave. The picture is not closed before the restart, so the file from
    // that save is all there is to restore from.
    RunSeconds(6);

    Restart();
    OpenSampler();
    EXPECT_EQ(Painted(), cells);
}

TEST_F(CoreGameplayTest, LosingFocusAndQuittingSaveAndAFailedAutosaveIsTriedAgain) {
    const std::filesystem::path path = OpenSampler()->ProgressFilePath();
    std::filesystem::remove(path);
    // A folder with something in it stands where the file should go, so the save cannot write
    // there.
    std::filesystem::create_directories(path / "in the way");
    TapCell({15, 16});
    RunSeconds(5);
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
    std::filesystem::remove_all(path);
    // Nothing new is painted in this time; the cell gets saved only if the failed save is still
    // pending.
    RunSeconds(5);
    EXPECT_EQ(CellsInFile(), 1);

    TapCell({14, 16});
    Game::Current().SetFocused(false);
    // Checked without running a frame, so the save must be done by the time the call returns.
    EXPECT_EQ(CellsInFile(), 2);
    // Painted directly, because the game has no focus now and would take no tap.
    View()->Paint(0, false, true, ByTest, std::nullopt);
    Game::Current().Quit();
    EXPECT_EQ(CellsInFile(), 3);
}

TEST_F(CoreGameplayTest, TheLastCellFinishesOnceAndIsSavedAndAReplayLeavesTheFileAlone) {
    OpenSampler();
    Await(Gameplay()->DoInitialFocusAsync(0));
    PaintWhere([](Vector2Int cell) { return cell != Vector2Int(16, 16); });
    // Saved now, so that only the finish can save the last cell. A game without the focus takes no taps.
    Game::Current().SetFocused(false);
    Game::Current().SetFocused(true);
    TapCell({16, 16});
    ASSERT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(File().Progress, 1);

    const Task<> replay = Finishes().front()->Recorder->PlayAsync(20);
    RunSeconds(6);
    // Six of the twenty seconds in, the replay has put back 1023 of the 1024 cells. The file must
    // still say complete, although the view is not.
    EXPECT_EQ(View()->NumPaintedFragments(), 32 * 32 - 1);
    EXPECT_EQ(File().Progress, 1);
    Await(replay);
    EXPECT_TRUE(View()->IsFinished());
    // The replay fills the picture again, but that is neither a second finish nor a second win.
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(Resolve<WinLooseStreakData>()->WinStreak, 1);

    Close();
    Open("sampler");
    Gameplay()->DoInitialFocusAsync(1);
    RunSeconds(1.5);
    EXPECT_EQ(Finishes().size(), 2u) << "a picture that opens complete finishes by itself";
}

TEST_F(CoreGameplayTest, AReplayOfManyStepsFitsItsDuration) {
    OpenSampler();
    for (int id = 0; id < 241; ++id)
        View()->Paint(id, false, true, ByTest, std::nullopt);
    // Reopening makes the recorder take its steps from the saved picture rather than from this
    // sitting.
    Close();
    const Ref<LevelData> picture = Open("sampler");
    const auto recorder = New<ReplayRecorder>(View(), *picture);
    EXPECT_EQ(recorder->GetReplay().size(), 241u);
    const Task<> replay = recorder->PlayAsync(4);
    RunFrames(9);
    // Two cells at a time: ten pairs after nine frames, as the first pair comes with the call. All
    // 241 are back after 9 + 112 = 121 frames.
    EXPECT_EQ(View()->NumPaintedFragments(), 20);
    RunFrames(112);
    EXPECT_TRUE(replay.IsCompleted());
    EXPECT_EQ(View()->NumPaintedFragments(), 241);
}

TEST_F(CoreGameplayTest, AContinueAfterAFailureOpensTheInputAndRewritesTheFile) {
    // Bound before the picture opens, so that the level works with this mechanic.
    RootContainer().Bind<OverheatingMechanic>().As<IHeatProgressController>();
    const Ref<LevelData> picture = OpenSampler();
    const auto heat = Resolve<OverheatingMechanic>();
    TapCell({15, 16});
    heat->InvokeGameFailure();
    // The failure has closed the input, so this tap leaves no cell in the list at the end.
    TapCell({14, 16});
    EXPECT_TRUE(heat->IsPaused());
    EXPECT_EQ(File().ProgressState, ProgressStateType::Failed);

    RunSeconds(1);
    Resolve<WindowManager>()->GetWindow<GameRetryWindow>()->OnContinueButtonClick();
    RunSeconds(1);
    EXPECT_EQ(File().ProgressState, ProgressStateType::InProgress);
    EXPECT_EQ(picture->RetryCount, 1);
    EXPECT_FALSE(heat->IsPaused());
    TapCell({13, 16});
    EXPECT_THAT(Painted(), ElementsAre(Vector2Int(13, 16), Vector2Int(15, 16)));
}

TEST_F(CoreGameplayTest, ALevelCannotBeOpenedOverAnotherButCanAfterOneThatFailedToOpen) {
    Resolve<LevelsData>()->Add(9000, New<LevelDef>(), "damaged");
    EXPECT_ANY_THROW(Await(Gameplay()->InitializeAsync(Resolve<LevelsData>()->GetLevel(9000), nullptr)));
    // Takes away the errors of the failed opening, which were expected.
    TakeErrors();

    // Opens only if the failed level has not kept the screen occupied.
    const Ref<LevelData> picture = Open("toadstool");
    Shot("opened");
    EXPECT_THROW(Await(Gameplay()->InitializeAsync(picture, nullptr)), std::logic_error);
    Await(Gameplay()->DoInitialFocusAsync(1));
    EXPECT_NEAR(Placement()->CameraDistance(), 7, 0.01);
    PaintWhere([](Vector2Int) { return true; });
    RunSeconds(2);
    Shot("finished");
}

} // namespace

} // namespace TansyBrook
