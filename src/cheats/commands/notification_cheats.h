#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ILocalPushService;
class ILocalizationService;
class IWindowsService;
class NotificationScheduler;

/// Adds the notifications' commands to the menu.
void AddNotificationCheats(CheatList& list);

/// Opens the window that asks for notifications, whether or not the device needs it asked.
class ShowAskNotificationsWindowCheat final : public ICheat {
public:
    std::string Name() const override { return "ShowAskNotificationsWindow"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Task<> Show();

    Inject<IWindowsService> _windows;
    std::vector<std::string> _tags = {"Notification"};
};

/// Sends one notification straight to the device, outside the scheduler's hours and daily limit.
class ScheduleNotificationCheat final : public ICheat {
public:
    struct InputData {
        InputData(std::string channelId, int secondsDelay, std::optional<std::string> titleKey = std::nullopt,
                  std::optional<std::string> textKey = std::nullopt)
            : ChannelId(std::move(channelId)),
              SecondsDelay(secondsDelay),
              TitleKey(std::move(titleKey)),
              TextKey(std::move(textKey)) {}

        std::string ChannelId;
        int SecondsDelay;
        std::optional<std::string> TitleKey;
        std::optional<std::string> TextKey;
    };

    /// The texts are those of the language at the making of the menu.
    ScheduleNotificationCheat(const InputData& input, const Ref<ILocalizationService>& localization);
    std::string Name() const override;
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

    const std::string ChannelId;
    const int SecondsDelay;
    std::string Title = "Test notification";
    std::string Text = "This notification was created from cheats";

private:
    Inject<ILocalPushService> _push;
    std::vector<std::string> _tags = {"Notification"};
};

/// Runs the whole scheduling at once; nothing more once the scheduler has scheduled since its last cancel.
class ScheduleCheat final : public ICheat {
public:
    std::string Name() const override { return "Schedule All"; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    void Execute() override;

private:
    Inject<NotificationScheduler> _scheduler;
    std::vector<std::string> _tags = {"Notification"};
};

} // namespace TansyBrook
