#include "services/links/links_controller.h"

#include "engine/host/browser.h"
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

} // namespace TansyBrook
