/*
 * Drives the heat meter with real taps, boosters and time on an open picture, and follows a full
 * meter into the retry window, the loss streak and the price of continuing. OpenHalves swaps the
 * tuning for a single one that time does not warm, so the numbers depend on painted cells alone.
 * The last test leaves the screen out and calls DynamicBalance directly, case by case, to see how
 * the end of a picture moves the difficulty index and which event reports it.
 */
#include "catalogue/pictures/levels_data.h"
#include "defs/quests/tutorial_names.h"
#include "level/retry/game_retry_window.h"
#include "model/level/win_loose_streak_data.h"
#include "model/resources/resources_data.h"
#include "painting/heat/dynamic_balance.h"
#include "painting/heat/heat_progress_controller.h"
#include "painting/screen/toolbar.h"
#include "painting/tools/pixel_search_tool.h"
#include "support/painting_test.h"
#include "support/playing_tutorial.h"
#include "support/sent_events.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Source = PaintContext::SourceType;

class HeatMeterTest : public PaintingTest {
protected:
    static Ref<HeatProgressMechanicData> Data() {
        return Resolve<CoreMechanicsData>()->Find<HeatProgressMechanicData>();
    }
    static Ref<HeatProgressCoreMechanicDef> Def() { return Data()->Def.As<HeatProgressCoreMechanicDef>(); }
    static float Heat() { return Resolve<HeatProgressController>()->Heat(); }
    static Ref<GameRetryWindow> RetryWindow() { return Resolve<WindowManager>()->GetWindow<GameRetryWindow>(); }

    /// 32 x 32, with the selected colour left of column 18. The meter holds 60, and time does not warm it.
    Ref<LevelData> OpenHalves() {
        // The configs are replaced before the picture is opened, so that it can only get this one.
        const auto config = New<BasicHeatProgressConfigDef>();
        config->Id = "Plain";
        config->ProgressPerSecPenalty = 0;
        config->Effect = New<HeatProgressConfigDef::EffectData>();
        Def()->Configs = {config};
        CellImage image = CellImage::Filled(32, 32, {40, 90, 200, 255});
        // Cells are stored row by row, 32 to a row, so each pass recolours columns 0 to 17 of one
        // row. Columns 18 to 31 keep the other colour, and a tap there with the selected one is a
        // mistake.
        for (ptrdiff_t row = 0; row < 32; ++row)
            std::fill_n(image.Cells.begin() + row * 32, 18, Color32{200, 40, 40, 255});
        AddPicture("halves", image);
        const Ref<LevelData> picture = Open("halves");
        LookAt({16, 16});
        return picture;
    }
    // The source decides whether these mistakes warm the meter: a booster's do not, while those of
    // PixelPointTool count as the finger's.
    static void Mispaint(int cells, Source source) {
        for (int id = 0; id < cells; ++id)
            View()->Paint(id, true, true, {source}, Color::Black());
    }
};

TEST_F(HeatMeterTest, OnlyTheFingersMistakesWarmItAndAnyCorrectCellCoolsIt) {
    const Ref<LevelData> picture = OpenHalves();
    Mispaint(3, Source::TargetRocketBooster);
    EXPECT_EQ(Heat(), 0);
    // Columns 19 and 20 lie in the other half, so both taps are mistakes, worth 6 each.
    TapCell({19, 16});
    TapCell({20, 16});
    EXPECT_EQ(Heat(), 12);
    // The second argument is false for a correct cell and true for a mistake. A booster's correct
    // cell cools the meter by 3, from 12 to 9, though its mistakes left it alone.
    View()->Paint(View()->GetPixel(21, 16), false, true, {Source::TargetRocketBooster}, std::nullopt);
    EXPECT_EQ(Heat(), 9);
    TapCell({21, 16});
    TapCell({21, 16});
    EXPECT_EQ(Heat(), 13);
    // The first tap paints a correct cell and takes off 3, from 13 to 10. The second finds it
    // painted and changes nothing.
    TapCell({15, 16});
    TapCell({15, 16});
    EXPECT_EQ(Heat(), 10);
    EXPECT_EQ(picture->ErrorsCount, 3);

    // The heat belongs to the picture's progress, so closing and opening it again brings back the
    // same 10.
    Close();
    Open("halves");
    EXPECT_EQ(Heat(), 10);
}

