#include "standins/social/sign_in_sdks.h"

#include <stdexcept>

#include "runtime/data/json.h"
#include "runtime/text/text.h"
#include "standins/social/account_sheet.h"

namespace TansyBrook {

ProviderSignInSdk::ProviderSignInSdk(AccountSettings settings, SdkOverlay::Translator translate)
    : _settings(std::move(settings)), _sheet(New<AccountSheet>(ProviderName, std::move(translate))) {}

void ProviderSignInSdk::SetConfiguration(SignInConfiguration configuration) {
    if (configuration.WebClientId.empty())
        throw std::invalid_argument("The sign-in needs the game's web client id");
    _configuration = std::move(configuration);
}

bool ProviderSignInSdk::IsOpen() const {
    return _sheet->IsOpen();
}

Task<std::optional<SignInUser>> ProviderSignInSdk::SignIn() {
    if (!_configuration)
        throw std::logic_error("The sign-in is not configured");
    if (_settings.Outcome == AccountSignInOutcome::Cancel) {
        co_await NextFrame();
        throw std::runtime_error("The sign-in was cancelled");
    }
    const std::optional<AccountDetails> details = co_await _sheet->Ask();
    if (!details)
        throw std::runtime_error("The sign-in was cancelled");
    if (_settings.Outcome == AccountSignInOutcome::Fail)
        throw std::runtime_error("The sign-in could not reach the account provider");
    if (_settings.Outcome == AccountSignInOutcome::NoProfile)
        co_return std::nullopt;
    _user = SignInUser{AccountSheet::UserIdOf(ProviderName, details->Email), details->Name, Trim(details->Email)};
    co_return _user;
}

SocialLoginSdk::SocialLoginSdk(AccountSettings settings, SdkOverlay::Translator translate)
    : _settings(std::move(settings)), _sheet(New<AccountSheet>(ProviderName, std::move(translate))) {}

bool SocialLoginSdk::IsOpen() const {
    return _sheet->IsOpen();
}

void SocialLoginSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                              Callback<void(const std::optional<SocialLoginResult>&)> onResult) {
    if (permissions.empty())
        throw std::invalid_argument("A log-in needs its permissions");
    _permissions = std::move(permissions);
    LogIn(std::move(onResult));
}

Task<> SocialLoginSdk::LogIn(Callback<void(const std::optional<SocialLoginResult>&)> onResult) {
    if (_settings.Outcome == AccountSignInOutcome::Cancel) {
        co_await NextFrame();
        onResult(SocialLoginResult{.Cancelled = true, .RawResult = R"({"cancelled":true})"});
        co_return;
    }
    const std::optional<AccountDetails> details = co_await _sheet->Ask();
    if (!details) {
        onResult(SocialLoginResult{.Cancelled = true, .RawResult = R"({"cancelled":true})"});
    } else if (_settings.Outcome == AccountSignInOutcome::Fail) {
        onResult(SocialLoginResult{.Error = "The log-in could not reach the network"});
    } else {
        const std::string userId = AccountSheet::UserIdOf(ProviderName, details->Email);
        _tokenUserId = userId;
        if (_settings.Outcome == AccountSignInOutcome::NoProfile)
            _profile.reset();
        else
            _profile = SignInUser{userId, details->Name, Trim(details->Email)};
        onResult(SocialLoginResult{.RawResult = Json::Object({{"user_id", userId}}).Dump()});
    }
}

void SocialLoginSdk::LogOut() {
    _profile.reset();
    _tokenUserId.clear();
}

void PlatformSignInSdk::Login(LoginCallback callback) {
    Answer(std::move(callback));
}

Task<> PlatformSignInSdk::Answer(LoginCallback callback) {
    co_await NextFrame();
    callback(0, PlatformUserInfo{}, "Sign-in with this platform is not available on this device");
}

} // namespace TansyBrook
