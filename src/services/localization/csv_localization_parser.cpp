/*
 * Turns a CSV text table into localisation entries keyed by the first column. The header decides
 * which language each further column holds, and each later row with a key becomes one entry.
 * Errors in the table's shape are thrown, while a repeated key is only logged and its first row
 * kept.
 */
#include "services/localization/csv_localization_parser.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/data/csv.h"
#include "runtime/types/registry.h"

namespace TansyBrook::CsvLocalizationParser {
namespace {

std::vector<CsvRow> ReadRows(std::string_view text) {
    try {
        return ParseCsv(text);
    } catch (const CsvError&) {
        // A quoted field that is never closed runs to the end of the table.
        return ParseCsv(std::string(text) + '"');
    }
}

Language ReadLanguage(const std::string& name) {
    const std::vector<Language> all = EnumValues<Language>();
    // The match is exact, letter case included.
    const auto found = std::ranges::find(all, name, EnumName<Language>);
    if (found == all.end())
        throw std::runtime_error("Неизвестный язык " + name);
    return *found;
}

LocalizationData ReadEntry(const CsvRow& row, const std::vector<Language>& languages) {
    // The key takes one cell, so three languages need at least four cells. Cells beyond that are
    // ignored.
    if (row.size() <= languages.size())
        throw std::runtime_error(fmt::format("Key {} has fewer texts than the table has languages", row.front()));
    LocalizationData data{row.front(), std::make_shared<OrderedMap<Language, std::string>>()};
    for (size_t column = 0; column < languages.size(); ++column) {
        // A language repeated in the header is noticed here, at the first row with a key, not when
        // the header is read.
        if (!data.Translations->TryAdd(languages[column], row[column + 1]))
            throw std::runtime_error(fmt::format("The table names {} twice", EnumName(languages[column])));
    }
    return data;
}

} // namespace

LocalizationTable Load(std::string_view text) {
    const std::vector<CsvRow> rows = ReadRows(text);
    LocalizationTable table;
    if (rows.empty())
        return table;
    std::vector<Language> languages;
    std::transform(rows.front().begin() + 1, rows.front().end(), std::back_inserter(languages), ReadLanguage);
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        // The test for an empty key comes first, so such a row may be short of texts. A row with a
        // repeated key is still read in full, and can still fail the table.
        if (!row.front().empty() && !table.TryAdd(row.front(), ReadEntry(row, languages)))
            Log::Error(fmt::format("Duplicate key={0}, skipping", row.front()), LogMessageImportance::Low);
    }
    return table;
}

} // namespace TansyBrook::CsvLocalizationParser
