/*
 * Finds the player's country, lets a stored replacement override it, and looks the result up in
 * the tier table. Initialize keeps the resolved code in _country; the lookups go through
 * EffectiveCode, which reads the settings anew at each call, so setting or clearing a replacement
 * takes effect at once. With no replacement and no resolved country the code is empty, and
 * TierOrDefault falls back to the default tier.
 */
#include "defs/countries/country_tier_provider.h"

#include "core/logging/log.h"
#include "defs/game_def.h"
#include "engine/host/stored_settings.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "services/countries/country_resolvers.h"
#include "standins/backend/reporting_sdks.h"
#include "standins/geolocation/local_geolocation.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view CountryCheatReplacement = "Cheats.CountryReplacement";

} // namespace

Task<> CountryTierProvider::Initialize() {
    try {
        _country = co_await _resolver->ResolveAsync();
        // While a replacement is set, the crash reports and the log get the replacement, not the
        // country just resolved.
        const std::string code = EffectiveCode();
        if (!code.empty())
            _crashReports->SetCustomKey("country", code);
        Log::Trace("[CountryTierProvider] Country resolved: " + code);
    } catch (const std::exception& error) {
        // The error ends here, so a failed lookup does not fail the task; _country keeps its
        // earlier value, which is empty at first.
        Log::Exception(error);
    }
}

std::string CountryTierProvider::EffectiveCode() const {
    return IsReplaced() ? _settings->GetString(CountryCheatReplacement) : _country;
}

std::optional<CountryTierDef> CountryTierProvider::TryGetTier() const {
    const std::string code = EffectiveCode();
    for (const CountryTierDef& entry : _defs->CountryTiers->Tiers) {
        // An empty code matches nothing, not even an entry whose Code is empty. Case is ignored,
        // so "de" finds the entry "DE", and the first match wins.
        if (!code.empty() && EqualsIgnoreCase(entry.Code, code))
            return entry;
    }
    return std::nullopt;
}

CountryTierDef CountryTierProvider::TierOrDefault() const {
    return TryGetTier().value_or(_defs->CountryTiers->DefaultTier);
}

std::optional<std::string> CountryTierProvider::TryGetCode() const {
    const std::string code = EffectiveCode();
    return IsBlank(code) ? std::nullopt : std::optional(code);
}

bool CountryTierProvider::IsReplaced() const {
    // A blank stored value counts as no replacement, so replacing with a blank code brings the
    // resolved country back.
    return !IsBlank(_settings->GetString(CountryCheatReplacement));
}

void CountryTierProvider::ReplaceCountry(const std::string& code) {
    // Logged before the write, since EffectiveCode would return the new code afterwards.
    Log::Trace(fmt::format("[CountryTierProvider] Country replaced from '{}' to '{}'.", EffectiveCode(), code));
    _settings->SetString(CountryCheatReplacement, code);
}

void CountryTierProvider::ClearCountryReplacement() {
    _settings->DeleteKey(CountryCheatReplacement);
}

void InstallCountryTiers(Container& container) {
    ServeGeolocation(*container.Resolve<LocalServer>());
    const auto makeResolver = [](Container& owner) {
        return owner.Create<ProxyCountryResolver>(ProxyCountryResolver::Resolvers{
            owner.Create<WebCountryResolver>(), owner.Create<CurrentRegionCountryResolver>()});
    };
    container.BindFactory<ICountryResolver>(makeResolver).Transient();
    container.Bind<CountryTierProvider>().As<ICountryTierProvider, ICheatableCountryTierProvider>();
}

} // namespace TansyBrook
