/*
 * Checks the scoring behind the star bar from single parts up to a played picture: the best
 * possible score, the banking of a stroke, the multiplier tiers and the rewards along the bar. The
 * scoring parts get plain configs and are stepped by hand, without a picture. The last test opens
 * a real one and checks that the controller carries its score over a close and reopen.
 */
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "painting/screen/pixel_screen.h"
#include "painting/star_progress/max_scores_computer.h"
#include "painting/star_progress/star_progress_controller.h"
#include "support/painting_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using Source = PaintContext::SourceType;
using Marker = RewardMarkers::Marker;

class StarScoringTest : public GameTest {
protected:
    static Ref<StarProgressConfig> TwoTiers() {
        const auto config = New<StarProgressConfig>();
        // The first tier leaves the multiplier at its default, and the tests expect that to be 1.
        config->ScoresMultipliers = {{.PaintFaultTierProgressPenaltyNormalized = 0.6f},
                                     {.PaintFaultTierProgressPenaltyNormalized = 0.6f, .Multiplier = 2}};
        return config;
    }
    static void Paint(MultiplierProgress& multiplier, ScoresAccumulator& scores, Source source, int cells) {
        for (int cell = 0; cell < cells; ++cell) {
            // The multiplier is updated before the score, so the cell that reaches a new tier is
            // already paid at the new rate.
            multiplier.OnSuccessPaint(source);
            scores.OnSuccessPaint(source, multiplier.Multiplier());
        }
    }
    static RewardMarkers Markers(std::vector<RewardModifierData> items) {
        const auto config = New<StarProgressConfig>();
        config->ProgressRewards = {{.ImageSizeTag = "S", .Items = {{}}}, {.ImageSizeTag = "XL", .Items = items}};
        // The tag differs in case from the one in the config and must still pick the XL items.
        return {*config, "xl", 10};
    }
};

TEST_F(StarScoringTest, TheBestScoreTakesAScreenfulOfOneColourAsOneStroke) {
    const auto config = TwoTiers();
    const auto groups = [&](Vector2Int size, auto hasCell) {
        MaxScoresComputer::Cells cells(static_cast<size_t>(size.x) * size.y);
        for (int id = 0; id < size.x * size.y; ++id) {
            if (hasCell(id % size.x, id / size.x))
                cells[id] = Color::Black();
        }
        return MaxScoresComputer(config, size, cells).LinkedGroups();
    };
    const auto twoSpots = [](int x, int y) { return y < 2 && (x < 2 || x == 10 || x == 11); };
    // One group reaches across 32 columns at most: 32 * 10 = 320 cells, and the other 8 columns
    // make 80.
    EXPECT_THAT(groups({40, 10}, [](int, int) { return true; }), ElementsAre(320, 80));
    EXPECT_THAT(groups({4, 4}, [](int, int) { return false; }), ElementsAre());
    // The two squares of four cells do not touch, but both fit on one screen and are joined into a
    // group of 8.
    EXPECT_THAT(groups({40, 5}, twoSpots), ElementsAre(8));
    // The lambda shares this config, so the change applies to the computers built from here on.
    config->MaxScoresCompute.GrowLinkedGroupToMaxSize = false;
    EXPECT_THAT(groups({40, 5}, twoSpots), ElementsAre(4, 4));
    // Cells that meet just at a corner count as linked.
    EXPECT_THAT(groups({5, 5}, [](int x, int y) { return x == y; }), ElementsAre(5));

    // 15 + ... + 22 for eight cells, and then 2 × 23.
    EXPECT_EQ(MaxScoresComputer(config, {9, 1}, {9, Color::Black()}).GetMaxScores(), 148 + 46);
}

