/*
 * Checks the cheats that alter the stored history of rate requests, and the one that opens the
 * rate window. Every cheat works on the one resolved RateUsData, which the tests read back after
 * each step.
 */
#include "features/rate_us/rate_us_cheats.h"
#include "model/rate_us/rate_us_data.h"
#include "support/windows_test.h"

namespace TansyBrook {
namespace {

class RateUsCheats : public WindowsTest {};

TEST_F(RateUsCheats, TheDaysGoBackFromTheLastRequestAndANeverAskedPlayerStaysSo) {
    const Ref<RateUsData> data = Resolve<RateUsData>();
    const Ref<Simulate7DayPassedRateUsCheat> week = RootContainer().Create<Simulate7DayPassedRateUsCheat>();
    EXPECT_EQ(week->Name(), "RateUs: Simulate 7 days passed");
    // No request has been made yet, so the time must stay at its default value rather than move
    // seven days before it.
    week->Execute();
    EXPECT_EQ(data->LastRequestTime, DateTime());

    const DateTime asked = DateTime::FromUnixSeconds(1'700'000'000);
    data->HandleWindowRequested(asked, std::nullopt);
    RootContainer().Create<Simulate1DayPassedRateUsCheat>()->Execute();
    week->Execute();
    // The shifts add up: one day from the first cheat and seven from the second make eight days
    // before the recorded request.
    EXPECT_EQ(data->LastRequestTime, asked.AddDays(-8));

    RootContainer().Create<MarkLastVersionAsChangedRateUsCheat>()->Execute();
    EXPECT_EQ(data->LastRequestAppVersion, "changed from cheats");
    RootContainer().Create<ResetRateUsCheat>()->Execute();
    EXPECT_EQ(data->RequestsCount, 0);
    EXPECT_EQ(data->LastRequestTime, DateTime());
    EXPECT_FALSE(data->LastRequestAppVersion);
}

TEST_F(RateUsCheats, ShowingTheWindowCountsARequest) {
    const Ref<RateUsData> data = Resolve<RateUsData>();
    RootContainer().Create<ShowRateUsWindowCheat>()->Execute();
    RunSeconds(0.5);
    EXPECT_EQ(data->RequestsCount, 1);
}

} // namespace
} // namespace TansyBrook
