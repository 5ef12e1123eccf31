/*
 * Signs the player in through three different packages and keeps the result in the user fields of
 * InMemorySocialService. Google's answer is awaited in a coroutine, Facebook's arrives in a
 * callback, and Apple's arrives in a callback but is handled a frame later. In each flow SetUser
 * comes before onSuccess, because a caller such as CachingSocialService reads the fields from
 * inside that callback. Facebook and Apple throw on a second sign-in and on a sign-out with nobody
 * signed in; Google does neither.
 */
#include "services/social/provider_social_services.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "runtime/data/json.h"
#include "runtime/text/masked.h"

namespace TansyBrook {
namespace {

constexpr char GoogleTag[] = "[GoogleAuthService] ";
constexpr char FacebookTag[] = "[FacebookAuthService] ";
constexpr char AppleTag[] = "<b><color=#A0A0A0FF>[AppleSocialService]</color></b>";

std::string AppleLine(std::string_view text) {
    return std::string(AppleTag) + "\n" + std::string(text);
}

} // namespace

GoogleSocialService::GoogleSocialService(const std::string& webClientId) {
    Log::Trace(std::string(GoogleTag) + "Init");
    // The domain is appended without a check, so the caller must pass the bare identifier:
    // "123-abc" is completed here, while an id that already had its domain would get it twice.
    _configuration = SignInConfiguration{
        .WebClientId = webClientId + ClientIdDomain, .UseGameSignIn = false, .RequestIdToken = false};
}

void GoogleSocialService::SignIn(Callback<void()> onSuccess, Callback<void()> onFail) {
    // Unlike the other providers, a second sign-in simply asks the package again.
    SignInAsync(std::move(onSuccess), std::move(onFail));
}

// The callbacks are taken by value, since the coroutine goes on after SignIn has returned and its
// arguments are gone.
Task<> GoogleSocialService::SignInAsync(Callback<void()> onSuccess, Callback<void()> onFail) {
    std::optional<SignInUser> user;
    try {
        // The package is configured before each attempt, ahead of the call that uses the
        // configuration.
        _sdk->SetConfiguration(_configuration);
        user = co_await _sdk->SignIn();
    } catch (const OperationCancelled&) {
        // A cancellation is not a failed log-in: it is passed on without an error in the log. This
        // handler has to stand before the general one to be reached.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string(GoogleTag) + "Authentication fail: " + error.what());
        onFail();
        co_return;
    }
    // The package can also finish without an exception and without a user; that counts as a
    // failure too.
    if (!user) {
        Log::Error(std::string(GoogleTag) + "Authentication fail");
        onFail();
        co_return;
    }
    Log::Trace(std::string(GoogleTag) + "Authentication success, UserId = " + MaskedId(user->UserId));
    SetUser(user->UserId, user->DisplayName, user->Email);
    // Called outside the try block, so an exception from the caller's own callback is not mistaken
    // for a failed authentication.
    onSuccess();
}

void GoogleSocialService::SignOut() {
    // The user is forgotten first, so the game counts as signed out even if the package throws
    // below.
    SetUser({}, {}, {});
    try {
        _sdk->SignOut();
    } catch (const std::exception& error) {
        Log::Error(std::string(GoogleTag) + "Sign out error: " + error.what());
    }
}

void FacebookSocialService::SignIn(Callback<void()> onSuccess, Callback<void()> onFail) {
    // Stands outside the try block: signing in twice is a caller's mistake and reaches the caller
    // as an exception, not as onFail.
    ThrowIfSignedIn();
    try {
        _sdk->LogInWithReadPermissions(
            {"public_profile", "email"},
            {this, [this, onSuccess, onFail](const std::optional<SocialLoginResult>& result) {
                 OnResult(result, onSuccess, onFail);
             }});
    } catch (const std::exception& error) {
        // Covers a log-in that could not be started. The outcome of one that did start is judged
        // in OnResult.
        Log::Error(std::string(FacebookTag) + "Authentication API call fail: " + error.what());
        onFail();
    }
}

// Sorts the answer by elimination: missing, error, cancelled, empty, and at last a profile. The
// branches without a profile just log and fall through to the single onFail at the end, while the
// successful one returns before it.
void FacebookSocialService::OnResult(const std::optional<SocialLoginResult>& result, const Callback<void()>& onSuccess,
                                     const Callback<void()>& onFail) {
    try {
        if (!result) {
            Log::Error(std::string(FacebookTag) + "Null response");
        } else if (!result->Error.empty()) {
            Log::Error(std::string(FacebookTag) + result->Error);
        } else if (result->Cancelled) {
            // A player who backs out is no error, hence the trace level, but the caller still gets
            // onFail.
            Log::Trace(std::string(FacebookTag) + "Cancelled: " + result->RawResult);
        } else if (result->RawResult.empty()) {
            Log::Error(std::string(FacebookTag) + "Empty response");
        } else if (const auto& profile = _sdk->CurrentProfile()) {
            // The profile may come without an id; the access token's user id then takes its place,
            // since IsSignedIn depends on the id alone.
            SetUser(!profile->UserId.empty() ? profile->UserId : _sdk->CurrentAccessTokenUserId(), profile->DisplayName,
                    profile->Email);
            Log::Trace(std::string(FacebookTag) + "UserId " + MaskedId(_userId));
            Log::Trace(std::string(FacebookTag) + "UserName " + _userName);
            Log::Trace(std::string(FacebookTag) + "Email " + MaskedId(_email));
            onSuccess();
            return;
        } else {
            Log::Error(std::string(FacebookTag) + "Null profile");
        }
    } catch (const std::exception& error) {
        Log::Error(std::string(FacebookTag) + "Authentication fail: " + error.what());
    }
    onFail();
}

void FacebookSocialService::SignOut() {
    ThrowIfSignedOut();
    // Forgets the user before calling the SDK, so the local state is cleared whatever LogOut does.
    SetUser({}, {}, {});
    _sdk->LogOut();
}

void AppleSocialService::SignIn(Callback<void()> onSuccess, Callback<void()> onFail) {
    ThrowIfSignedIn("[AppleSocialService] User already signed in");
    _signIn->Login({this, [this, onSuccess, onFail](int credentialState, const PlatformUserInfo& userInfo,
                                                    const std::string& error) {
                        OnLogin(credentialState, userInfo, error, onSuccess, onFail);
                    }});
}

// The arguments are taken by value although the SDK's callback gets references: the coroutine
// suspends before it reads them, and by then the referenced objects may be gone.
Task<> AppleSocialService::OnLogin(int credentialState, PlatformUserInfo userInfo, std::string error,
                                   Callback<void()> onSuccess, Callback<void()> onFail) {
    // Moves the handling out of the SDK's callback and into the next frame.
    co_await NextFrame();
    try {
        // The identity token is a credential: the log says only whether one came. The id and the address, from
        // which the id follows, are masked.
        const Json received = Json::Object({{"credentialState", credentialState},
                                            {"userId", MaskedId(userInfo.UserId)},
                                            {"email", MaskedId(userInfo.Email)},
                                            {"displayName", userInfo.DisplayName},
                                            {"hasIdToken", !userInfo.IdToken.empty()},
                                            {"userInfoError", userInfo.Error},
                                            {"userDetectionStatus", userInfo.UserDetectionStatus},
                                            {"error", error}});
        Log::Trace(AppleLine(received.Dump(false)));
        // Errors come by two ways, the separate argument and the field in the user info, and both
        // must be empty for a sign-in. The credential state is logged but decides nothing.
        if (!error.empty()) {
            Log::Error(AppleLine("Error: " + error));
            onFail();
        } else if (userInfo.Error.empty()) {
            SetUser(userInfo.UserId, userInfo.DisplayName, userInfo.Email);
            onSuccess();
        } else {
            Log::Error(AppleLine(" Error: " + userInfo.Error));
            onFail();
        }
    } catch (const std::exception& failure) {
        Log::Error(AppleLine(failure.what()));
    }
}

void AppleSocialService::SignOut() {
    ThrowIfSignedOut();
    // There is no call to the package here: signing out just forgets the user in memory.
    SetUser({}, {}, {});
}

} // namespace TansyBrook
