/*
 * Holds the shared behaviour of the social services: a cache that stores another service's user in
 * the settings, the sign-in guards for in-memory providers, and a mock. The cache answers
 * IsSignedIn from the stored id, not from the service it wraps. After a restart the two can
 * disagree, with a stored user on one side and an in-memory provider that knows nobody on the
 * other, so SignIn and SignOut check both.
 */
#include "services/social/social_service.h"

#include <stdexcept>

#include "engine/host/stored_settings.h"
#include "runtime/text/format.h"

namespace TansyBrook {

namespace {

// The prefix goes in front: "Google" gives "Google.SocialUserId". Changing a suffix or a prefix
// loses the sign-ins stored so far, and two caches with the same prefix would share one user.
constexpr const char* UserIdSuffix = ".SocialUserId";
constexpr const char* UserNameSuffix = ".SocialUserName";
constexpr const char* EmailSuffix = ".SocialEmail";

} // namespace

std::string CachingSocialService::Id() const {
    return SocialService->Id();
}
std::string CachingSocialService::UserId() const {
    return Read(UserIdSuffix);
}
std::string CachingSocialService::UserName() const {
    return Read(UserNameSuffix);
}
std::string CachingSocialService::Email() const {
    return Read(EmailSuffix);
}
bool CachingSocialService::IsSignedIn() const {
    return !UserId().empty();
}
bool CachingSocialService::IsEnabled() const {
    return SocialService->IsEnabled();
}

void CachingSocialService::SignIn(Callback<void()> onSuccess, Callback<void()> onFail) {
    if (IsSignedIn())
        throw std::logic_error("User already signed in");
    // The wrapped service may already have a user that the cache lacks. That user is taken over
    // without a new log-in, which providers such as Facebook's would refuse with an exception.
    if (SocialService->IsSignedIn()) {
        Store(SocialService->UserId(), SocialService->UserName(), SocialService->Email());
        onSuccess();
        return;
    }
    // Weak, because this object holds the wrapped service and that service may hold the callbacks;
    // a strong reference would close the circle and keep both alive.
    const Weak<CachingSocialService> self = this;
    SocialService->SignIn(Callback<void()>(this,
                                           [self, onSuccess] {
                                               // Stored before onSuccess, so that the callback
                                               // already finds this service signed in and can read
                                               // the user from it.
                                               self->Store(self->SocialService->UserId(),
                                                           self->SocialService->UserName(),
                                                           self->SocialService->Email());
                                               onSuccess();
                                           }),
                          Callback<void()>(this, [self, onFail] {
                              onFail();
                              // Even a user kept from before: a failed attempt leaves nobody behind.
                              self->Store({}, {}, {});
                          }));
}

void CachingSocialService::SignOut() {
    if (!IsSignedIn())
        throw std::logic_error("User already signed out");
    // After a restart the provider may have no user although one is stored, and its SignOut may
    // throw in that state, so it is asked first.
    if (SocialService->IsSignedIn())
        SocialService->SignOut();
    // Clearing the id is enough, since IsSignedIn looks at nothing else.
    _settings->SetString(Prefix + UserIdSuffix, "");
}

void CachingSocialService::Store(const std::string& userId, const std::string& userName, const std::string& email) {
    _settings->SetString(Prefix + UserIdSuffix, userId);
    _settings->SetString(Prefix + UserNameSuffix, userName);
    _settings->SetString(Prefix + EmailSuffix, email);
}

std::string CachingSocialService::Read(const char* suffix) const {
    return _settings->GetString(Prefix + suffix);
}

// Both guards throw logic_error for calls made in the wrong state, apart from the failures of a
// provider, which go to onFail.
void InMemorySocialService::ThrowIfSignedIn(const char* message) const {
    if (IsSignedIn())
        throw std::logic_error(message);
}

void InMemorySocialService::ThrowIfSignedOut() const {
    if (!IsSignedIn())
        throw std::logic_error("User already signed out");
}

void MockSocialService::SignIn(Callback<void()> onSuccess, Callback<void()> onFail) {
    ThrowIfSignedIn();
    // The same flag drives IsEnabled, so a mock that cannot be used reports itself disabled and
    // also fails a sign-in at once.
    if (!_canBeUsed) {
        onFail();
        return;
    }
    // With the default id "12345" the name becomes "UserName_12345", and the e-mail is built from
    // the same id.
    SetUser(_configuredUserId, Format(UserNameFormat, _configuredUserId), Format(EmailFormat, _configuredUserId));
    onSuccess();
}

void MockSocialService::SignOut() {
    ThrowIfSignedOut();
    // The e-mail stays, as the mock has always done.
    _userId.clear();
    _userName.clear();
}

} // namespace TansyBrook
