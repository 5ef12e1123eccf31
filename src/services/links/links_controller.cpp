#include "services/links/links_controller.h"

#include "engine/host/browser.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view PackageId = "com.varnholtgames.thimblecourt";

} // namespace

void LinksController::OpenLegalPage(const std::string& path) {
    const std::string language(LanguageUtils::GetCountryCode(_localization->CurrentLanguage()));
    OpenInBrowser(_server->ConfiguredUrl("SiteUrl", "/site/") + language + path);
}

void LinksController::OpenStore() {
    OpenInBrowser(_server->ConfiguredUrl("StoreUrl", "/site") + "/store/apps/details?id=" + std::string(PackageId));
}

void LinksController::OpenSubscriptions() {
    const std::string store = _server->ConfiguredUrl("SubscriptionsUrl", "/site");
    if (!IsBlank(store))
        OpenInBrowser(store + "/store/account/subscriptions?package=" + std::string(PackageId));
}

void LinksController::OpenConfigured(std::string_view setting) {
    OpenInBrowser(_server->ConfiguredUrl(setting, "/site/"));
}

void InstallLinks(Container& container) {
    container.Bind<LinksController>();
}

} // namespace TansyBrook
