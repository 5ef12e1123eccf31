/*
 * Reads remote settings from CSV text, with the key in the first column and the value in the
 * second, and keeps them as text. Conversion happens at each read, through GetString, so a cell
 * that does not fit the type asked for gives that caller's default instead of failing the load.
 */
#include "defs/remote/csv_remote_config_provider.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/data/csv.h"
#include "runtime/text/text.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

constexpr char LogTag[] = "[CsvRemoteConfigProvider] ";

/// Reads a number as a spreadsheet may write it: "1,250", "(3)", "3-", "¤2.5", "1e3".
std::optional<double> ParseSpreadsheetNumber(std::string_view cell) {
    // A comma counts as a thousands separator wherever it stands: "1,250" becomes 1250, and "2,5"
    // would become 25.
    std::string text = Trim(Replace(Replace(cell, "¤", ""), ",", ""));
    // Accounting style: "(3)" becomes "-3". Otherwise a trailing sign moves to the front, so "3-"
    // also becomes "-3".
    if (text.starts_with('(') && text.ends_with(')'))
        text = '-' + Trim(text.substr(1, text.size() - 2));
    else if (text.ends_with('-') || text.ends_with('+'))
        text = text.back() + text.substr(0, text.size() - 1);
    return TryParse<double>(text);
}

} // namespace

void CsvRemoteConfigProvider::LoadData(const std::string& data) {
    Log::Trace(LogTag + data);
    try {
        for (const CsvRow& row : ParseCsv(data)) {
            // Rows with fewer than two cells, such as a lone key, are skipped; cells past the
            // second are ignored.
            if (row.size() > 1)
                _remoteData.Add(row[0], row[1]);
        }
    } catch (const std::exception& error) {
        // An exception ends the load but does not reach the caller, and rows already added stay.
        Log::Error(std::string(LogTag) + error.what(), LogMessageImportance::Low);
    }
}

std::string CsvRemoteConfigProvider::GetString(const std::string& key, const std::string& defaultValue) const {
    return HasKey(key) ? _remoteData.At(key) : defaultValue;
}

bool CsvRemoteConfigProvider::GetBool(const std::string& key, bool defaultValue) const {
    return TryParse<bool>(GetString(key, "")).value_or(defaultValue);
}

int CsvRemoteConfigProvider::GetInt(const std::string& key, int defaultValue) const {
    const std::optional<double> number = ParseSpreadsheetNumber(GetString(key, ""));
    // Only whole numbers within the range of int are accepted: "1e3" gives 1000, while "2.5" and
    // "3000000000" give the default. The range is checked before the plain cast, which is
    // undefined for a value that does not fit.
    return number && *number == SaturatingCast<int>(*number) ? static_cast<int>(*number) : defaultValue;
}

float CsvRemoteConfigProvider::GetFloat(const std::string& key, float defaultValue) const {
    return static_cast<float>(ParseSpreadsheetNumber(GetString(key, "")).value_or(defaultValue));
}

std::string CsvRemoteConfigProvider::DumpData() const {
    std::string lines;
    for (const auto& [key, value] : _remoteData)
        lines += fmt::format("{} = {}\n", key, value);
    return lines;
}

} // namespace TansyBrook
