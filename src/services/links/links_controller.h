#pragma once

#include "runtime/inject.h"
#include <string>

namespace TansyBrook {

class ILocalizationService;
class LocalServer;

/// Opens the outside pages that screens link to, in the player's browser.
class LinksController final : public virtual Object {
public:
    void OpenTermsOfUse() { OpenLegalPage("/termofuse"); }
    void OpenPrivacyPolicy() { OpenLegalPage("/privacyPolicy"); }
    void OpenStore();

private:
    void OpenLegalPage(const std::string& path);

    Inject<ILocalizationService> _localization;
    LazyInject<LocalServer> _server;
};

} // namespace TansyBrook
