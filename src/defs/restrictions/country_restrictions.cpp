/*
 * Restrictions on the player's country, each of which asks the country provider again at every
 * test. The tier comparisons and the two kinds with CountryCodes go by the tier entry that the
 * provider finds. CountryRestrictionDef goes by the bare country code and needs no tier.
 */
#include "core/service_locator.h"
#include "defs/countries/country_tier_provider.h"
#include "defs/restriction_def.h"
#include "defs/value_def.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

#include <algorithm>

namespace TansyBrook {
namespace {

Ref<ICountryTierProvider> Countries() {
    return ServiceLocatorHack::Resolve<ICountryTierProvider>();
}

} // namespace

/// Compares the player's tier with `Tier`.
template <class Comparison>
struct TierComparisonDef : RestrictionDef {
    bool IsPasses() const override {
        const std::optional<CountryTierDef> entry = Countries()->TryGetTier();
        // The player's tier is the left operand: with Tier 2, the "greater" kind passes for tier 3
        // and fails for tier 2. Without an entry nothing is compared, and PassIfUnknownCountry is
        // the answer.
        return entry ? Comparison()(entry->Tier, Tier) : PassIfUnknownCountry;
    }

    int Tier = 0;
    bool PassIfUnknownCountry = false;
};

// The kinds differ only in the functor, so one macro gives each its name and the same two fields.
#define DESCRIBE_TIER_RESTRICTION(Name, Comparison)                                                                    \
    using Name = TierComparisonDef<Comparison>;                                                                        \
    DESCRIBE(Name, RestrictionDef) {                                                                                   \
        FIELD(Tier);                                                                                                   \
        FIELD(PassIfUnknownCountry);                                                                                   \
    }

DESCRIBE_TIER_RESTRICTION(CountryTierRestrictionDef, std::equal_to<int>)
DESCRIBE_TIER_RESTRICTION(CountryTierGreaterRestrictionDef, std::greater<int>)
DESCRIBE_TIER_RESTRICTION(CountryTierLessRestrictionDef, std::less<int>)

/// Only a country with a tier counts as listed, and only as its entry spells it.
struct CountriesRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const std::optional<CountryTierDef> entry = Countries()->TryGetTier();
        // The match is exact: "us" in the list does not match an entry whose code is "US".
        return entry && std::ranges::count(CountryCodes, entry->Code) > 0;
    }

    std::vector<std::string> CountryCodes;
};
DESCRIBE(CountriesRestrictionDef, RestrictionDef) {
    FIELD(CountryCodes);
}

struct NotCountriesRestrictionDef : CountriesRestrictionDef {
    // This negates the whole base test, including its failure when there is no entry. A player
    // whose country has no tier therefore passes, as does everyone when the list is empty.
    bool IsPasses() const override { return !CountriesRestrictionDef::IsPasses(); }
};
DESCRIBE(NotCountriesRestrictionDef, CountriesRestrictionDef) {}

/// Goes by the country's code, in any letter case; "all" stands for every known country.
struct CountryRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const std::optional<std::string> code = Countries()->TryGetCode();
        // The code is checked first, so an unknown country fails even when the list holds "all".
        // The list is read at each test, so one that comes from a source may change between tests.
        return code && std::ranges::any_of(AllowedCountries.Get(), [&](const std::string& allowed) {
                   return EqualsIgnoreCase(allowed, "all") || EqualsIgnoreCase(allowed, *code);
               });
    }

    StringArrayDef AllowedCountries;
};
DESCRIBE(CountryRestrictionDef, RestrictionDef) {
    FIELD(AllowedCountries);
}

} // namespace TansyBrook
