#include "analytics/backends/analytics_backends.h"
#include "core/events/application_events.h"
#include "runtime/data/files.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using SocialAnalytics = ServicesTest;

// Switched off, as the testers' marketing mode keeps it, the social network hears nothing of the game coming back to
// the foreground; switched on again, it does.
TEST_F(SocialAnalytics, AReturnToTheForegroundIsToldOnlyWhileSwitchedOn) {
    const auto activations = [&] {
        const std::string journal = TryReadFile(Options.DataFolder / "Analytics/social.jsonl").value_or("");
        size_t count = 0;
        for (size_t at = journal.find("\"ActivateApp\""); at != journal.npos;
             at = journal.find("\"ActivateApp\"", at + 1))
            ++count;
        return count;
    };
    const Ref<SocialAnalyticsProvider> provider = RootContainer().Create<SocialAnalyticsProvider>(false);
    provider->Initialize();
    ASSERT_EQ(activations(), 1u);
    const Ref<IApplicationEventProvider> application = Resolve<IApplicationEventProvider>();

    provider->SetActive(false);
    application->ApplicationPaused.Raise(true);
    application->ApplicationPaused.Raise(false);
    EXPECT_EQ(activations(), 1u);

    provider->SetActive(true);
    application->ApplicationPaused.Raise(true);
    application->ApplicationPaused.Raise(false);
    EXPECT_EQ(activations(), 2u);
    provider->Dispose();
}

} // namespace
} // namespace TansyBrook