TEST_F(HeatMeterTest, TimeCountsFromTheFirstMoveAndNeverFillsAShippedMeter) {
    // At half heat no tuning in the definitions may add any with time, so waiting alone cannot
    // carry a meter from there to full.
    for (const Ref<CoreMechanicConfigDef>& config : Def()->Configs) {
        const auto tuning = config.As<HeatProgressConfigDef>();
        EXPECT_EQ(tuning->GetProgressPerSecPenalty(tuning->GetMaxProgress() / 2), 0) << config->Id;
    }
    const Ref<LevelData> picture = Open("toadstool");
    // Painting time stands still until the first cell is painted, so this second is not counted,
    // while the one after Mispaint is.
    RunSeconds(1);
    EXPECT_EQ(picture->PicturePaintingTime, 0);
    Mispaint(1, Source::PixelPointTool);
    RunSeconds(1);
    Gameplay()->HeatProgressController()->SetFreezeError(true);
    RunSeconds(1);
    EXPECT_NEAR(picture->PicturePaintingTime, 1, 0.05);

    // The freeze is lifted first, so that the search alone holds the time during its two seconds.
    // Only the last second is added, giving 1 + 1 = 2 counted out of 6 played.
    Gameplay()->HeatProgressController()->SetFreezeError(false);
    for (const Ref<BoosterItem>& item : Gameplay()->Toolbar()->Items->Items()) {
        if (const auto search = item->Tool.As<PixelSearchTool>()) {
            search->StartedSearch.Raise();
            RunSeconds(2);
            search->FinishedSearch.Raise();
        }
    }
    RunSeconds(1);
    EXPECT_NEAR(picture->PicturePaintingTime, 2, 0.05);
}

TEST_F(HeatMeterTest, AFailureCountsOnceAndALastCellPaintedBehindTheWindowWaitsForTheContinue) {
    OpenHalves();
    // Ten mistakes fill the meter, and the second after them gives the retry window time to open.
    Mispaint(10, Source::PixelPointTool);
    RunSeconds(1);
    ASSERT_TRUE(RetryWindow());
    // Pausing and resuming behind the open window must not make the same failure count again.
    Gameplay()->SetPaused(true);
    Gameplay()->SetPaused(false);
    RunFrames();
    EXPECT_EQ(Resolve<WinLooseStreakData>()->LooseStreak, 1);

    // This paints every cell while the window is still up. The finish is held back until the
    // player continues, and then comes exactly once.
    View()->Paint(View()->Pixels(), true, {Source::TargetRocketBooster});
    EXPECT_TRUE(Finishes().empty());
    RetryWindow()->OnContinueButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Finishes().size(), 1u);
}

TEST_F(HeatMeterTest, AHeatLessonsContinuesAreFreeAndDoNotRaiseThePrice) {
    // The lesson has to be the one playing before the picture opens and the meter fails.
    PlayingTutorial::Install()->Id = TutorialNames::Timer_6_HeatMeter;
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    gold->SetAmount(1000);
    const Ref<LevelData> picture = OpenHalves();
    for (int failure = 0; failure < 2; ++failure) {
        // Each round spoils ten fresh cells, 0 to 9 and then 10 to 19. Two rounds are needed to
        // show that the first continue has not raised the price of the second.
        for (int id = failure * 10; id < failure * 10 + 10; ++id)
            View()->Paint(id, true, true, {Source::PixelPointTool}, Color::Black());
        RunSeconds(1);
        ASSERT_TRUE(RetryWindow());
        RetryWindow()->OnContinueButtonClick();
        RunUntil([] { return !RetryWindow(); });
        RunSeconds(0.5);
    }
    EXPECT_EQ(gold->Amount(), 1000);
    EXPECT_EQ(picture->RetryCount, 0);
}

