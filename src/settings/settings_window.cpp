/*
 * Binds the settings window to the services behind its buttons. The switches are shown straight
 * from SettingsData and changed through SettingsController, so the window keeps no copy that could
 * drift; the other values are properties filled in Setup and refreshed by callbacks. A change of
 * social account is noted in a flag and acted on in Dispose. ShowSettingsWindowCommand chooses the
 * template and opens the window.
 */
#include "settings/settings_window.h"

#include "cloud_saves/check_remote_state.h"
#include "core/cheats/debug_unlock.h"
#include "core/logging/log.h"
#include "model/liveops/subscription_data.h"
#include "model/player/settings_controller.h"
#include "model/player/settings_data.h"
#include "notices/user_info_window.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/rate_us/reviews_service.h"
#include "services/social/social_service_controller.h"
#include "services/support/support_service.h"
#include "settings/consent_windows.h"
#include "settings/language_panel.h"
#include "settings/purchases_restoration.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(SettingsWindow, Window) {
    // Read through the injected settings, so a change made by the controller shows without any
    // step in this class.
    COMPUTED("IsMusicEnabledProperty", self._settings->IsMusicEnabledProperty);
    COMPUTED("IsSoundEnabledProperty", self._settings->IsSfxEnabledProperty);
    COMPUTED("IsHapticsEnabledProperty", self._settings->IsHapticsEnabledProperty);
    COMPUTED("IsHapticsAvailableProperty", self._settings->IsHapticsAvailableProperty);
    PROPERTY(CurrentLanguageNameProperty);
    PROPERTY(CurrentSocialServiceIdProperty);
    PROPERTY(CanRestorePurchasesProperty);
    PROPERTY(IsFAQAvailableProperty);
    PROPERTY_AS("LanguagePanel", _languagePanel);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnMusicButtonClick);
    COMMAND(OnSoundButtonClick);
    COMMAND(OnHapticsButtonClick);
    COMMAND(OnLanguageButtonClick);
    COMMAND(OnGdprButtonClick);
    COMMAND(OnInfoButtonClick);
    COMMAND(OnSocialButtonClick);
    COMMAND(OnRestoreInAppsButtonClick);
    COMMAND(OnSuscriptionButtonClick);
    COMMAND(OnSupportButtonClick);
    COMMAND(OnFAQButtonClick);
    COMMAND(OnRateButtonClick);
    COMMAND(DebugEnableClick);
}

void SettingsWindow::Setup() {
    // The panel must exist before the next call, which uses it. The same method is the panel's
    // close callback, so it runs both for the close button and after a language is picked.
    _languagePanel = New<LanguagePanel>(Callback<void()>(this, &SettingsWindow::CloseLanguagePanel));
    CloseLanguagePanel();
    CanRestorePurchasesProperty->SetValue(_restoration->CanRestorePurchases());
    IsFAQAvailableProperty->SetValue(IsHelpCenterAvailable());
    CurrentSocialServiceIdProperty->SetValue(_social->GetCurrentSocialService());
    Window::Setup();
}

void SettingsWindow::OnMusicButtonClick() {
    // The new value is the opposite of the one stored now, so each tap flips the switch; the sound
    // and haptics buttons work alike.
    _controller->SetMusicEnabled(!_settings->IsMusicEnabled());
    SaveSwitches();
}

void SettingsWindow::OnSoundButtonClick() {
    _controller->SetSfxEnabled(!_settings->IsSfxEnabled());
    SaveSwitches();
}

void SettingsWindow::OnHapticsButtonClick() {
    _controller->SetHapticsEnabled(!_settings->IsHapticsEnabled());
    SaveSwitches();
}

/// At once, because quitting from the launch screen saves nothing.
void SettingsWindow::SaveSwitches() {
    _gameState->Save(false);
}

void SettingsWindow::OnLanguageButtonClick() {
    // The panel was built in Setup and is only made visible here, so its lists and selection
    // persist between openings.
    _languagePanel->IsActiveProperty->SetValue(true);
}

void SettingsWindow::CloseLanguagePanel() {
    _languagePanel->IsActiveProperty->SetValue(false);
    // The name is read again on every close, since a pick may just have changed the language; from
    // Setup this gives the first value.
    CurrentLanguageNameProperty->SetValue(EnumName(_localization->CurrentLanguage()));
}

Task<> SettingsWindow::OnSocialButtonClick() {
    // The callback may run while the status window is still open, so the account shown here does
    // not wait for this task to end.
    co_await _socialWindows->ShowStatusWindow("Settings", {this, &SettingsWindow::OnSocialStatusChanged});
}

void SettingsWindow::OnSocialStatusChanged() {
    CurrentSocialServiceIdProperty->SetValue(_social->GetCurrentSocialService());
    // Only noted here: the check for conflicting progress is started by Dispose, when this window
    // goes.
    _isSocialStatusChanged = true;
}

void SettingsWindow::Dispose() {
    // Reading the flag also clears it, so a second Dispose would not start another check. Without
    // a change of account no check is run.
    if (std::exchange(_isSocialStatusChanged, false)) {
        // Not awaited: the check shows its own windows, and outlives this one.
        _container->Create<CheckIfRemoteStateResolveNeeded>()->RunAsync({}, {});
    }
    Window::Dispose();
}

void SettingsWindow::OnGdprButtonClick() {
    // Not awaited, so this handler returns while the consent window is still being created; this
    // window stays beneath it.
    _windows->GetScreen<GdprWindow>()->CreateAndActivateAsync();
}

void SettingsWindow::OnInfoButtonClick() {
    _windows->GetScreen<UserInfoWindow>()->CreateAndActivateAsync();
}

Task<> SettingsWindow::OnRestoreInAppsButtonClick() {
    // One callback serves for success and failure, so the window closes either way. The
    // restoration goes on after that to show its result, which is why the task may outlive the
    // window.
    const Callback<void()> close(this, [this] { Destroy(); });
    co_await _restoration->RestorePurchasesAsync(close, close);
}

Task<> SettingsWindow::OnSuscriptionButtonClick() {
    co_await _subscription->ShowWindow("settings");
}

void SettingsWindow::OnSupportButtonClick() {
    // Not awaited: a failure that nobody awaits is logged.
    _support->RunSupportAsync();
}

void SettingsWindow::OnFAQButtonClick() {
    // Not awaited: a failure that nobody awaits is logged.
    _support->RunFAQAsync();
}

void SettingsWindow::DebugEnableClick() {
    _debugUnlock->TryEnable();
}

void SettingsWindow::OnRateButtonClick() {
    _reviews->OpenExternalReviewLink();
}

Task<> ShowSettingsWindowCommand::Execute() {
    try {
        const auto window = _windows->GetScreen<SettingsWindow>();
        // The template path has to be switched before CreateAndActivateAsync, which builds the
        // window from it.
        if (_subscriptionData->HasSubscription())
            window->SwitchToSubscriptionTemplate();
        co_await window->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        // A failure to open is logged and goes no further, so whoever awaits the command sees it
        // end normally.
        Log::Exception(error);
    }
}

} // namespace TansyBrook
