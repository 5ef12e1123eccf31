/*
 * Binds the analytics SDKs and services in the container and composes the service that features
 * report to. The composition is a factory, so the settings are read when the container calls it,
 * not while the bindings are made. Those settings decide between one mock and the three real back
 * ends.
 */
#include "analytics/analytics_installer.h"

#include "analytics/backends/analytics_backends.h"
#include "analytics/backends/crash_reports.h"
#include "analytics/backends/push_messaging.h"
#include "analytics/funnels/funnel_collection.h"
#include "analytics/mock_analytics_service.h"
#include "analytics/multiple_analytics_service.h"
#include "runtime/types/container.h"
#include "standins/attribution/attribution_sdk.h"
#include "standins/backend/installations.h"
#include "standins/backend/push_sdk.h"
#include "standins/backend/reporting_sdks.h"
#include "standins/social/app_events_sdk.h"

namespace TansyBrook {
namespace {

Ref<MultipleAnalyticsService> CreateService(Container& container) {
    // Nothing else asks for it, and it belongs with the other users of the back end.
    container.Resolve<PushMessaging>();

    const AnalyticsSettings settings = AnalyticsSettings::Read();
    const auto service = container.Create<MultipleAnalyticsService>();
    // Mock and real back ends exclude each other: in mock mode none of the three real services is
    // created here.
    if (settings.Mock) {
        service->AddService(container.Create<MockAnalyticsService>(settings.Log));
    } else {
        service->AddService(container.Create<SocialAnalyticsProvider>(settings.Log));
        service->AddService(container.Create<AttributionAnalyticsService>(settings));
        service->AddService(container.Create<ProductAnalyticsService>(settings.Log));
    }
    return service;
}

} // namespace

void InstallAnalytics(Container& container) {
    container.Bind<AppEventsSdk>();
    container.Bind<AttributionSdk>();
    container.Bind<ProductAnalyticsSdk>();
    container.Bind<CrashReportsSdk>();
    container.Bind<PushSdk>();
    container.Bind<Installations>();
    container.Bind<CrashReports>();
    container.Bind<PushMessaging>();

    // One binding answers for both interfaces, so event senders and readers of the sent count use
    // the same registration.
    container.BindFactory<MultipleAnalyticsService>(&CreateService).As<IAnalyticsService, ISentEventsCountProvider>();
    container.BindFactory<FunnelCollection>([](Container&) { return FunnelCollection::Load(); });
}

} // namespace TansyBrook
