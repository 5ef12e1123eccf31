/*
 * Joins the CSV files claimed from the Texts folder in a single job. The first header read sets
 * the languages, and later headers and rows are checked against it and against the keys seen so
 * far. Faults are collected along the way and thrown together when the tables are asked for, so
 * one failed run names them all.
 */
#include "bake/text_step.h"

#include "runtime/data/csv.h"
#include "runtime/data/files.h"
#include "runtime/text/text.h"

#include <map>

#include <fmt/format.h>

namespace TansyBrook {

namespace fs = std::filesystem;
using namespace Engine;

namespace {

class TableJoiner {
public:
    void Add(const fs::path& file) {
        const std::string name = file.filename();
        try {
            const std::vector<CsvRow> rows = ParseCsv(ReadFile(file));
            for (size_t index = 0; index < rows.size(); ++index)
                index == 0 ? AddHeader(name, rows[index]) : AddRow(name, rows[index]);
        } catch (const std::exception& error) {
            // A file that cannot be read, or whose header differs, costs only itself: the files
            // after it are still checked.
            _faults.push_back(fmt::format("{}: {}", name, error.what()));
        }
    }

    std::vector<BakedFile> Tables() const {
        if (!_faults.empty())
            throw std::runtime_error(Join(_faults, "\n    "));
        const std::string all = WriteCsv(_all);
        return {{"Localization/Default/Launch.csv", WriteCsv(_launch)},
                {"Localization/Texts.csv", all},
                {"Localization/AddressablessFallback/Texts.csv", all}};
    }

private:
    void AddHeader(const std::string& file, const CsvRow& header) {
        if (_all.empty()) {
            _all = _launch = {header};
            // The title of the first column is not compared: after "key,en,de" a header "id,en,de"
            // passes, while "key,de,en" does not.
            _firstFile = file;
        } else if (!std::equal(header.begin() + 1, header.end(), _all[0].begin() + 1, _all[0].end())) {
            throw std::runtime_error(fmt::format("its header is not \"{}\", as in {}", Join(_all[0], ","), _firstFile));
        }
    }

    void AddRow(const std::string& file, const CsvRow& row) {
        const std::string& key = row.front();
        if (key.empty())
            return;
        const auto fault = [&](std::string_view what) {
            _faults.push_back(fmt::format("{}: '{}' {}", file, key, what));
        };
        const CsvRow& header = _all.front();
        // emplace leaves an existing entry alone, so a third copy of a key is also reported
        // against the first file.
        if (const auto [first, isNew] = _fileOfKey.emplace(key, file); !isNew)
            fault("is already in " + first->second);
        if (row.size() > header.size())
            fault("has more texts than there are languages; a text with a comma needs quotes");
        // A short row gives one fault for each missing language, just as empty cells do.
        for (size_t column = 1; column < header.size(); ++column)
            if (column >= row.size() || row[column].empty())
                fault(fmt::format("has no {} text", header[column]));
        // A faulty row is added too, which does no harm because Tables throws before it writes
        // anything.
        _all.push_back(row);
        if (file == "launch.csv")
            _launch.push_back(row);
    }

    std::vector<CsvRow> _all;
    std::vector<CsvRow> _launch;
    std::string _firstFile;
    std::map<std::string, std::string> _fileOfKey;
    std::vector<std::string> _faults;
};

} // namespace

void PlanTexts(BakePlan& plan) {
    const std::vector<fs::path> files = plan.Claim("Texts", ".csv");
    if (files.empty())
        return;
    const auto run = [files] {
        TableJoiner joiner;
        for (const fs::path& file : files)
            joiner.Add(file);
        return joiner.Tables();
    };
    plan.Add({.Name = "Texts", .Inputs = files, .Code = "tools/bake/text_step.cpp", .Run = run});
}

} // namespace TansyBrook
