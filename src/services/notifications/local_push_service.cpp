/*
 * Turns the game's notifications into entries of the device's notification center and shows a
 * toast for those it reports as delivered. Scheduling and cancelling first make sure that the
 * channels are registered, with names in the current language. The id given out is the center's
 * number as text, which cancelling parses back. Tick drives the center with the device's local
 * time, the same clock that notifications are scheduled in.
 */
#include "services/notifications/local_push_service.h"

#include <charconv>
#include <stdexcept>

#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "engine/game.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "services/localization/localization_service.h"
#include "services/notifications/notification_channels.h"
#include "services/toasts/native_toasts.h"
#include "standins/notifications/notification_center.h"

namespace TansyBrook {

namespace {

void Trace(std::string_view message) {
    Log::Trace("[Notification] " + std::string(message));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

} // namespace

void AndroidLocalPushService::Setup() {
    _center->Delivered.Subscribe(this, &AndroidLocalPushService::OnDelivered);
}

void AndroidLocalPushService::Initialize(Callback<void()> onComplete) {
    for (const NotificationChannelData& channel : _channels->Data) {
        // Caught for each channel, so that one that fails is logged and the rest still register;
        // onComplete is called either way.
        try {
            _center->RegisterChannel({
                .Id = channel.Id,
                .Name = _localization->Localize(channel.NameLocalizationKey),
                .Description = _localization->Localize(channel.DescriptionLocalizationKey),
                .Importance = ChannelImportanceExtensions::ToAndroidChannelImportance(channel.Importance),
            });
            Trace("Channel " + channel.Id + " was registered.");
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    Trace("Initialized.");
    if (onComplete)
        onComplete();
}

void AndroidLocalPushService::EnsureInitialized() {
    if (IsInitialized)
        return;
    Initialize();
    // Only this method sets the flag, so a direct call to Initialize does not count as the first
    // use.
    IsInitialized = true;
}

std::string AndroidLocalPushService::ScheduleNotification(std::string title, std::string text, std::string channelId,
                                                          DateTime localTime, std::optional<std::string> data) {
    EnsureInitialized();
    // An unknown channel throws here and an empty text just below, both before the center is given
    // anything.
    const NotificationChannelData& channel = _channels->Get(channelId);
    if (text.empty())
        throw std::invalid_argument("A notification needs a text: " + title);
    // The text is copied, not moved, because BigText is initialized after it and still measures
    // it. A length of 35 stays plain, 36 takes the big style.
    const int id = _center->Schedule(
        {
            .Channel = channelId,
            .Title = std::move(title),
            .Text = text,
            .SmallIcon = channel.SmallIcon,
            .LargeIcon = channel.LargeIcon,
            .BigText = Engine::Utf16Length(text) > PlainTextLength,
            .AutoCancel = true,
            .Data = data.value_or(""),
        },
        localTime);
    Trace(Format("Notification was scheduled. Id={0}, Channel={1}, Data={2}", id, channelId, data.value_or("")));
    return std::to_string(id);
}

void AndroidLocalPushService::CancelNotification(std::string notificationId) {
    EnsureInitialized();
    if (IsBlank(notificationId))
        return;
    int id = 0;
    const char* end = notificationId.data() + notificationId.size();
    // The whole string must be one number that fits an int: "12" is cancelled, while "12x" and "
    // 12" are only traced. Comparing rest with end is what catches trailing characters.
    if (const auto [rest, error] = std::from_chars(notificationId.data(), end, id); error != std::errc() || rest != end)
        return Trace("Can't parse notification Id=" + notificationId);
    _center->Cancel(id);
    Trace("Notification was canceled. Id=" + notificationId);
}

std::optional<std::string> AndroidLocalPushService::GetRespondedNotificationData() {
    return _center->LastIntentData();
}

Task<bool> AndroidLocalPushService::RequestAuthorizationAsync() {
    throw std::logic_error("Authorization request is not required for AndroidLocalPushService");
    // Not reached, but it makes this function a coroutine, so the exception goes through the task
    // and not straight out of the call.
    co_return false;
}

void AndroidLocalPushService::Tick() {
    _center->Update(DateTimeUtility::DeviceLocalNow(), Game::Current().IsFocused());
}

void AndroidLocalPushService::OnDelivered(const DeviceNotification& notification) {
    _toasts->ShowLongToast(notification.Title + "\n" + notification.Text);
}

} // namespace TansyBrook
