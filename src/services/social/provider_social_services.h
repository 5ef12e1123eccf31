#pragma once

#include <string>

#include "runtime/tasks/task.h"
#include "services/social/social_service.h"
#include "standins/social/sign_in_sdks.h"

namespace TansyBrook {

/// The first provider's accounts, through the device's sign-in package. The user lives in memory.
class GoogleSocialService final : public InMemorySocialService {
public:
    /// The provider's domain that completes the client id.
    static constexpr char ClientIdDomain[] = ".apps.googleusercontent.com";

    /// `webClientId` is the identifier the provider issued for the game, without its domain.
    explicit GoogleSocialService(const std::string& webClientId);

    std::string Id() const override { return "Google"; }
    void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) override;
    void SignOut() override;
    bool IsEnabled() const override { return true; }

    const SignInConfiguration& Configuration() const { return _configuration; }

private:
    Task<> SignInAsync(Callback<void()> onSuccess, Callback<void()> onFail);

    SignInConfiguration _configuration;
    Inject<ProviderSignInSdk> _sdk;
};

/// The social network's accounts, through its SDK's log-in. The user lives in memory.
class FacebookSocialService final : public InMemorySocialService {
public:
    std::string Id() const override { return "Facebook"; }
    void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) override;
    void SignOut() override;
    bool IsEnabled() const override { return true; }

private:
    void OnResult(const std::optional<SocialLoginResult>& result, const Callback<void()>& onSuccess,
                  const Callback<void()>& onFail);

    Inject<SocialLoginSdk> _sdk;
};

/// The other mobile platform's own accounts. Built for that platform; the installer leaves it out here.
class AppleSocialService final : public InMemorySocialService {
public:
    AppleSocialService() : _signIn(New<PlatformSignInSdk>()) {}

    std::string Id() const override { return "Apple ID"; }
    void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) override;
    void SignOut() override;
    bool IsEnabled() const override { return true; }

private:
    Task<> OnLogin(int credentialState, PlatformUserInfo userInfo, std::string error, Callback<void()> onSuccess,
                   Callback<void()> onFail);

    Ref<PlatformSignInSdk> _signIn;
};

} // namespace TansyBrook
