/*
 * Answers the geolocation route with a country code in JSON. The body is built once, when the
 * route is added, so a later change of the setting or the region does not reach it.
 */
#include "standins/geolocation/local_geolocation.h"

#include "engine/game.h"
#include "engine/host/device_locale.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view Path = "/geolocation";
constexpr std::string_view FallbackCountry = "US";

} // namespace

void ServeGeolocation(LocalServer& server) {
    const std::string region = DeviceRegion();
    // The setting wins over the region, and a device that reports no region counts as US.
    const Json country = Game::Current().Config("Country", region.empty() ? FallbackCountry : region);
    const std::string body = Json::Object({{"status", "success"}, {"countryCode", country}}).Dump();
    server.AddRoute(HttpMethod::Get, Path, [body](const ServerRequest&) {
        return HttpResponse{.Headers = {{"Content-Type", "application/json"}}, .Body = body};
    });
}

std::string GeolocationUrl(LocalServer& server) {
    return server.ConfiguredUrl("GeolocationUrl", Path);
}

} // namespace TansyBrook
