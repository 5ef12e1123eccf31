/*
 * Turns CSV text into rows of strings and back. The parser walks one position through the text,
 * handing quoted parts to ReadQuoted, and the writer quotes whatever the parser would otherwise
 * split, skip or strip.
 */
#include "runtime/data/csv.h"

#include "runtime/text/text.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

/// Reads the quoted text whose opening quote is at `position`, and moves past its closing quote.
std::string ReadQuoted(std::string_view text, size_t& position) {
    size_t end = text.find('"', position + 1);
    // A quote followed by another is an escaped one, so both are stepped over. In "a""b",c the
    // search stops first at index 2, then at 5, and the field is a"b.
    while (end != std::string_view::npos && text.substr(end + 1).starts_with('"'))
        end = text.find('"', end + 2);
    if (end == std::string_view::npos)
        throw CsvError(
            fmt::format("line {}: the quote is never closed", std::ranges::count(text.substr(0, position), '\n') + 1));
    const std::string_view quoted = text.substr(position + 1, end - position - 1);
    position = end + 1;
    return Replace(quoted, "\"\"", "\"");
}

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, char separator) {
    text = WithoutByteOrderMark(text);
    const std::string fieldEnds{separator, '\r', '\n'};
    std::vector<CsvRow> rows;
    size_t position = 0;
    // Passes over blank lines and also the line feed left behind when a row ended at the carriage
    // return of a CRLF pair.
    while ((position = text.find_first_not_of("\r\n", position)) != std::string_view::npos) {
        CsvRow& row = rows.emplace_back();
        for (bool isSeparated = true; isSeparated;) {
            std::string field = text.substr(position).starts_with('"') ? ReadQuoted(text, position) : "";
            const size_t end = std::min(text.find_first_of(fieldEnds, position), text.size());
            // Text between a closing quote and the next separator is kept, so "a"b reads as ab.
            row.push_back(field.append(text.substr(position, end - position)));
            isSeparated = end < text.size() && text[end] == separator;
            // After a trailing separator the loop runs once more and adds an empty field: "a,"
            // gives two fields, the second empty.
            position = std::min(end + 1, text.size());
        }
    }
    return rows;
}

std::string WriteCsv(const std::vector<CsvRow>& rows, char separator) {
    const std::string special{separator, '"', '\r', '\n'};
    std::string text;
    // Copies each row, because its fields are quoted in place.
    for (CsvRow row : rows) {
        for (std::string& field : row) {
            // Bare, these would be skipped as an empty line or as the file's byte-order mark.
            const bool wouldBeSkipped = (field.empty() && row.size() == 1) || WithoutByteOrderMark(field) != field;
            if (wouldBeSkipped || field.find_first_of(special) != std::string::npos)
                field = '"' + Replace(field, "\"", "\"\"") + '"';
        }
        text += Join(row, {&separator, 1}) + '\n';
    }
    return text;
}

} // namespace Engine
