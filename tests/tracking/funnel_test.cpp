/*
 * Checks which funnel steps are sent for a reported key, and how the progress of a funnel outlives
 * a restart. The tests send keys through the funnel service and read back the events it passed on;
 * reading also takes them away, so a later check sees new ones alone.
 */
#include <gmock/gmock.h>

#include "analytics/funnels/funnel_collection.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "model/player/player_analytics_data.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {
namespace {

using Steps = std::vector<std::string>;

class FunnelTest : public ModelTest {
protected:
    static Steps Report(FunnelEventKey key) {
        Resolve<IFunnelAnalyticsService>()->Send(key);
        return TakeSentValues("Funnel", "step_id");
    }
};

TEST_F(FunnelTest, EachModeChoosesItsSteps) {
    // The four lists answer the reports 3000, 2000, 4000 and 3000 in turn. For 3000, Default also
    // sends the missed step a but leaves out b, which is flagged; SendAnyOnce alone still sends b
    // when it comes late.
    const std::pair<FunnelMode, std::vector<Steps>> cases[] = {
        {FunnelMode::Default, {{"a", "c"}, {}, {"d"}, {}}},
        {FunnelMode::SendSubsequentOnly, {{"c"}, {}, {"d"}, {}}},
        {FunnelMode::SendAnyOnce, {{"c"}, {"b"}, {"d"}, {}}},
    };
    for (const auto& [mode, expected] : cases) {
        Restart();
        // Progress outlasts Restart(), so each mode gets a funnel id of its own and starts from
        // nothing.
        const std::string id = EnumName(mode);
        const Funnel funnel{id, mode, {{"a", 1000}, {"b", 2000, true}, {"c", 3000}, {"d", 4000, true}}};
        RootContainer().BindInstance(New<FunnelCollection>(std::vector{funnel}));
        std::vector<Steps> sent;
        for (const int index : {3000, 2000, 4000, 3000})
            sent.push_back(Report({id, index}));
        EXPECT_EQ(sent, expected) << id;
    }
}

TEST_F(FunnelTest, OnlyTheReportedStepCarriesTheContext) {
    using namespace FunnelShortcuts;
    // Reporting step 2000 first makes the service fill in step 1000, which goes out with an empty
    // context.
    Resolve<IFunnelAnalyticsService>()->SendOnboarding(Onboarding::LaunchscreenLoadingStart, {}, {}, "splash",
                                                       {{"slow", true}});
    EXPECT_EQ(
        TakeSentEvents(),
        (Steps{"Funnel funnel_id=onboarding index=1000 step_id=install context=",
               "Funnel funnel_id=onboarding index=2000 step_id=launchscreen_loading_start context=splash slow=True"}));
}

TEST_F(FunnelTest, TheFurtherOfTheDeviceAndTheSaveIsRemembered) {
    using namespace FunnelShortcuts::Onboarding;
    Report(LaunchscreenLoadingStart);
    Restart();
    EXPECT_EQ(Report(LaunchscreenLoadingEnd), Steps{"launchscreen_loading_end"});

    // The save is now further than the device, so the steps between the two are taken as sent and
    // only the new one goes out.
    Resolve<PlayerAnalyticsData>()->FunnelProgress.Set("onboarding", WorldLoadingStart.Index);
    EXPECT_EQ(Report(WorldLoadingEnd), Steps{"world_loading_end"});
}

TEST_F(FunnelTest, BadKeysAreLoggedAndLeaveNoTrace) {
    const std::pair<FunnelEventKey, const char*> cases[] = {
        {{" ", 1000}, "funnelId cannot be null or whitespace"},
        {{"nope", 1000}, "Funnel 'nope' not found."},
        {{"rateUs", 1500}, "Event '1500' was not found in the funnel 'rateUs'."},
    };
    for (const auto& [key, error] : cases) {
        EXPECT_EQ(Report(key), Steps{});
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    }
    EXPECT_TRUE(Resolve<PlayerAnalyticsData>()->FunnelProgress.Empty());

    // Built for the error its constructor logs: 2000 follows 3000, and the message names the index
    // that breaks the rising order.
    New<FunnelCollection>(std::vector<Funnel>{{"f", {}, {{"a", 1000}, {"b", 3000}, {"c", 2000}}}});
    EXPECT_EQ(TakeErrors(), Steps{"Wrong funnel events order in f (2000)"});
}

} // namespace
} // namespace TansyBrook
