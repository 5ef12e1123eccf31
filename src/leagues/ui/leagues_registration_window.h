// The way into the leagues for a player without a league name: a few pages about the leagues, a proposed name to
// keep or change, and the accounts that could name the player instead.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/property.h"
#include "runtime/types/container.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IAnalyticsService;
class ILocalizationService;
class ISocialServiceController;
class IWindowsService;
class LeaguesController;
class LeaguesData;
class PlayerNameService;
class SocialServiceItem;

class LeaguesRegistrationWindow final : public Window {
    DESCRIBED(LeaguesRegistrationWindow);

public:
    static constexpr char Template[] = "UI/Leagues/LeaguesRegistrationWindow";
    enum class OpenResultType { Registered, NotRegistered };

    LeaguesRegistrationWindow();

    /// Ends when the window is gone: Registered only when the server took the typed name.
    Task<OpenResultType> WaitForResult();
    void OnNextButtonClick() { PageIndexProperty->SetValue(PageIndexProperty->GetValue() + 1); }
    /// Nothing while the name is invalid.
    Task<> OnDoneButtonClick();
    void OnCloseButtonClick() { Destroy(); }
    /// Signs in with the account and, when that names the player, joins with its name.
    Task<> OnSocialServiceButtonClick(Ref<SocialServiceItem> item);
    void Dispose() override;

    std::string CurrentLeagueName;
    std::string CurrentLeagueIcon;
    const Ref<Collection<SocialServiceItem>> SocialServiceItems = New<Collection<SocialServiceItem>>();
    const Ref<Property<std::string>> InputProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsValidProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSignedInProperty = New<Property<bool>>();
    const Ref<Property<bool>> HasInputProperty = New<Property<bool>>();
    const Ref<Property<int>> PageIndexProperty = New<Property<int>>();
    const Ref<Property<bool>> IsFirstTimeProperty = New<Property<bool>>();

private:
    void Setup() override;
    void OnInputChanged();
    void Validate();
    void OnSocialItemClicked(Ref<SocialServiceItem> item);
    Task<> SendConnected();

    Inject<LeaguesController> _leagues;
    Inject<LeaguesData> _data;
    Inject<ISocialServiceController> _social;
    Inject<IAnalyticsService> _analytics;
    Inject<ILocalizationService> _localization;
    Inject<IWindowsService> _windows;
    Inject<PlayerNameService> _names;
    Inject<Container> _container;
    OpenResultType _result = OpenResultType::NotRegistered;
};

} // namespace TansyBrook
