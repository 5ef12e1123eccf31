#pragma once

#include <optional>
#include <string>

#include "binding/collection.h"
#include "binding/property.h"
#include "leagues/social/social_service_item.h"
#include "runtime/tasks/cancellation.h"
#include "services/social/social_service_controller.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IAnalyticsService;
class IGameStateController;
class ILocalizationService;
class IWindowsService;

/// Where the player connects an account or disconnects the one connected. It closes itself after one attempt,
/// whatever came of it.
class SocialServiceStatusWindow final : public Window {
public:
    /// `origin` names the opener ("Settings", "LaunchScreen") for analytics; `onChanged` may be empty.
    explicit SocialServiceStatusWindow(std::string origin, Callback<void()> onChanged = nullptr)
        : Window("UI/SocialServiceStatusWindow/SocialServiceStatusWindow"),
          Origin(std::move(origin)),
          OnChangedEvent(std::move(onChanged)) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    void SelectSocialService(const std::string& socialServiceId);
    void OnCloseButtonClick() { Destroy(); }
    /// The selected item disconnects; any other connects, cancelling a connection still running.
    Task<> OnSocialServiceButtonClick(Ref<SocialServiceItem> item);

    const std::string Origin;
    const Callback<void()> OnChangedEvent;
    const Ref<Collection<SocialServiceItem>> Items = New<Collection<SocialServiceItem>>();
    const Ref<Property<Ref<SocialServiceItem>>> SelectedItemProperty = New<Property<Ref<SocialServiceItem>>>();
    const Ref<Property<bool>> HasSelectedItemProperty = New<Property<bool>>();

private:
    void Setup() override;
    void Disconnect();
    Task<> Connect(std::string socialServiceId, CancellationToken token);

    Inject<IAnalyticsService> _analytics;
    Inject<ILocalizationService> _localization;
    Inject<ISocialServiceController> _controller;
    Inject<IWindowsService> _windows;
    Inject<IGameStateController> _gameState;
    std::optional<CancellationSource> _connectionCts;
};

/// Tells the player the account is connected; its one button closes it.
class SocialServiceConnectedWindow final : public Window {
public:
    SocialServiceConnectedWindow() : Window("UI/SocialServiceConnectedWindow/SocialServiceConnectedWindow") {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    void OnOkButtonClick() { Destroy(); }
};

class SocialServiceWindows final : public ISocialServiceWindows {
public:
    Task<> ShowStatusWindow(std::string origin, Callback<void()> onChanged) override;

private:
    Inject<IWindowsService> _windows;
};

/// The account screens of the leagues' accounts.
void InstallSocialServiceWindows(Container& container);

} // namespace TansyBrook
