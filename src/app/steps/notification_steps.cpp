/*
 * Turns the state of the player, the offers, the subscription and the loot boxes into
 * notifications to be scheduled. Each provider reads its model when it is asked to collect, and
 * appends entries with a moment, localized texts, a channel and a priority to the list it is
 * given. Moments reckoned on the game clock go through ToDeviceTime, while the retention one is
 * counted forward from the device's own clock. The offer and subscription providers add nothing
 * once their moment has passed.
 */
#include "app/steps/notification_steps.h"

#include <cmath>

#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "defs/liveops/subscription_def.h"
#include "liveops/events/events_controller.h"
#include "model/liveops/offer_event_data.h"
#include "model/liveops/subscription_data.h"
#include "model/loot_boxes/loot_boxes_data.h"
#include "model/player/player_data.h"
#include "runtime/text/format.h"
#include "services/localization/localization_service.h"
#include "services/notifications/notification_channels.h"

namespace TansyBrook {

using enum NotificationData::LimitStatus;

// Keeps the keys rather than the texts, since the lookup is made anew at each collection.
RetentionNotificationsTask::RetentionNotificationsTask(TimeSpan dateOffset, std::string localizationKeyTitle,
                                                       std::string localizationKeyText)
    : _dateOffset(dateOffset), _titleKey(std::move(localizationKeyTitle)), _textKey(std::move(localizationKeyText)) {}

// The key comes from the offset alone, so two tasks with the same offset share it, whatever their
// texts.
std::string RetentionNotificationsTask::NotificationIdPrefsKey() const {
    const double hours = _dateOffset.TotalHours();
    // A whole number of hours is formatted as an integer: 24 hours give Notification/Retention_24,
    // while 90 minutes fall through to the line below with 1.5.
    if (hours == std::floor(hours))
        return Format("Notification/Retention_{0}", static_cast<int64_t>(hours));
    return Format("Notification/Retention_{0}", hours);
}

void RetentionNotificationsTask::CollectNotificationData(std::vector<NotificationData>& list) {
    // Taking off the seconds already gone keeps the moment fixed however often the list is
    // collected. With an offset of 86400 seconds and a first launch 3600 seconds ago, it lies
    // 82800 seconds from now.
    const int sinceFirstLaunch = _time->GetUtcTime() - _player->FirstLaunchUtcTime;
    list.push_back({
        .NotificationIdPrefsKey = NotificationIdPrefsKey(),
        .Limit = Limitless,
        .Priority = 100,
        .Time = DateTimeUtility::DeviceLocalNow().AddSeconds(_dateOffset.TotalSeconds() - sinceFirstLaunch),
        .Title = _localization->Localize(_titleKey),
        .Text = _localization->Localize(_textKey),
        .ChannelId = NotificationChannelIds::Retention,
        .Data = "retention",
        .WaitForNotificationAllowed = false,
    });
}

CalendarEventsNotificationControllerTask::CalendarEventsNotificationControllerTask(TimeSpan offerLeftTimeSpan,
                                                                                   std::string titleKey,
                                                                                   std::string textKey)
    : _offerLeftTimeSpan(offerLeftTimeSpan), _titleKey(std::move(titleKey)), _textKey(std::move(textKey)) {}

void CalendarEventsNotificationControllerTask::CollectNotificationData(std::vector<NotificationData>& list) {
    const int now = _time->GetUtcTime();
    const auto left = static_cast<int64_t>(_offerLeftTimeSpan.TotalSeconds());
    for (const Ref<OfferEventData>& offer : _events->GetEvents<OfferEventData>()) {
        // With a lead of 7200 seconds, an offer that ends in 7200 seconds or fewer is passed over,
        // as its moment is now or gone. One that ends in 10000 seconds is announced 2800 seconds
        // from now.
        if (offer->EndTime() - now <= left)
            continue;
        list.push_back({
            .NotificationIdPrefsKey = NotificationIdPrefsKey(),
            .Priority = 90,
            .Time = ToDeviceTime(static_cast<int>(offer->EndTime() - left)),
            .Title = _localization->Localize(_titleKey),
            .Text = _localization->Localize(_textKey),
            .ChannelId = NotificationChannelIds::Events,
        });
    }
}

void CalendarEventsHalfDateNotificationControllerTask::CollectNotificationData(std::vector<NotificationData>& list) {
    const int now = _time->GetUtcTime();
    for (const Ref<OfferEventData>& offer : _events->GetEvents<OfferEventData>()) {
        // Cut to whole seconds, so a window shorter than one second counts as 0 too. Entries
        // pushed for earlier offers stay in the list when the loop ends on it.
        const auto duration = static_cast<int64_t>(offer->GetDuration().TotalSeconds());
        // An offer without a date window ends the look, as the offers after it were never meant to be reached.
        if (duration == 0)
            return;
        // Counted back from the end, with the odd second dropped by the division: a window of 5
        // seconds that ends at 105 gives 103.
        const int64_t half = offer->EndTime() - duration / 2;
        // At least one second must remain, so a half that falls on the present second is skipped
        // as well.
        if (half - now < 1)
            continue;
        list.push_back({
            .NotificationIdPrefsKey = NotificationIdPrefsKey(),
            .Priority = 90,
            .Time = ToDeviceTime(static_cast<int>(half)),
            .Title = _localization->Localize("push.calendarofferhalf.title"),
            .Text = _localization->Localize("push.calendarofferhalf.description"),
            .ChannelId = NotificationChannelIds::Events,
        });
    }
}

void SubscriptionPictureNotificationTask::CollectNotificationData(std::vector<NotificationData>& list) {
    // The variant is tested here because the period is read through it below.
    if (!_subscription->HasSubscription() || !_subscription->Variant)
        return;
    const int period = _subscription->Variant->PeriodicReward->Period;
    // After a full period the gift is already waiting, and there is nothing left to announce. With
    // a period of 86400 seconds and the last reward 80000 seconds ago, the notification is set for
    // 6400 seconds from now.
    if (_time->GetUtcTime() - _subscription->LastPeriodicRewardTime >= period)
        return;
    list.push_back({
        .NotificationIdPrefsKey = NotificationIdPrefsKey(),
        .Priority = 70,
        .Time = ToDeviceTime(_subscription->LastPeriodicRewardTime + period),
        .Title = _localization->LocalizeRandomVariant("push.vipalbum.title"),
        .Text = _localization->LocalizeRandomVariant("push.vipalbum.description"),
        .ChannelId = NotificationChannelIds::Events,
    });
}

void LootBoxNotificationTask::CollectNotificationData(std::vector<NotificationData>& list) {
    // One entry for each box, timed by that box's own next opening; without boxes nothing is
    // added.
    for (const Ref<LootBoxData>& box : _lootBoxes->LootBoxes) {
        list.push_back({
            .NotificationIdPrefsKey = NotificationIdPrefsKey(),
            .Priority = 50,
            .Time = ToDeviceTime(box->NextOpenTime()),
            .Title = _localization->LocalizeRandomVariant("push.freelootbox.title"),
            .Text = _localization->LocalizeRandomVariant("push.freelootbox.text"),
            .ChannelId = NotificationChannelIds::Gifts,
            .Data = "free_pic",
        });
    }
}

} // namespace TansyBrook
