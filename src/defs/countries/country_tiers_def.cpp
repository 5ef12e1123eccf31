/*
 * Describes a country's code and tier, and the table with its default.
 */
#include "defs/countries/country_tiers_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CountryTierDef) {
    FIELD(Code);
    FIELD(Tier);
}

DESCRIBE(CountryTiersDef) {
    FIELD(DefaultTier);
    FIELD(Tiers);
}

} // namespace TansyBrook
