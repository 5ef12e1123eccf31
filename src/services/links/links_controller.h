#pragma once

#include "runtime/types/inject.h"
#include <string>

namespace TansyBrook {

class ILocalizationService;
class INativeToasts;
class LocalServer;

/// Opens the outside pages that screens link to, in the player's browser, and shows the address where none opens.
class LinksController final : public virtual Object {
public:
    void OpenTermsOfUse() { OpenLegalPage("/termofuse"); }
    void OpenPrivacyPolicy() { OpenLegalPage("/privacyPolicy"); }
    void OpenStore();
    /// The store's page of the app of that id.
    void OpenStorePage(std::string_view appId);
    /// Does nothing when its address is configured as blank.
    void OpenSubscriptions();
    void OpenFacebook() { OpenConfigured("FacebookUrl"); }
    void OpenInstagram() { OpenConfigured("InstagramUrl"); }
    void OpenCrossPromo() { OpenConfigured("CrossPromoUrl"); }

private:
    void Open(const std::string& url);
    void OpenLegalPage(const std::string& path);
    void OpenConfigured(std::string_view setting);

    Inject<ILocalizationService> _localization;
    LazyInject<LocalServer> _server;
    LazyInject<INativeToasts> _toasts;
};

void InstallLinks(Container& container);

} // namespace TansyBrook
