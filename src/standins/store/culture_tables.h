#pragma once

#include <string>
#include <vector>

namespace TansyBrook {

/// A culture that belongs to a region, with the money of that region as the culture writes it.
struct RegionCurrency {
    /// Such as "en_US".
    std::string Culture;
    /// ISO 4217, such as "USD".
    std::string IsoCurrencyCode;
    /// Such as "$".
    std::string CurrencySymbol;
};

/// Every culture of the platform that names a region whose currency is known, in the platform's order. Built on first
/// use, from the locale data of the text library.
const std::vector<RegionCurrency>& RegionCurrencies();

} // namespace TansyBrook
