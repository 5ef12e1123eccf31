// The windows that explain notifications before the device's own question.
#pragma once

#include <string>
#include <type_traits>

#include "analytics/analytics_event.h"
#include "core/logging/log.h"
#include "core/queues/async_initialization_task.h"
#include "services/notifications/local_push_service.h"
#include "ui/windows/window.h"
#include "ui/windows/windows_service.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IAnalyticsService;

/// The player's answer to a window that asked for notifications.
struct PushPermissionEvent : AnalyticsEventBase {
    enum class StatusType { Decline = 0, Accept = 1 };

    /// `reason` is the place that asked, `amount` how many times a window has asked.
    PushPermissionEvent(const std::string& reason, int amount, StatusType status);
};

/// Tells what notifications are for, and leads to the device's permission. Every one made counts in the stored
/// setting "AskNotifications.Count".
class AskNotificationsWindow : public Window {
    DESCRIBED(AskNotificationsWindow);

public:
    // The count is read and written under this key, so another string would begin a new count.
    static constexpr char DisplayedWindowsCountKey[] = "AskNotifications.Count";

    // The empty message key makes the other constructor choose the general message.
    explicit AskNotificationsWindow(std::string source) : AskNotificationsWindow("", std::move(source)) {}
    AskNotificationsWindow(std::string messageLocalizationKey, std::string source);

    // Asks for permission if that is still needed, and then sends the event.
    Task<> OnOkButtonClick();
    // Cancelling, like closing, only destroys the window: no permission is asked for and no event
    // is sent.
    void OnCancelButtonClick() { Destroy(); }
    void OnCloseButtonClick() { Destroy(); }

    std::string MessageLocalizationKey() const { return MessageLocalizationKeyProperty->GetValue(); }
    void SetMessageLocalizationKey(std::string key) { MessageLocalizationKeyProperty->SetValue(std::move(key)); }
    std::string TitleLocalizationKey() const { return TitleLocalizationKeyProperty->GetValue(); }
    void SetTitleLocalizationKey(std::string key) { TitleLocalizationKeyProperty->SetValue(std::move(key)); }
    std::string OkLocalizationKey() const { return OkLocalizationKeyProperty->GetValue(); }
    void SetOkLocalizationKey(std::string key) { OkLocalizationKeyProperty->SetValue(std::move(key)); }
    std::string CancelLocalizationKey() const { return CancelLocalizationKeyProperty->GetValue(); }
    void SetCancelLocalizationKey(std::string key) { CancelLocalizationKeyProperty->SetValue(std::move(key)); }

    /// Where it was opened from: "dailybonus", "free-lootbox" or "cheat".
    const std::string Source;
    // Read from the settings at each call, so it covers earlier runs and windows of every kind,
    // not only this one.
    int DisplayedWindowsCount() const;

    // Has no default here because the constructor always sets it.
    const Ref<Property<std::string>> MessageLocalizationKeyProperty = New<Property<std::string>>();
    // This default and the two below are the texts of the plain window; subclasses replace them
    // through SetKeys.
    const Ref<Property<std::string>> TitleLocalizationKeyProperty =
        New<Property<std::string>>("ui.asknotificationswindow.title");
    const Ref<Property<std::string>> OkLocalizationKeyProperty =
        New<Property<std::string>>("ui.asknotificationswindow.okbutton");
    const Ref<Property<std::string>> CancelLocalizationKeyProperty =
        New<Property<std::string>>("ui.asknotificationswindow.cancelbutton");

protected:
    void SetKeys(std::string message, std::string title, std::string ok, std::string cancel);

private:
    // Adds one to the stored count after the base setup.
    void Setup() override;

    Inject<INotificationService> _notifications;
    Inject<IAnalyticsService> _analytics;
    Inject<StoredSettings> _settings;
};

// Has only the constructor with a source, since its message is fixed.
// ShowAskNotificationsWindowTask relies on this to choose how to make it.
class DailyBonusAskNotificationsWindow final : public AskNotificationsWindow {
public:
    explicit DailyBonusAskNotificationsWindow(std::string source);
};

// Also made from a source alone, with fixed lootbox texts.
class LootboxAskNotificationsWindow final : public AskNotificationsWindow {
public:
    explicit LootboxAskNotificationsWindow(std::string source);
};

/// Shows an ask window of the kind `T`, and waits while it is open; where the device asks by itself, nothing.
template <class T>
class ShowAskNotificationsWindowTask final : public AsyncInitializationTask {
public:
    // Leaves the message key empty, so the window uses its own message.
    explicit ShowAskNotificationsWindowTask(std::string source) : _source(std::move(source)) {}
    // The message key matters only for a kind `T` that can be made from two strings, such as
    // AskNotificationsWindow.
    ShowAskNotificationsWindowTask(std::string messageKey, std::string source)
        : _messageKey(std::move(messageKey)), _source(std::move(source)) {}

    Task<> RunAsync(Any, ProgressCallback) override {
        // Checked before a window is made, so a skipped request does not raise the stored count.
        if (!_notifications->IsAuthorizationRequestRequired())
            co_return;
        // An error is logged and the task still ends normally, so a failed window does not fail
        // the initialization it is part of.
        try {
            Ref<T> window;
            // Decided at compile time, so the call with two arguments is never instantiated for a
            // kind that takes only a source.
            if constexpr (std::is_constructible_v<T, std::string, std::string>) {
                window = _messageKey.empty() ? _windows->template GetScreen<T>(_source)
                                             : _windows->template GetScreen<T>(_messageKey, _source);
            } else {
                // The daily bonus and lootbox windows come this way, and a message key given to
                // the task is ignored.
                window = _windows->template GetScreen<T>(_source);
            }
            // The task ends when the window is no longer active, so what waits for the task also
            // waits for the player's answer.
            co_await window->CreateActivateAndWaitWhileActive();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }

private:
    Inject<IWindowsService> _windows;
    Inject<INotificationService> _notifications;
    // Empty means that no message was given.
    std::string _messageKey;
    std::string _source;
};

} // namespace TansyBrook
