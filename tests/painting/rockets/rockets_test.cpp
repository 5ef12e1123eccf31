/*
 * Checks how rockets choose their targets, when a stroke launches them, what they report and how
 * they end. The resolver is tested alone on a small grid, while the other tests paint a plain
 * picture of 32 by 32 cells and let time run, since flights and explosions take a while. Rocket
 * hits are read from the analytics counters, which separates them from the cells painted by
 * finger.
 */
#include "analytics/trackers/analytics_core_collector.h"
#include "camera/effects/effects_service.h"
#include "defs/quests/tutorial_names.h"
#include "engine/ui/graphics/canvas.h"
#include "painting/effects/booster_effects.h"
#include "painting/rockets/targets_resolver.h"
#include "support/game_test.h"
#include "support/painting_test.h"
#include "support/playing_tutorial.h"
#include "support/sent_events.h"

namespace TansyBrook {

namespace {

using TargetsResolverTest = GameTest;

TEST_F(TargetsResolverTest, AimsAtTheMostFreeCellsAndNeverAtTheSameOnesTwice) {
    TargetRocketMask plus;
    plus.PaintMaskStr = "010 111 010";
    plus.Init();
    const TargetResolveParams params{{{0, 1}}, {{0, 1}, {100, 0.9f}}, 0.99f};
    const TargetsResolver::Aim aim{{10, 4}, {20, 8}, {19, 0}};
    // No more than the two pluses set free below are on offer, five cells each, so the count
    // cannot decide between them. The one at (17, 2), nearer to (19, 0), is expected first.
    TargetsResolver targets({20, 8});
    for (const Vector2Int& center : {Vector2Int(2, 5), Vector2Int(17, 2)}) {
        for (const Vector2Int& cell : TargetsResolver::CellsUnder(plus, center))
            targets.SetFree(cell, true);
    }

    EXPECT_EQ(targets.TakeNextTarget(plus, aim, params), Vector2Int(17, 2));
    EXPECT_EQ(targets.TakeNextTarget(plus, aim, params), Vector2Int(2, 5));
    // Both pluses are used up by now, and the resolver answers (0, 0) instead of aiming at one of
    // them again.
    EXPECT_EQ(targets.TakeNextTarget(plus, aim, params), Vector2Int(0, 0));
}

class RocketsTest : public PaintingTest {
protected:
    RocketsTest() {
        AddPlainPicture("plain", 32);
        Open("plain");
        LookAt({16, 16}, 28);
    }
    static int RocketCells() { return AnalyticsCoreCollector::GetStat(AnalyticsCoreNames::PixelsColoredRockets); }
};

TEST_F(RocketsTest, OnlyAStrokeThatReachesAPriceLaunchesAndAPauseHoldsTheFlight) {
    // Columns 3 to 13 are eleven cells, one short of a launch, so nothing is added during the
    // wait.
    PaintStroke({3, 3}, {13, 3}, 20);
    RunSeconds(3);
    EXPECT_EQ(View()->NumPaintedFragments(), 11);

    PaintStroke({3, 5}, {13, 5}, 20);
    // The tap follows at once and counts with the stroke: 11 + 1 = 12 cells launch a rocket. With
    // the first stroke the finger has painted 23.
    TapCell({14, 5});
    RunSeconds(0.6);
    Gameplay()->SetPaused(true);
    RunSeconds(3);
    EXPECT_EQ(RocketCells(), 0);
    Gameplay()->SetPaused(false);
    RunSeconds(2);
    EXPECT_EQ(AnalyticsCoreCollector::GetStat("rockets_R1_used_times"), 1);
    EXPECT_GE(RocketCells(), 3);
    EXPECT_EQ(View()->NumPaintedFragments(), 23 + RocketCells());
}

TEST_F(RocketsTest, TheRocketsLessonReportsTheStageThatAStrokeReachesAndTheFlight) {
    PlayingTutorial::Install()->Id = TutorialNames::Timer_2_Rocket;
    // The constructor has already opened the picture, so it is opened again with the lesson in
    // place.
    Close();
    Open("plain");
    LookAt({16, 16}, 28);
    TakeSentEvents();
    // Taking the values also removes them, so the later call sees just what was sent after the
    // stroke.
    const auto steps = [] { return TakeSentValues("Funnel", "step_id"); };
    Pointer::Press(OnScreen({3, 3}));
    RunSeconds(0.3);
    Pointer::MoveTo(OnScreen({3, 3}) + Vector2(3, 0));
    Pointer::MoveTo(OnScreen({14, 3}), 20);
    const std::vector<std::string> stroke = steps();
    ASSERT_FALSE(stroke.empty());
    EXPECT_EQ(stroke.back(), "rockets_bonus_lvl_1_active");
    EXPECT_THAT(stroke, testing::Contains("rockets_screen_taphold_3pixels"));

    Pointer::Release();
    RunSeconds(3);
    EXPECT_THAT(steps(), testing::Contains("rockets_fly"));
}

TEST_F(RocketsTest, TheRocketThatPaintsTheLastCellCallsOffTheOthers) {
    for (const Ref<Pixel>& pixel : View()->Pixels()) {
        // Leaves 27 cells of row 16 for the stroke and the single cell (16, 20), which a rocket
        // has to reach.
        if (pixel->Position != Vector2Int(16, 20) &&
            (pixel->Position.y != 16 || pixel->Position.x < 2 || pixel->Position.x > 28))
            View()->Paint(pixel, false, true, {}, std::nullopt, true);
    }
    PaintStroke({2, 16}, {28, 16}, 40);
    RunSeconds(4);
    EXPECT_EQ(Finishes().size(), 1u);
    EXPECT_EQ(AnalyticsCoreCollector::GetStat("rockets_R2_used_times"), 1);
}

TEST_F(RocketsTest, ExplosionsLeaveTheCanvasWhereItWas) {
    const Ref<SceneObject> canvas = View()->Node()->GetComponentInParent<Canvas>()->Node();
    const Vector3 rest(3, 4, 0);
    canvas->SetLocalPosition(rest);
    // The last round asks for no shake, yet the canvas is still off its place from the earlier
    // ones. Overlapping shakes must not take a displaced position for the resting one.
    for (const bool shake : {true, true, false}) {
        Resolve<IEffectsService>()->Get<BombEffect>("BombExplosion")->Play(Vector3(0), 1, View()->Node(), shake);
        RunFrames(3);
        EXPECT_NE(canvas->LocalPosition(), rest);
    }
    RunSeconds(2);
    EXPECT_LT(glm::distance(canvas->LocalPosition(), rest), 1e-4f);
}

} // namespace

} // namespace TansyBrook
