/*
 * Binds the tracking classes to the interfaces that the rest of the game asks for, and creates the
 * two listeners eagerly.
 */
#include "tracking/tracking_installer.h"

#include "runtime/types/container.h"
#include "tracking/analytics_tracker.h"
#include "tracking/base_parameters.h"
#include "tracking/day_targets.h"
#include "tracking/funnel_service.h"
#include "tracking/resource_tracker.h"

namespace TansyBrook {

void InstallTracking(Container& container) {
    container.Bind<BasicAnalyticsBaseParametersProvider>().As<IAnalyticsBaseParametersProvider>();
    container.Bind<FunnelAnalyticsService>().As<IFunnelAnalyticsService>();

    container.Bind<AnalyticsTracker>().Eager();
    // It works through subscriptions made in its Setup, so it must exist before the first change
    // it should report.
    container.Bind<ResourceChangeAnalyticsController>().Eager();
    container.Bind<DayTargetsService>().As<IDayTargetsService>();
}

} // namespace TansyBrook
