#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "standins/ads/sdk_overlay.h"
#include "standins/social/account_settings.h"

namespace TansyBrook {

class AccountSheet;

/// A user as an account provider describes them.
struct SignInUser {
    std::string UserId;
    std::string DisplayName;
    std::string Email;
};

/// What the game asks of the first provider's sign-in.
struct SignInConfiguration {
    std::string WebClientId;
    bool UseGameSignIn = false;
    bool RequestIdToken = false;
};

/// Stands in for the device's sign-in package of the first account provider. A sign-in shows the account sheet; the
/// user id is a digest of the e-mail given, so one e-mail is one account on every install. The setting
/// `Accounts.Outcome` makes each attempt cancel, fail or find no user.
class ProviderSignInSdk final : public virtual Object {
public:
    static constexpr char ProviderName[] = "Google";

    ProviderSignInSdk(AccountSettings settings, SdkOverlay::Translator translate);

    /// Throws for a configuration without a client id.
    void SetConfiguration(SignInConfiguration configuration);
    const std::optional<SignInConfiguration>& Configuration() const { return _configuration; }
    /// None when the provider finds no user; throws when the attempt fails or is cancelled.
    Task<std::optional<SignInUser>> SignIn();
    void SignOut() { _user.reset(); }
    bool IsOpen() const;

private:
    AccountSettings _settings;
    Ref<AccountSheet> _sheet;
    std::optional<SignInConfiguration> _configuration;
    std::optional<SignInUser> _user;
};

/// The answer of the social network's log-in.
struct SocialLoginResult {
    /// Empty unless the log-in failed.
    std::string Error;
    bool Cancelled = false;
    /// The answer as it came; it carries no token.
    std::string RawResult;
};

/// Stands in for the log-in part of the social network's SDK: the account sheet, then the profile of the account and
/// its access token's user. The setting `Accounts.Outcome` makes each attempt cancel, fail or come without a profile.
class SocialLoginSdk final : public virtual Object {
public:
    static constexpr char ProviderName[] = "Facebook";

    SocialLoginSdk(AccountSettings settings, SdkOverlay::Translator translate);

    /// Answers in a later frame; with none when the sheet went away unanswered. Throws without permissions.
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  Callback<void(const std::optional<SocialLoginResult>&)> onResult);
    const std::optional<SignInUser>& CurrentProfile() const { return _profile; }
    /// The user of the access token, empty when logged out.
    const std::string& CurrentAccessTokenUserId() const { return _tokenUserId; }
    void LogOut();
    bool IsOpen() const;
    /// The permissions of the latest log-in.
    const std::vector<std::string>& Permissions() const { return _permissions; }

private:
    Task<> LogIn(Callback<void(const std::optional<SocialLoginResult>&)> onResult);

    AccountSettings _settings;
    Ref<AccountSheet> _sheet;
    std::vector<std::string> _permissions;
    std::optional<SignInUser> _profile;
    std::string _tokenUserId;
};

/// What the other mobile platform's sign-in hands its callback.
struct PlatformUserInfo {
    std::string UserId;
    std::string Email;
    std::string DisplayName;
    std::string IdToken;
    std::string Error;
    int UserDetectionStatus = 0;
};

/// Stands in for the other mobile platform's sign-in, which this machine does not have: each log-in answers in the
/// next frame with an error.
class PlatformSignInSdk final : public virtual Object {
public:
    using LoginCallback =
        Callback<void(int credentialState, const PlatformUserInfo& userInfo, const std::string& error)>;

    void Login(LoginCallback callback);

private:
    Task<> Answer(LoginCallback callback);
};

} // namespace TansyBrook
