/*
 * Checks a heat meter whose status, main bar and trailing bar react differently to the same value.
 * A sudden rise makes the main bar lag, and a fall leaves a trail behind it. Time is run by hand
 * against one-second delays and durations.
 */
#include "painting/screen/heat_progress_component.h"

#include "defs/painting/heat_progress_def.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

class HeatMeterWidgetTest : public GameTest {
protected:
    static Ref<HeatProgressComponent> NewMeter() {
        const auto def = New<HeatProgressCoreMechanicDef>();
        def->Statuses = {{0, 0.3f}, {0.3f, 0.7f}, {0.7f, 1}};
        def->ErrorAnimThreshold = 0.125f;
        def->SmoothDelay = def->SmoothDuration = def->CoolOffDelay = def->CoolOffDuration = 1;
        return New<HeatProgressComponent>(def);
    }
};

TEST_F(HeatMeterWidgetTest, TheStatusMovesABandAtATimeWithinItsBands) {
    const auto meter = NewMeter();
    for (const int status : {1, 2, 2}) {
        // One call moves the status by one band at most, so 1.5 needs two calls to reach band 2.
        meter->AnimateValue(1.5f);
        EXPECT_EQ(meter->Status(), status);
    }
    meter->SetValue(0.5f);
    EXPECT_EQ(meter->Status(), 1);
    meter->SetValue(-1);
    EXPECT_EQ(meter->Status(), 2);
}

TEST_F(HeatMeterWidgetTest, TheBarCatchesUpWithASuddenRiseUnlessFrozen) {
    const auto meter = NewMeter();
    // A rise equal to the threshold is not sudden: the bar follows at once, or the freeze would
    // hold it at 0.
    meter->AnimateValue(0.125f);
    meter->SetFreezeError(true);
    meter->AnimateValue(0.625f);
    RunSeconds(3);
    EXPECT_EQ(meter->SmoothValue(), 0.125f);
    EXPECT_TRUE(meter->ErrorVisibleProperty->GetValue());

    meter->SetFreezeError(false);
    RunSeconds(0.5);
    // Halfway through the second, the bar is midway from 0.125 to 0.625.
    EXPECT_NEAR(meter->SmoothValue(), 0.375f, 0.03f);
    RunSeconds(0.6);
    EXPECT_FALSE(meter->ErrorVisibleProperty->GetValue());
    meter->AnimateValue(0.7f);
    EXPECT_EQ(meter->SmoothValue(), 0.7f);
}

TEST_F(HeatMeterWidgetTest, FallsLeaveOneTrailAndARetryDrainsTheBar) {
    const auto meter = NewMeter();
    meter->SetValue(0.8f);
    meter->AnimateValue(0.6f);
    RunSeconds(0.5);
    meter->AnimateValue(0.4f);
    EXPECT_EQ(meter->SmoothValue(), 0.4f);
    EXPECT_EQ(meter->DarknedValueProperty->GetValue(), 0.8f);
    RunSeconds(2.2);
    EXPECT_EQ(meter->DarknedValueProperty->GetValue(), 0.4f);
    EXPECT_FALSE(meter->DarknedVisibleProperty->GetValue());

    meter->CoolOffOnRetry();
    RunSeconds(1.25);
    EXPECT_EQ(meter->Status(), 0);
    // The bar starts from full, waits one second and drains for a quarter: 1 - 0.25 = 0.75.
    EXPECT_NEAR(meter->SmoothValue(), 0.75f, 0.05f);
}

} // namespace
} // namespace TansyBrook
