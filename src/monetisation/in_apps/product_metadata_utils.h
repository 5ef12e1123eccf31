#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/store/store_sdk.h"

namespace TansyBrook {

enum class CostRoundingStyle : uint8_t { Simple, Sale };

/// The price texts of store products.
namespace ProductMetadataUtils {

/// With a no-break space, U+00A0: {0} is the symbol and {1} the price.
inline constexpr const char* SymbolFormat = "{0}\u00A0{1:F2}";
/// {0} is the price and {1} the ISO code.
inline constexpr const char* IsoFormat = "{0:F2}\u00A0{1}";

/// With the currency's symbol where a region writes one, else with its ISO code; empty for none.
std::string GetCost(const std::optional<StoreProductMetadata>& metadata);
std::string GetCost(const std::optional<StoreProductMetadata>& metadata, std::string_view isoFormat,
                    std::string_view symbolFormat);
/// The symbol of the first region that uses the currency, unless it is written right to left. Each code is looked up
/// once a run.
std::optional<std::string> TryGetCurrencySymbol(const std::string& isoCode);
/// The price times `multiplier`, made a nice one: for the undiscounted price of an offer, or the price of a month.
std::optional<StoreProductMetadata> GenerateNiceFakeMetadata(const std::optional<StoreProductMetadata>& base,
                                                             float multiplier, CostRoundingStyle style);
/// Simple keeps two decimals, a half going to the even neighbour; Sale gives the next price ending in .99.
double RoundCost(double cost, CostRoundingStyle style);

} // namespace ProductMetadataUtils

} // namespace TansyBrook
