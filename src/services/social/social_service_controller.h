#pragma once

#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class ISessionWatcher;
class ISocialService;

/// The one place that knows which outside account is connected. At most one service is current; its user id is the
/// save server's login and its name the player's default name.
class ISocialServiceController : public virtual Object {
public:
    /// After every sign-in that ends with a current service, and at start-up for one kept from an earlier run.
    Event<> OnSignedIn;

    /// Throws for an id it does not list. The current service is replaced only once the new one has signed in.
    virtual void SignIn(const std::string& socialServiceId, Callback<void()> onSuccess, Callback<void()> onFail) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty without a current service.
    virtual std::string GetCurrentSocialService() const = 0;
    /// Every service's id, in the order they were given.
    virtual std::vector<std::string> GetSocialServices() const = 0;
    /// The current service's values; empty without one.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual std::string GetEmail() const = 0;
};

/// The account screens for the places before the leagues that offer them; the leagues bind it.
class ISocialServiceWindows : public virtual Object {
public:
    /// Opens the screen where the player connects or disconnects an account. `origin` names the opener for
    /// analytics; `onChanged` is called once the screen has made its one attempt, whatever came of it.
    virtual Task<> ShowStatusWindow(std::string origin, Callback<void()> onChanged) = 0;
};

class SocialServiceController final : public ISocialServiceController {
public:
    explicit SocialServiceController(std::vector<Ref<ISocialService>> socialServices);

    void SignIn(const std::string& socialServiceId, Callback<void()> onSuccess, Callback<void()> onFail) override;
    void SignOut() override;
    bool IsSignedIn() const override;
    std::string GetCurrentSocialService() const override;
    std::vector<std::string> GetSocialServices() const override;
    std::string GetUserId() const override;
    std::string GetUserName() const override;
    std::string GetEmail() const override;

private:
    void Setup() override;
    void OnServiceSignedIn(Ref<ISocialService> service, Callback<void()> onSuccess);

    OrderedMap<std::string, Ref<ISocialService>> _socialServices;
    Ref<ISocialService> _currentSocialService;
    Inject<ISessionWatcher> _sessionWatcher;
};

/// Binds the controller with the services the setting `SocialServices` names.
void InstallSocialServices(Container& container);

} // namespace TansyBrook
