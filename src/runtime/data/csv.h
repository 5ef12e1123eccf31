#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CsvRow = std::vector<std::string>;

/// Reads rows of fields, skipping empty lines and a byte-order mark, and trimming nothing. A field that begins with a
/// double quote may hold separators, line breaks and doubled quotes; one left open is a CsvError that gives its line.
std::vector<CsvRow> ParseCsv(std::string_view text, char separator = ',');

/// A line a row, with quotes only where they are needed.
std::string WriteCsv(const std::vector<CsvRow>& rows, char separator = ',');

} // namespace Engine
