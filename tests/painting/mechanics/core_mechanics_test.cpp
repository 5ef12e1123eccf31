/*
 * Checks the tuning of the painting mechanics as data, without a screen: which config applies,
 * what is saved, and how heat is shared out among segments. Configs are chosen anew on each
 * question, so switching a restriction or forcing an id changes the next answer. The last test
 * reads a rocket mask from text.
 */
#include "defs/config_deserializer.h"
#include "defs/painting/heat_progress_def.h"
#include "model/painting/core_backgrounds_data.h"
#include "model/painting/heat_progress_data.h"
#include "painting/mechanics/star_progress_def.h"
#include "painting/mechanics/target_rocket_def.h"
#include "support/model_test.h"

namespace TansyBrook {

namespace {

using CoreMechanicsTest = ModelTest;

// Starts closed and can be opened in the middle of a test.
struct SwitchedRestriction final : RestrictionDef {
    bool IsPasses() const override { return Passes; }

    bool Passes = false;
};

TEST_F(CoreMechanicsTest, TheFirstPassingConfigAppliesUnlessOneIsForced) {
    const auto mechanics = Resolve<CoreMechanicsData>();
    const Ref<CoreMechanicData> heat = mechanics->Mechanics().front();
    const auto restriction = New<SwitchedRestriction>();
    // With the first config closed, the choice falls to the next that passes; once it is opened,
    // the first wins again.
    heat->Def->Configs.front()->Restriction = {restriction};
    EXPECT_EQ(heat->GetConfigDef()->Id, "Normal");
    restriction->Passes = true;
    EXPECT_EQ(heat->GetConfigDef()->Id, "Easy");

    mechanics->ForceSetMechanicConfigId("HeatProgress", "Hard");
    EXPECT_EQ(heat->GetConfigDef()->Id, "Hard");
    // Ids are matched by exact case. An unknown one is accepted here and throws only when the
    // config is asked for.
    heat->ForceSetConfigId("hard");
    EXPECT_THROW(heat->GetConfigDef(), std::out_of_range);
}

TEST_F(CoreMechanicsTest, TheDifficultyAndTheBackgroundsAreSaved) {
    // Resolved on every call, since the restart replaces the data that an earlier reference would
    // point to.
    const auto heat = [] { return Resolve<CoreMechanicsData>()->Mechanics().front().As<HeatProgressMechanicData>(); };
    heat()->DifficultyIndex = 2;
    // A background that no longer exists stays in the acquired list, but the current one falls
    // back to "Easel".
    Resolve<CoreBackgroundsData>()->Restore({{"Retired"}, "Retired"});
    SaveAndRestart();
    EXPECT_EQ(heat()->DifficultyIndex, 2);
    const auto backgrounds = Resolve<CoreBackgroundsData>();
    EXPECT_THAT(backgrounds->AcquiredBackgrounds.Items(), testing::ElementsAre("Retired", "Easel"));
    EXPECT_EQ(backgrounds->GetCurrentBackground()->Id, "Easel");
}

TEST_F(CoreMechanicsTest, TheShippedTuningNeverFailsAnIdlePlayerAndAlwaysPays) {
    for (const auto& config : Resolve<CoreMechanicsData>()->Mechanics().front()->Def->Configs) {
        const auto tuning = config.As<HeatProgressConfigDef>();
        EXPECT_EQ(tuning->GetProgressPerSecPenalty(tuning->GetMaxProgress() / 2), 0) << config->Id;
    }
    for (const RewardModifierDataCollection& markers : Resolve<StarProgressConfig>()->ProgressRewards)
        EXPECT_EQ(markers.Items.at(0).PositionNormalized, 0) << markers.ImageSizeTag;
}

TEST_F(CoreMechanicsTest, AComplexHeatConfigAsksTheSegmentThatTheHeatFallsIn) {
    const auto meter = ConfigDeserializer::Deserialize<Ref<ComplexHeatProgressConfigDef>>(R"({"Configs": [
        {"$Type": "BasicHeatProgressConfigDef"},
        {"$Type": "BasicHeatProgressConfigDef", "MaxProgress": 40, "FaultPaintPenalty": 9, "CorrectPaintPenalty": -5}]})");
    // The first segment spans 60, so 59 still falls in it and 60 is the start of the second. A
    // heat of 100 is 100 - 60 = 40 within the second.
    EXPECT_EQ(meter->GetFaultPaintPenalty(59), 6);
    EXPECT_EQ(meter->GetFaultPaintPenalty(60), 9);
    EXPECT_EQ(meter->GetConfigAndProgress(100).Heat, 40);
    EXPECT_EQ(meter->GetAverageCorrectPaintPenalty(), -4);

    // A closed segment no longer takes its 60 off the heat, so 70 stays 70. The total still counts
    // both: 60 + 40.
    meter->Configs[0]->Restriction = {New<SwitchedRestriction>()};
    EXPECT_EQ(meter->GetConfigAndProgress(70).Heat, 70);
    EXPECT_EQ(meter->GetMaxProgress(), 40);
    EXPECT_EQ(meter->GetTotalProgress(), 100);
    // Only the closed segment is left, so no config can answer.
    meter->Configs.pop_back();
    EXPECT_THROW(meter->GetFaultPaintPenalty(0), std::logic_error);
}

TEST(TargetRocketMaskTest, ReadsRowsAndRefusesRaggedOrEmptyOnes) {
    const auto parsed = [](std::string text) {
        TargetRocketMask mask;
        mask.PaintMaskStr = std::move(text);
        mask.Init();
        return mask;
    };
    // The blank line is skipped. The second row is one cell short, and its missing cell (3, 1)
    // reads as not set. The offsets are half the size: 4 / 2 and 2 / 2.
    const TargetRocketMask mask = parsed(" 0110\n\n 111");
    EXPECT_EQ(mask.Size(), Vector2Int(4, 2));
    EXPECT_EQ(Vector2Int(mask.OffsetX(), mask.OffsetY()), Vector2Int(2, 1));
    EXPECT_TRUE(mask.At(1, 0) && mask.At(0, 1));
    EXPECT_FALSE(mask.At(0, 0) || mask.At(3, 1));
    EXPECT_THROW(parsed("1 11"), std::invalid_argument);
    EXPECT_THROW(parsed(" \n"), std::invalid_argument);
}

} // namespace

} // namespace TansyBrook