TEST_F(StarScoringTest, AStrokeIsBankedOnlyAfterTheFingerHasLiftedAndRested) {
    MultiplierProgress multiplier(TwoTiers());
    ScoresAccumulator scores(TwoTiers(), 100, 1000, 10);
    Paint(multiplier, scores, Source::PixelPointTool, 4);
    EXPECT_EQ(scores.IntermediateScores(), 15 + 16 + 17 + 2 * 18);
    // Five seconds with the finger down bring the stroke no nearer to being banked.
    scores.Update(5, true);
    scores.Update(0.9f, false);
    EXPECT_EQ(scores.TotalScores(), 100);
    // The time since the lift adds up over calls: 0.9 + 0.2 passes one second, and the 84 points
    // join the 100 already there.
    scores.Update(0.2f, false);
    EXPECT_EQ(scores.TotalScores(), 184);

    Paint(multiplier, scores, Source::PixelBrushTool, 10);
    EXPECT_EQ(scores.IntermediateScores(), 1000);
}

TEST_F(StarScoringTest, ANewTierShieldsTheMultiplierUntilItsBarHasDrained) {
    MultiplierProgress multiplier(TwoTiers());
    ScoresAccumulator scores(TwoTiers(), 0, 0, 0);
    Paint(multiplier, scores, Source::TargetRocketBooster, 8);
    // Eight rocket cells do not raise the tier, whereas a few cells of the point tool do.
    EXPECT_EQ(multiplier.Multiplier(), 1);
    Paint(multiplier, scores, Source::PixelPointTool, 5);
    multiplier.OnFaultPaint();
    multiplier.Update(1);
    // The fault comes just after the new tier was reached, and a second later the tier still
    // holds.
    EXPECT_EQ(multiplier.Multiplier(), 2);
    multiplier.Update(1.1f);
    multiplier.Update(0.1f);
    EXPECT_EQ(multiplier.Multiplier(), 1);
}

TEST_F(StarScoringTest, MarkersAreEvenlySpacedAndPayWhatWasReached) {
    // The markers are given out of order on purpose; interpolation between neighbours needs them
    // sorted.
    const RewardMarkers markers = Markers({{0.9f, 0, 0.75f}, {0.3f, 0, 0}, {0.6f, 0, 0.25f}});
    // The markers are drawn at 0.31, 0.62 and 0.93. The value 0.45 is halfway from 0.3 to 0.6, so
    // it shows halfway from 0.31 to 0.62.
    EXPECT_NEAR(markers.ComputeVisualProgress(0.45f), 0.465, 1e-5);
    EXPECT_NEAR(markers.ComputeVisualProgress(0.95f), 0.965, 1e-5);
    EXPECT_EQ(markers.Pay(&Marker::Gold, 0.6f).Amount, 1 + 2);
    // The shares 0, 0.25 and 0.75 of 10 pay 1, 2 and 8: a reached marker gives at least 1, and 2.5
    // and 7.5 go to the even number.
    EXPECT_EQ(markers.Pay(&Marker::Gold, 1).Amount, 1 + 2 + 8);
    EXPECT_EQ(markers.Pay(&Marker::Stars, 1).Share, 0);
    // A marker at the very end leaves a stretch of no length after it, which must not upset the
    // division.
    EXPECT_EQ(Markers({{1, 1, 1}}).ComputeVisualProgress(1), 1);
}

using StarProgressTest = PaintingTest;

TEST_F(StarProgressTest, TheBankedScoreIsResumedAndAPictureWithoutGoldIsPlayedWithoutTheBar) {
    const auto stars = Resolve<StarProgressController>();
    Open("toadstool");
    View()->Paint(PixelList(View()->Pixels().begin(), View()->Pixels().begin() + 100), true, {Source::Test});
    RunSeconds(1);
    const float progress = stars->LogicalProgress();
    EXPECT_GT(progress, 0);
    Close();
    const Ref<LevelData> picture = Open("toadstool");
    EXPECT_EQ(stars->LogicalProgress(), progress);
    Close();

    const Ref<RewardDef> star = FindResourceReward(RewardDefUtils::Unpack(picture->Def->Reward), ResourceType::Star);
    star->SetAmount(7);
    // The star becomes the whole reward, so there is no gold left for the bar to share out.
    picture->Def->Reward = star;
    Open("toadstool");
    EXPECT_FALSE(Gameplay()->Screen()->IsStarProgressVisibleProperty->GetValue());
    RewardList rewards{star};
    Gameplay()->ModifyBaseGameRewards(rewards);
    EXPECT_EQ(rewards[0]->Amount(), 7);
}

} // namespace
} // namespace TansyBrook
