#pragma once

#include "binding/property.h"
#include "core/commands/command.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IDebugUnlock;
class IGameStateController;
class ILocalizationService;
class IPurchasesRestoration;
class IReviewsService;
class ISocialServiceController;
class ISocialServiceWindows;
class ISupportService;
class ISubscriptionWindows;
class SubscriptionData;
class IWindowsService;
class LanguagePanel;
class SettingsController;
class SettingsData;

/// The player's switches, the choice of language, and the ways to the consent and identifiers windows.
class SettingsWindow final : public Window {
    DESCRIBED(SettingsWindow);

public:
    SettingsWindow() : Window("UI/SettingsWindow/SettingsWindow", true) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    void OnCloseButtonClick() { Destroy(); }
    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void OnHapticsButtonClick();
    void OnLanguageButtonClick();
    void OnGdprButtonClick();
    void OnInfoButtonClick();
    /// Opens the account screen. A change of account is followed, once this window goes, by the check for a
    /// conflict between the local and the server's progress.
    Task<> OnSocialButtonClick();
    /// The window closes once the store has answered, and the result is shown.
    Task<> OnRestoreInAppsButtonClick();
    /// Opens the subscription's window over this one.
    Task<> OnSuscriptionButtonClick();
    /// For a subscriber, before the window is created: the template that shows the subscription held.
    void SwitchToSubscriptionTemplate() { SetTemplatePath("UI/SettingsWindow/SettingsSubscriptionWindow"); }
    /// The contact form; the window stays.
    void OnSupportButtonClick();
    /// The help centre, while IsFAQAvailable.
    void OnFAQButtonClick();
    /// The game's page in the store.
    void OnRateButtonClick();
    /// The hidden control: enough taps open the testers' access code.
    void DebugEnableClick();

    const Ref<Property<std::string>> CurrentLanguageNameProperty = New<Property<std::string>>();
    /// Empty while no account is connected.
    const Ref<Property<std::string>> CurrentSocialServiceIdProperty = New<Property<std::string>>();
    const Ref<Property<bool>> CanRestorePurchasesProperty = New<Property<bool>>();
    /// Whether the support desk has its help centre on.
    const Ref<Property<bool>> IsFAQAvailableProperty = New<Property<bool>>();

    void Dispose() override;

private:
    void Setup() override;
    void CloseLanguagePanel();
    void OnSocialStatusChanged();
    void SaveSwitches();

    Inject<IGameStateController> _gameState;
    Inject<IPurchasesRestoration> _restoration;
    Inject<ILocalizationService> _localization;
    Inject<IWindowsService> _windows;
    Inject<SettingsController> _controller;
    Inject<SettingsData> _settings;
    Inject<ISubscriptionWindows> _subscription;
    Inject<ISupportService> _support;
    Inject<IReviewsService> _reviews;
    Inject<ISocialServiceController> _social;
    Inject<ISocialServiceWindows> _socialWindows;
    Inject<Container> _container;
    LazyInject<IDebugUnlock> _debugUnlock;
    Ref<LanguagePanel> _languagePanel;
    bool _isSocialStatusChanged = false;
};

class ShowSettingsWindowCommand final : public IExecutableAsyncCommand {
public:
    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<SubscriptionData> _subscriptionData;
};

} // namespace TansyBrook
