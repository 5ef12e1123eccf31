/*
 * Builds the addresses of outside pages and opens them in the browser, all through Open, which
 * shows a toast when that fails. The base of an address is looked up by a setting name, and the
 * method adds what follows it.
 */
#include "services/links/links_controller.h"

#include "engine/host/browser.h"
#include "runtime/text/format.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view PackageId = "com.varnholtgames.thimblecourt";

} // namespace

void LinksController::Open(const std::string& url) {
    // Where no browser comes up, the player would see nothing happen at all.
    if (!OpenInBrowser(url))
        _toasts->ShowLongToast(Format(_localization->Localize("ui.links.nobrowser"), url));
}

void LinksController::OpenLegalPage(const std::string& path) {
    // Throws if the current language is None, which has no code.
    const std::string language(LanguageUtils::GetCountryCode(_localization->CurrentLanguage()));
    // No slash is put between base and language, so the base must end with one: "/site/" with
    // English and "/termofuse" gives "/site/en/termofuse". The store paths bring their own slash.
    Open(_server->ConfiguredUrl("SiteUrl", "/site/") + language + path);
}

void LinksController::OpenStore() {
    OpenStorePage(PackageId);
}

void LinksController::OpenStorePage(std::string_view appId) {
    Open(_server->ConfiguredUrl("StoreUrl", "/site") + "/store/apps/details?id=" + std::string(appId));
}

void LinksController::OpenSubscriptions() {
    const std::string store = _server->ConfiguredUrl("SubscriptionsUrl", "/site");
    // Tests the base alone, as the joined address would never be blank.
    if (!IsBlank(store))
        Open(store + "/store/account/subscriptions?package=" + std::string(PackageId));
}

void LinksController::OpenConfigured(std::string_view setting) {
    Open(_server->ConfiguredUrl(setting, "/site/"));
}

void InstallLinks(Container& container) {
    container.Bind<LinksController>();
}

} // namespace TansyBrook
