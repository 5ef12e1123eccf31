/*
 * Fills the announcement of a happy hours run and leads from it to the pictures. Setup reads the
 * end time once from the controller's current run, without subscribing to changes of it. Setup and
 * the play button each report an onboarding step, and the button then opens the feed and removes
 * this window.
 */
#include "features/happy_hours/happy_hours_window.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "library/levels_feed_window.h"
#include "model/happy_hours/happy_hours_data.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(HappyHoursWindow, Window) {
    PROPERTY(EndTimeProperty);
    COMPUTED("Multiplier", HappyHoursInstanceData::Multiplier);
    COMMAND(OnButtonClick);
    COMMAND(OnCloseButtonClick);
}

HappyHoursWindow::HappyHoursWindow() : Window("UI/HappyHours/HappyHoursWindow") {}

void HappyHoursWindow::Setup() {
    Window::Setup();
    const Ref<HappyHoursInstanceData> current = _controller->GetCurrent();
    EndTimeProperty->SetValue(current ? DateTimeUtility::ToUtcTime(DateTimeUtility::ToUnixTime(current->EndTime)) : 0);
    using namespace FunnelShortcuts;
    _funnels->SendOnboarding(Onboarding::HappyHoursView, OnboardingTimer::HappyHoursView_2,
                             FtueNewMeta::HappyHoursView_3);
}

Task<> HappyHoursWindow::OnButtonClick() {
    try {
        using namespace FunnelShortcuts;
        // Sent before the feed is created, so a press is reported even when the opening fails.
        _funnels->SendOnboarding(Onboarding::HappyHoursPlay, OnboardingTimer::HappyHoursPlay_2,
                                 FtueNewMeta::HappyHoursPlay_3);
        const Ref<LevelsFeedWindow> feed = _windows->GetScreen<LevelsFeedWindow>();
        // Creation is awaited apart from activation: if it throws, neither Activate nor Destroy is
        // reached and this window stays open.
        co_await feed->CreateAsync();
        feed->Activate();
        co_await WhileVisible();
        Destroy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
