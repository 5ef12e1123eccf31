#pragma once

#include <string_view>

#include "services/localization/localization_service.h"

namespace TansyBrook::CsvLocalizationParser {

/// Reads a table whose header names the languages after the key column. An unknown or repeated language, or a row with
/// too few texts, fails the whole table.
LocalizationTable Load(std::string_view text);

} // namespace TansyBrook::CsvLocalizationParser
