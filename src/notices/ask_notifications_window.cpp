/*
 * Explains notifications to the player, asks the device for permission on OK, and reports the
 * answer to analytics. The number of windows shown lives in the stored settings: Setup raises it
 * and the event reads it back, so the count has to go up before a button can be clicked. The daily
 * bonus and lootbox windows differ from the base only in their text keys.
 */
#include "notices/ask_notifications_window.h"

#include "analytics/analytics_service.h"
#include "engine/host/stored_settings.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// The status is sent as text, "accept" or "decline", not as the number of the enum.
PushPermissionEvent::PushPermissionEvent(const std::string& reason, int amount, StatusType status)
    : AnalyticsEventBase(
          "PushPermission",
          {{"reason", reason}, {"amount", amount}, {"status", status == StatusType::Accept ? "accept" : "decline"}}) {}

DESCRIBE(AskNotificationsWindow, Window) {
    PROPERTY(MessageLocalizationKeyProperty);
    PROPERTY(TitleLocalizationKeyProperty);
    PROPERTY(OkLocalizationKeyProperty);
    PROPERTY(CancelLocalizationKeyProperty);
    COMMAND(OnOkButtonClick);
    COMMAND(OnCancelButtonClick);
    COMMAND(OnCloseButtonClick);
}

DESCRIBE(DailyBonusAskNotificationsWindow, AskNotificationsWindow) {}

DESCRIBE(LootboxAskNotificationsWindow, AskNotificationsWindow) {}

AskNotificationsWindow::AskNotificationsWindow(std::string messageLocalizationKey, std::string source)
    : Window("UI/AskNotificationsWindow/AskNotificationsWindow", true), Source(std::move(source)) {
    // Without a message of its own, the window says what notifications bring.
    SetMessageLocalizationKey(messageLocalizationKey.empty() ? "ui.asknotificationswindow.message"
                                                             : std::move(messageLocalizationKey));
}

void AskNotificationsWindow::Setup() {
    Window::Setup();
    // Raised at each setup, so the event's amount includes this window: with 2 stored, it becomes
    // 3, and an OK reports 3.
    _settings->SetInt(DisplayedWindowsCountKey, DisplayedWindowsCount() + 1);
}

int AskNotificationsWindow::DisplayedWindowsCount() const {
    return _settings->GetInt(DisplayedWindowsCountKey);
}

// Replaces all four keys at once, so no default text is left among a subclass's own.
void AskNotificationsWindow::SetKeys(std::string message, std::string title, std::string ok, std::string cancel) {
    SetMessageLocalizationKey(std::move(message));
    SetTitleLocalizationKey(std::move(title));
    SetOkLocalizationKey(std::move(ok));
    SetCancelLocalizationKey(std::move(cancel));
}

Task<> AskNotificationsWindow::OnOkButtonClick() {
    try {
        // The window stays open behind the device's question, and closes once the request has
        // ended.
        if (_notifications->IsAuthorizationRequestRequired())
            co_await _notifications->RequestAuthorizationAsync();
        Destroy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Stands after the try block, so it is sent even if the request threw. Accept records the
    // click on OK, not what the player told the device.
    co_await _analytics->SendEventAsync(
        New<PushPermissionEvent>(Source, DisplayedWindowsCount(), PushPermissionEvent::StatusType::Accept));
}

// The base first sets the general message, and SetKeys then puts this window's own in its place.
DailyBonusAskNotificationsWindow::DailyBonusAskNotificationsWindow(std::string source)
    : AskNotificationsWindow(std::move(source)) {
    SetKeys("ui.asknotificationswindow.dailybonus.message", "ui.asknotificationswindow.dailybonus.title",
            "ui.asknotificationswindow.dailybonus.button.ok", "ui.asknotificationswindow.dailybonus.button.cancel");
}

LootboxAskNotificationsWindow::LootboxAskNotificationsWindow(std::string source)
    : AskNotificationsWindow(std::move(source)) {
    SetKeys("ui.asknotificationswindow.lootbox.message", "ui.asknotificationswindow.lootbox.title",
            "ui.asknotificationswindow.lootbox.button.ok", "ui.asknotificationswindow.lootbox.button.cancel");
}

} // namespace TansyBrook