TEST_F(HeatMeterTest, TheEndOfAPictureMovesTheDifficultyUnlessARuleRefuses) {
    struct Case {
        // A row gives only what differs from the defaults: index 1, no wins, no idle time, no
        // brush. A row without Expected therefore says that the index stays at 1.
        const char* Name;
        int Index = 1;
        int Wins = 0;
        /// Seconds until the failure; 0 completes the picture with a cool meter.
        float FailsAfter = 0;
        float Idle = 0;
        const char* Pinned = "";
        bool UsesBrush = false;
        int Expected = 1;
        const char* Reported;
    };
    // Five wins in a row raise the index by one, four do not, and it stays within 0 to 4. The
    // brush stops a rise but not a fall: the plain failure uses it too and still drops from 1 to
    // 0.
    const Case cases[] = {
        {.Name = "a streak", .Wins = 5, .Expected = 2, .Reported = "current_balance_name=Hard"},
        {.Name = "too short a streak", .Wins = 4, .Reported = "not-enough-levels-in-a-row"},
        {.Name = "at the top", .Index = 4, .Wins = 5, .Expected = 4, .Reported = "max-difficulty-reached"},
        {.Name = "with the brush", .Wins = 5, .UsesBrush = true, .Reported = "brush-used"},
        {.Name = "a pinned picture", .Wins = 5, .Pinned = "Easy", .Reported = "overriden-config"},
        {.Name = "a failure", .FailsAfter = 60, .UsesBrush = true, .Expected = 0, .Reported = "balance_name=Easy"},
        {.Name = "at the bottom", .Index = 0, .FailsAfter = 60, .Expected = 0, .Reported = "min-difficulty-reached"},
        {.Name = "a failure at once", .FailsAfter = 5, .Reported = "abuse_system_activated"},
        {.Name = "an idle failure", .FailsAfter = 60, .Idle = 30, .Reported = "non-active-user"},
    };
    const Ref<LevelData> picture = Resolve<LevelsData>()->GetLevel("toadstool");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // All cases share one picture and one data record, so everything a case depends on is set
        // again here. The balance is created anew, since it remembers the brush and whether it has
        // decided.
        Data()->SetDifficulty(test.Index, "any", {});
        Resolve<WinLooseStreakData>()->WinStreak = test.Wins;
        picture->Def->Difficulty = test.Pinned;
        picture->PicturePaintingTime = test.FailsAfter;
        picture->ErrorsCount = 120;
        const auto balance = RootContainer().Create<DynamicBalance>(Data(), picture);
        const Ref<HeatProgressConfigDef> config = balance->SelectConfig();
        if (test.UsesBrush)
            balance->OnBrushUsed();
        // Events from the set-up are thrown away here, so the decision has to be the only one left
        // to match.
        TakeSentEvents();
        if (test.FailsAfter > 0)
            balance->OnFailed(*config, {360, 576, 40, 5, test.Idle});
        else
            balance->OnCompleted(*config, 0);
        EXPECT_THAT(TakeSentEvents(), ElementsAre(HasSubstr(test.Reported)));

        // A picture that is finished after its failure has had its one decision.
        if (test.FailsAfter > 0) {
            // A streak of 5 would raise the index if completion were judged afresh. After "a
            // failure" it must stay at the 0 the failure led to.
            Resolve<WinLooseStreakData>()->WinStreak = 5;
            balance->OnCompleted(*config, 0);
        }
        EXPECT_EQ(Data()->DifficultyIndex, test.Expected);
    }
}

} // namespace
} // namespace TansyBrook
