/*
 * Checks how energy is generated over time, across restarts, pauses and clock changes. The fixture
 * writes small definitions (2 energy every 300 seconds, 3 at the start, room for 10), restarts the
 * model on them and switches the generators on. The tests then move the clock and read the energy
 * and the seconds left to the next gain. A test that restarts the model must call SwitchOn again,
 * since nothing is generated until then.
 */
#include "model/generators/generator_controller.h"
#include "model/model_tasks.h"
#include "model/resources/resources_data.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

class GeneratorsTest : public ModelTest {
protected:
    GeneratorsTest() {
        WriteContent("Defs/Generator.json", R"({"Period": 300, "Amount": 2, "MaxPauseDuration": 60})");
        WriteContent("Defs/Resources.json", R"({"Resources": [{"Type": "Energy", "StartAmount": 3, "Capacity": 10}]})");
        Restart();
        SwitchOn();
    }

    void SwitchOn() {
        New<InitGeneratorTask>()->Run();
        New<InitGameplayEnergyGeneratorTask>()->Run();
        RunFrames();
    }
    static int Energy() { return Resolve<ResourcesData>()->Energy()->Amount(); }
    static int SecondsToNext() { return Resolve<GeneratorData>()->NextGenTime() - Now(); }
};

TEST_F(GeneratorsTest, CatchesUpAcrossARestartAndKeepsTheUnfinishedPeriod) {
    // 700 seconds hold two periods and 100 seconds more: 3 + 2 * 2 = 7, with 300 - 100 = 200 left.
    // The 3 still missing to 10 then need two gains, so 200 + 300 = 500.
    SaveAndRestart(700);
    RunFrames();
    EXPECT_EQ(Energy(), 3);
    SwitchOn();
    EXPECT_EQ(Energy(), 7);
    EXPECT_EQ(SecondsToNext(), 200);
    EXPECT_EQ(Resolve<GeneratorController>()->CalculateTimeTo(10), 500);
}

TEST_F(GeneratorsTest, AFullResourceHoldsThePeriodAndKeepsTheExcess) {
    // Four periods give 8, but only 7 fit, so 1 is kept as excess. While the energy is full the
    // period does not run down, and after spending 5 the excess makes it 5 + 1 = 6.
    SkipSeconds(1300);
    EXPECT_EQ(Energy(), 10);
    SkipSeconds(100);
    EXPECT_EQ(SecondsToNext(), 300);
    Resolve<ResourcesData>()->Energy()->Spend(5, {});
    Resolve<GeneratorController>()->ApplyOverGenerated();
    EXPECT_EQ(Energy(), 6);
}

TEST_F(GeneratorsTest, APauseCountsForNothingUpToItsMaximum) {
    Resolve<GeneratorController>()->Pause();
    SaveAndRestart(30);
    SwitchOn();
    EXPECT_EQ(SecondsToNext(), 300);

    // Of the 100 seconds skipped below, the first 60 are covered by the pause and 40 count: 300 -
    // 40 = 260.
    Resolve<GeneratorController>()->Pause();
    SkipSeconds(60);
    EXPECT_TRUE(Resolve<GeneratorController>()->IsPaused());
    SkipSeconds(40);
    EXPECT_FALSE(Resolve<GeneratorController>()->IsPaused());
    EXPECT_EQ(SecondsToNext(), 260);
}

TEST_F(GeneratorsTest, AClockSetBackByAPeriodStartsItAgain) {
    // A small step back only lengthens the wait, 300 + 100 = 400. A step of 1000 would make it
    // 1300, so the period starts afresh.
    Resolve<ITimeProvider>()->SetTimeShift(-100);
    RunFrames();
    EXPECT_EQ(SecondsToNext(), 400);
    Resolve<ITimeProvider>()->SetTimeShift(-1000);
    RunFrames();
    EXPECT_EQ(SecondsToNext(), 300);
    EXPECT_EQ(Energy(), 3);
}

TEST_F(GeneratorsTest, NothingMovesBeforeTheClockIsSynchronised) {
    const GeneratorSave save = Resolve<GeneratorData>()->Save();
    // The qualified name picks the base fixture's restart, so the save is taken and restored by
    // hand around it.
    ServicesTest::Restart();
    Resolve<GeneratorData>()->Restore(save);
    SwitchOn();
    EXPECT_EQ(Resolve<GeneratorData>()->LastGenTime(), save.LastGenTime);
}

TEST_F(GeneratorsTest, InfiniteSpansAddUpOutlastARestartAndCanBeReset) {
    const auto isInfinite = [] { return Resolve<ResourcesData>()->GameplayEnergy()->IsInfinite(); };
    const auto extend = [] {
        Resolve<GameplayEnergyGeneratorController>()->AppendInfiniteEnergyDuration(3600, "Gift");
    };
    extend();
    SkipSeconds(1000);
    // The second span is added to the end of the first: 2 * 3600 = 7200. The restart lands on 1000
    // + 6200 = 7200, and that last second still counts as infinite.
    extend();
    SaveAndRestart(6200);
    SwitchOn();
    EXPECT_TRUE(isInfinite());
    SkipSeconds(1);
    EXPECT_FALSE(isInfinite());

    extend();
    RunFrames();
    EXPECT_TRUE(isInfinite());
    Resolve<GameplayEnergyGeneratorController>()->ResetInfiniteEnergy();
    RunFrames();
    EXPECT_FALSE(isInfinite());
    EXPECT_EQ(Resolve<GameplayEnergyGeneratorData>()->InfiniteEnergyEndTime(), GeneratorData::NotSet);
}

} // namespace
} // namespace TansyBrook
