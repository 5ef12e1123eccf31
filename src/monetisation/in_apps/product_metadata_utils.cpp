/*
 * Turns store metadata into price text and makes up metadata for a scaled price. The text uses a
 * currency symbol where a usable one is found and the ISO code otherwise. Symbol lookups are
 * cached for the running game. A made-up price is rounded in the chosen style, and its text and
 * number come from the same rounded value.
 */
#include "monetisation/in_apps/product_metadata_utils.h"

#include <cmath>
#include <set>

#include "runtime/objects/game_local.h"
#include "runtime/text/format.h"
#include "runtime/values/numbers.h"
#include "runtime/values/ordered_map.h"
#include "standins/store/culture_tables.h"

namespace TansyBrook::ProductMetadataUtils {

namespace {

/// Currencies whose symbols read wrongly where they are shown.
const std::set<std::string, std::less<>> NoSymbol = {"ETB", "AMD", "KHR", "LKR"};
constexpr std::string_view RightToLeftMark = "\u200F";

struct SymbolCache {
    OrderedMap<std::string, std::optional<std::string>> Symbols;
};

std::optional<std::string> FindSymbol(const std::string& isoCode) {
    if (NoSymbol.contains(isoCode))
        return std::nullopt;
    for (const RegionCurrency& region : RegionCurrencies()) {
        // A symbol with the right-to-left mark is passed over, but the search goes on: another
        // region with the same currency may have one without it.
        if (region.IsoCurrencyCode == isoCode && region.CurrencySymbol.find(RightToLeftMark) == std::string::npos)
            return region.CurrencySymbol;
    }
    return std::nullopt;
}

/// To cents, as the decimal that the price reads as: 2.345 is a half, though its double lies just below it.
double RoundDecimalHalfToEven(double cost) {
    const std::string text = FormatValue(std::abs(cost), "F6");
    const size_t point = text.find('.');
    // Six decimals split into two for the cents and four for the rest. 2.345 gives 234 and 5000,
    // an exact half on an even number, so it stays 2.34; 2.355 gives 235 and 5000 and goes up to
    // 2.36.
    int64_t cents = Parse<int64_t>(text.substr(0, point)) * 100 + Parse<int64_t>(text.substr(point + 1, 2));
    const int64_t rest = Parse<int64_t>(text.substr(point + 3));
    if (rest > 5000 || (rest == 5000 && cents % 2 != 0))
        ++cents;
    return std::copysign(static_cast<double>(cents) / 100, cost);
}

} // namespace

std::string GetCost(const std::optional<StoreProductMetadata>& metadata) {
    return GetCost(metadata, IsoFormat, SymbolFormat);
}

std::string GetCost(const std::optional<StoreProductMetadata>& metadata, std::string_view isoFormat,
                    std::string_view symbolFormat) {
    if (!metadata)
        return {};
    // The argument order differs: the symbol format gets the symbol first, the ISO format the
    // price first. Custom formats have to follow this.
    if (const std::optional<std::string> symbol = TryGetCurrencySymbol(metadata->IsoCurrencyCode))
        return Format(symbolFormat, *symbol, metadata->LocalizedPrice);
    return Format(isoFormat, metadata->LocalizedPrice, metadata->IsoCurrencyCode);
}

std::optional<std::string> TryGetCurrencySymbol(const std::string& isoCode) {
    if (isoCode.empty())
        return std::nullopt;
    auto& cache = GameLocal<SymbolCache>().Symbols;
    const std::optional<std::string>* symbol = cache.Find(isoCode);
    // A failed search is cached too, as an empty optional, so the regions are not scanned again
    // for that code.
    if (!symbol)
        symbol = &cache.Add(isoCode, FindSymbol(isoCode));
    return *symbol && !(*symbol)->empty() ? *symbol : std::nullopt;
}

std::optional<StoreProductMetadata> GenerateNiceFakeMetadata(const std::optional<StoreProductMetadata>& base,
                                                             float multiplier, CostRoundingStyle style) {
    if (!base)
        return std::nullopt;
    // The multiplier goes through its shortest text because widening a float shows its error: 0.7f
    // would become about 0.69999999, while the text gives 0.7.
    const double rounded = RoundCost(base->LocalizedPrice * Parse<double>(ShortestText(multiplier)), style);
    return StoreProductMetadata{FormatValue(rounded), base->LocalizedTitle, base->LocalizedDescription,
                                base->IsoCurrencyCode, rounded};
}

double RoundCost(double cost, CostRoundingStyle style) {
    switch (style) {
    case CostRoundingStyle::Simple: return RoundDecimalHalfToEven(cost);
    // One cent below the next whole number: 4.2 becomes 4.99, and so does an exact 5.
    case CostRoundingStyle::Sale: return CeilToInt(static_cast<float>(cost)) - 0.01;
    }
    return cost;
}

} // namespace TansyBrook::ProductMetadataUtils
