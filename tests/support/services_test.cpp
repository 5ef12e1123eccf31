#include "support/services_test.h"

#include "analytics/mock_analytics_service.h"

namespace TansyBrook {

void ServicesTest::InstallServices() {
    InstallGame(RootContainer());
    // Tests leave out much that a real event must have, such as the reason for a gain.
    const auto analytics = New<MockAnalyticsService>();
    analytics->ValidatesEvents = false;
    RootContainer().BindInstance(analytics).As<IAnalyticsService>();
}

} // namespace TansyBrook
