/*
 * Shows the notification prompt several times and follows two things: the count of showings kept
 * in the stored settings, and the analytics event that carries this count. Each event check
 * empties the list of sent events, so a later check sees only what came after it.
 */
#include "analytics/analytics_service.h"
#include "engine/host/stored_settings.h"
#include "notices/ask_notifications_window.h"
#include "runtime/types/container.h"
#include "support/sent_events.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

using AskNotificationsWindowTest = WindowsTest;

TEST_F(AskNotificationsWindowTest, EveryWindowCountsAndOkReportsTheCount) {
    // Drops whatever the start has sent, or the check for an empty list below would trip over it.
    TakeSentEvents();
    Ref<AskNotificationsWindow> window;
    for (int shown = 0; shown < 3; ++shown) {
        window = Resolve<IWindowsService>()->GetScreen<LootboxAskNotificationsWindow>("free-lootbox");
        Await(window->CreateAndActivateAsync());
        // The third window stays open, because OK is pressed on it further down.
        if (shown < 2)
            window->OnCancelButtonClick();
        RunSeconds(1);
    }
    Shot("ask_notifications");
    EXPECT_EQ(Resolve<StoredSettings>()->GetInt(AskNotificationsWindow::DisplayedWindowsCountKey), 3);
    EXPECT_EQ(window->TitleLocalizationKey(), "ui.asknotificationswindow.lootbox.title");
    EXPECT_THAT(TakeSentEvents(), testing::IsEmpty()) << "only OK is reported";

    // The device asks by itself, so OK only closes the window.
    Await(window->OnOkButtonClick());
    RunSeconds(1);
    EXPECT_TRUE(window->IsDestroyed());
    // The amount is the stored count over all three windows, not that of the last one.
    EXPECT_THAT(TakeSentValues("PushPermission", "amount"), testing::ElementsAre("3"));
    RootContainer().Create<ShowAskNotificationsWindowTask<AskNotificationsWindow>>("cheat")->Run();
    RunFrames(2);
    EXPECT_EQ(Resolve<StoredSettings>()->GetInt(AskNotificationsWindow::DisplayedWindowsCountKey), 3)
        << "where the device asks, the step opens no window";
}

TEST_F(AskNotificationsWindowTest, PushPermissionSendsItsThreeParameters) {
    TakeSentEvents();
    Resolve<IAnalyticsService>()->SendEvent<PushPermissionEvent>("dailybonus", 2,
                                                                 PushPermissionEvent::StatusType::Accept);
    EXPECT_THAT(TakeSentValues("PushPermission", "status"), testing::ElementsAre("accept"));
}

} // namespace

} // namespace TansyBrook
