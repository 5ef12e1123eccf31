#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

struct CountryTierDef {
    /// Two letters, such as "DE".
    std::string Code;
    uint16_t Tier = 0;
};

/// Sorts countries into numbered tiers, by which restrictions gate offers and content.
struct CountryTiersDef : virtual Object {
    /// Only for display: no restriction goes by it.
    CountryTierDef DefaultTier;
    std::vector<CountryTierDef> Tiers;
};

} // namespace TansyBrook
