/*
 * Keeps the social services by id and tracks which one is current, so that the rest of the game
 * can ask for the user without knowing the provider. Setup picks up a sign-in that a service still
 * has from before. SignIn leads to OnServiceSignedIn, either directly or through the provider's
 * success callback, and there the current service is replaced. A failed attempt does not touch the
 * current service, so the player keeps the earlier account.
 */
#include "services/social/social_service_controller.h"

#include <stdexcept>

#include "services/sessions/session_watcher.h"
#include "services/social/social_service.h"

namespace TansyBrook {

SocialServiceController::SocialServiceController(std::vector<Ref<ISocialService>> socialServices) {
    for (auto& service : socialServices)
        _socialServices.Set(service->Id(), std::move(service));
}

void SocialServiceController::Setup() {
    // The first service found signed in becomes current and the search ends; others that are
    // signed in as well are left as they are.
    for (const auto& [id, service] : _socialServices)
        if (service->IsSignedIn()) {
            _currentSocialService = service;
            OnSignedIn.Raise();
            return;
        }
}

void SocialServiceController::SignIn(const std::string& socialServiceId, Callback<void()> onSuccess,
                                     Callback<void()> onFail) {
    const Ref<ISocialService>* found = _socialServices.Find(socialServiceId);
    // An unknown id is a caller's mistake: it throws, and neither callback is called.
    if (!found)
        throw std::invalid_argument("Invalid socialServiceId=" + socialServiceId);
    const Ref<ISocialService> service = *found;
    // With a user already there no provider screen opens, so the session trigger is left alone and
    // the service just becomes current.
    if (service->IsSignedIn()) {
        OnServiceSignedIn(service, std::move(onSuccess));
        return;
    }
    // The provider's own screen takes the game to the background and back.
    _sessionWatcher->UseTriggerOnce("social_signin");
    // Weak: the provider keeps the callback, and the service keeps the provider.
    const Weak<ISocialService> chosen = service;
    service->SignIn(Callback<void()>(this,
                                     [this, chosen, onSuccess] {
                                         if (const Ref<ISocialService> service = chosen)
                                             OnServiceSignedIn(service, onSuccess);
                                     }),
                    std::move(onFail));
}

void SocialServiceController::OnServiceSignedIn(Ref<ISocialService> service, Callback<void()> onSuccess) {
    // Moving from Google to Facebook signs Google out first. When the same service signs in again
    // this must be skipped, or it would lose the user it has just obtained.
    if (_currentSocialService && _currentSocialService != service)
        SignOut();
    _currentSocialService = service;
    // The current service is set by now, so the getters already answer for the new user in the
    // callback, and the listeners of OnSignedIn follow after it.
    onSuccess();
    OnSignedIn.Raise();
}

void SocialServiceController::SignOut() {
    if (!_currentSocialService)
        return;
    // A service may have lost its user on its own, and some of them throw when asked to sign out
    // twice.
    if (_currentSocialService->IsSignedIn())
        _currentSocialService->SignOut();
    // From here the getters return empty strings, even though a CachingSocialService would still
    // give the stored name and e-mail.
    _currentSocialService = nullptr;
}

bool SocialServiceController::IsSignedIn() const {
    // A current service alone is not enough: if it was signed out directly, it stays current here
    // and GetCurrentSocialService still gives its id.
    return _currentSocialService && _currentSocialService->IsSignedIn();
}

std::string SocialServiceController::GetCurrentSocialService() const {
    return _currentSocialService ? _currentSocialService->Id() : std::string();
}

std::vector<std::string> SocialServiceController::GetSocialServices() const {
    std::vector<std::string> ids;
    for (const auto& [id, service] : _socialServices)
        ids.push_back(id);
    return ids;
}

std::string SocialServiceController::GetUserId() const {
    return _currentSocialService ? _currentSocialService->UserId() : std::string();
}

std::string SocialServiceController::GetUserName() const {
    return _currentSocialService ? _currentSocialService->UserName() : std::string();
}

std::string SocialServiceController::GetEmail() const {
    return _currentSocialService ? _currentSocialService->Email() : std::string();
}

} // namespace TansyBrook
