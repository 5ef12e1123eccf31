/*
 * Registers container factories for the two sign-in SDKs and for the controller that holds the
 * social services. The settings are read once, when InstallSocialServices runs, and each factory
 * keeps its own copy, so everything built later works from the same values. The controller's
 * factory builds either one mock service or the Google and Facebook pair, and wraps each in a
 * cache with its own prefix before passing the list on.
 */
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "services/social/provider_social_services.h"
#include "services/social/social_service.h"
#include "services/social/social_service_controller.h"
#include "standins/social/account_settings.h"

namespace TansyBrook {
namespace {

// The localization service is resolved on each lookup, not when the translator is made. The lambda
// holds the container by reference, so the container must outlive it.
SdkOverlay::Translator Translator(Container& container) {
    return {&container,
            [&container](const std::string& key) { return container.Resolve<ILocalizationService>()->Localize(key); }};
}

Ref<ISocialService> Cached(Container& container, const std::string& prefix, Ref<ISocialService> service) {
    return container.Create<CachingSocialService>(prefix, std::move(service));
}

} // namespace

void InstallSocialServices(Container& container) {
    const AccountSettings settings = AccountSettings::Read();
    container.BindFactory<ProviderSignInSdk>([settings](Container& container) {
        return container.Create<ProviderSignInSdk>(settings, Translator(container));
    });
    container.BindFactory<SocialLoginSdk>(
        [settings](Container& container) { return container.Create<SocialLoginSdk>(settings, Translator(container)); });
    container
        .BindFactory<SocialServiceController>([settings](Container& container) {
            std::vector<Ref<ISocialService>> services;
            if (settings.Services == AccountServicesKind::Mock) {
                services.push_back(
                    Cached(container, "mock",
                           container.Create<MockSocialService>(settings.MockUserId, settings.MockCanBeUsed)));
            } else {
                // The controller lists its services in the order given here, so Google comes
                // before Facebook.
                services.push_back(
                    Cached(container, "google", container.Create<GoogleSocialService>(settings.WebClientId)));
                services.push_back(Cached(container, "facebook", container.Create<FacebookSocialService>()));
            }
            return container.Create<SocialServiceController>(std::move(services));
        })
        .As<ISocialServiceController>();
}

} // namespace TansyBrook
