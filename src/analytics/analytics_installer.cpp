#include "analytics/analytics_installer.h"

#include "analytics/funnels/funnel_collection.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/multiple_analytics_service.h"
#include "runtime/container.h"

namespace TansyBrook {

void InstallAnalytics(Container& container) {
    container.Bind<MultipleAnalyticsService>().As<IAnalyticsService, ISentEventsCountProvider>();
    container.BindFactory<FunnelCollection>([](Container&) { return FunnelCollection::Load(); });
    container.Bind<FunnelAnalyticsService>().As<IFunnelAnalyticsService>();
}

} // namespace TansyBrook
