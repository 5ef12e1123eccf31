/*
 * Builds a table of cultures and the currencies of their regions by walking ICU's available
 * locales once, skipping those without a usable region or currency, and keeps it for the life of
 * the process.
 */
#include "standins/store/culture_tables.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace TansyBrook {

namespace {

std::string ToUtf8(const UChar* text, int32_t length) {
    // One UTF-16 unit becomes at most three UTF-8 bytes, and one more byte leaves room for the
    // terminator: "€" gets 4 bytes, of which 3 remain after the resize. A failed conversion gives
    // an empty string.
    std::string bytes(static_cast<size_t>(length) * 3 + 1, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(bytes.data(), static_cast<int32_t>(bytes.size()), &written, text, length, &status);
    bytes.resize(U_SUCCESS(status) ? static_cast<size_t>(written) : 0);
    return bytes;
}

std::vector<RegionCurrency> Build() {
    std::vector<RegionCurrency> regions;
    for (int32_t index = 0, count = uloc_countAvailable(); index < count; ++index) {
        const char* culture = uloc_getAvailable(index);
        char country[ULOC_COUNTRY_CAPACITY] = {};
        UErrorCode status = U_ZERO_ERROR;
        // A neutral culture names no region, and a number such as 001 names a continent.
        if (uloc_getCountry(culture, country, sizeof country, &status) <= 0 || U_FAILURE(status) ||
            (country[0] >= '0' && country[0] <= '9'))
            continue;
        UChar currency[4] = {};
        if (ucurr_forLocale(culture, currency, 4, &status) != 3 || U_FAILURE(status))
            continue;
        UBool isChoiceFormat = false;
        int32_t length = 0;
        // The text belongs to ICU, so the row stores its own UTF-8 copy.
        const UChar* symbol = ucurr_getName(currency, culture, UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
        if (U_FAILURE(status) || !symbol)
            continue;
        regions.push_back({culture, ToUtf8(currency, 3), ToUtf8(symbol, length)});
    }
    return regions;
}

} // namespace

const std::vector<RegionCurrency>& RegionCurrencies() {
    // A local static is initialised once even when several threads call first, and the reference
    // stays valid afterwards.
    static const std::vector<RegionCurrency> regions = Build();
    return regions;
}

} // namespace TansyBrook
