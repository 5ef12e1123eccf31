/*
 * Fills the menu with commands that open the window asking for notifications, send single test
 * notifications, and run the scheduler. A test notification settles its texts in its constructor,
 * while the menu is being filled, so running it only works out the delivery time and passes the
 * stored values to the push service. The window is opened by a coroutine that logs its own
 * failures.
 */
#include "cheats/commands/notification_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "notices/ask_notifications_window.h"
#include "services/localization/localization_service.h"
#include "services/notifications/local_push_service.h"
#include "services/notifications/notification_scheduler.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddNotificationCheats(CheatList& list) {
    list.Add<ShowAskNotificationsWindowCheat>(CheatSlot::AskNotifications);
    // Needed only while the commands are constructed: they keep the finished texts, not the
    // service.
    const Ref<ILocalizationService> localization = list.Maker()->Resolve<ILocalizationService>();
    using Input = ScheduleNotificationCheat::InputData;
    // Delays are in seconds. The entries without keys keep the default test title and text
    // declared in the class.
    for (const Input& input : {
             Input("Gifts", 15, "push.freelootbox.title", "push.freelootbox.text"),
             Input("Events", 15, "push.dailybonus.title", "push.dailybonus.text"),
             Input("Leagues", 15, "push.leagues.end.title", "push.leagues.end.text"),
             Input("Leagues", 15, "push.leagues.final.title", "push.leagues.final.text"),
             Input("Gifts", 60),
             Input("Gifts", 90),
             Input("Gifts", 3600),
         })
        list.Add<ScheduleNotificationCheat>(CheatSlot::ScheduleNotification, input, localization);
    list.Add<ScheduleCheat>(CheatSlot::Schedule);
}

void ShowAskNotificationsWindowCheat::Execute() {
    Show();
}

Task<> ShowAskNotificationsWindowCheat::Show() {
    // Held in the coroutine, this reference keeps the command alive across the await even if the
    // menu lets go of it.
    const Ref<ShowAskNotificationsWindowCheat> self = this;
    try {
        co_await _windows
            ->GetScreen<AskNotificationsWindow>(std::string("This window was opened from cheats"), std::string("cheat"))
            ->CreateAndActivateAsync();
        // Reached only when the window came up; after an exception the menu stays open.
        CheatMenu::Close();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The title and the text are settled separately: a missing or empty key leaves that member's
// default in place. The variant is chosen once here, so repeated taps of one command send the same
// words.
ScheduleNotificationCheat::ScheduleNotificationCheat(const InputData& input,
                                                     const Ref<ILocalizationService>& localization)
    : ChannelId(input.ChannelId), SecondsDelay(input.SecondsDelay) {
    if (input.TitleKey && !input.TitleKey->empty())
        Title = localization->LocalizeRandomVariant(*input.TitleKey, false);
    if (input.TextKey && !input.TextKey->empty())
        Text = localization->LocalizeRandomVariant(*input.TextKey, false);
}

std::string ScheduleNotificationCheat::Name() const {
    return fmt::format("Schedule notification [{}] (+{})", ChannelId,
                       TimeSpan::FromSeconds(SecondsDelay).ToString("g"));
}

void ScheduleNotificationCheat::Execute() {
    // The delay counts from the tap, not from the making of the menu: 90 seconds tapped at
    // 10:00:00 on the device's local clock asks for 10:01:30.
    _push->ScheduleNotification(Title, Text, ChannelId, DateTimeUtility::DeviceLocalNow().AddSeconds(SecondsDelay),
                                std::nullopt);
    CheatMenu::Close();
}

void ScheduleCheat::Execute() {
    // Unlike the other commands here, this one leaves the menu open.
    _scheduler->Schedule();
}

} // namespace TansyBrook
