/*
 * Finds the player's country code by asking a geolocation service, reading the device's region, or
 * trying a list of resolvers in order. An empty string means "not found"; the proxy turns it into
 * an exception, so that empty answers and thrown errors take the same path to the next resolver.
 * The web resolver looks in the stored settings before it sends a request, and writes a code it
 * receives there.
 */
#include "services/countries/country_resolvers.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/game.h"
#include "engine/host/device_locale.h"
#include "engine/host/stored_settings.h"
#include "engine/net/http.h"
#include "standins/geolocation/local_geolocation.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view CountryCodeSettings = "WebCountryResolver.CountryCode";
/// Start-up waits for the answer.
constexpr double DefaultTimeoutSeconds = 3;

} // namespace

Task<std::string> WebCountryResolver::ResolveAsync() {
    if (std::string stored = _settings->GetString(CountryCodeSettings); !stored.empty())
        co_return stored;

    const double timeout = Game::Current().Config("GeolocationTimeout", DefaultTimeoutSeconds).AsDouble();
    const HttpResponse response = co_await Http::Send({.Url = GeolocationUrl(*_server), .TimeoutSeconds = timeout});
    if (!response.IsSuccess()) {
        Log::Error("[WebCountryResolver] " + response.Error, LogMessageImportance::Low);
        co_return "";
    }
    // An answer without a code leaves the setting as it was, normally empty, and the read below
    // then returns that. A JsonError is not caught here and reaches the awaiting caller.
    if (const std::optional<std::string> code = ReadAnswer(response.Body))
        _settings->SetString(CountryCodeSettings, *code);
    co_return _settings->GetString(CountryCodeSettings);
}

std::optional<std::string> WebCountryResolver::ReadAnswer(std::string_view body) {
    const Json location = Json::Parse(body);
    const Json* code = location.Find("countryCode");
    // A code that is not a text counts as absent: {"countryCode": 7} gives no value.
    return code && code->IsText() ? std::optional(code->AsText()) : std::nullopt;
}

Task<std::string> CurrentRegionCountryResolver::ResolveAsync() {
    co_return DeviceRegion();
}

Task<std::string> ProxyCountryResolver::ResolveAsync() {
    for (const Ref<ICountryResolver>& resolver : _resolvers) {
        try {
            std::string code = co_await resolver->ResolveAsync();
            if (code.empty())
                throw CountryNotResolvedException();
            co_return code;
        } catch (const std::exception& error) {
            // typeid on a reference to a polymorphic object yields its actual class, so the log
            // tells the resolvers apart.
            const ICountryResolver& failed = *resolver;
            Log::Error(fmt::format("Failed to resolve country from {}\n{}", ShortTypeName(typeid(failed)),
                                   Log::Describe(error)),
                       LogMessageImportance::Low);
        }
    }
    co_return "";
}

} // namespace TansyBrook
