/*
 * Tries the readers of text tables and of binding expressions on arbitrary input. Malformed text
 * may be refused with the expected error, but accepted CSV rows must be the same after writing and
 * reading, and an expression's validity must not change with its variables' values.
 */
#include <numeric>

#include "binding/evaluator.h"
#include "binding/scene/binding_path.h"
#include "fuzz/targets.h"
#include "runtime/data/csv.h"
#include "runtime/text/format.h"
#include "services/localization/csv_localization_parser.h"

namespace TansyBrook::Fuzz {

void TextTable(std::string_view input) {
    std::vector<CsvRow> rows;
    if (Survives<CsvError>([&] { rows = ParseCsv(input); }))
        Require(ParseCsv(WriteCsv(rows)) == rows, "rows read back the same");

    LocalizationTable table;
    // A refused input leaves the table empty, so the loop below has no patterns to try.
    Survives<std::runtime_error>([&] { table = CsvLocalizationParser::Load(input); });
    // Any text may be used as a pattern.
    const FormatArgument arguments[] = {
        -1234567, 0.125f, 1e300, "text", DateTime::FromUnixSeconds(1'700'000'000), TimeSpan::FromSeconds(93'784)};
    for (const auto& [key, entry] : table) {
        for (const auto& translation : *entry.Translations)
            Survives<FormatError>([&] { FormatList(translation.second, arguments); });
    }
}

void BindingExpression(std::string_view input) {
    GetPathDepth(input);
    Require(input.ends_with(GetCleanPath(input)), "only a prefix is taken off a path");

    const std::optional<Evaluator> expression = Evaluator::Parse(input);
    if (!expression)
        return;
    std::vector<int> values(expression->Variables().size());
    const auto evaluates = [&] { return Survives<std::logic_error>([&] { expression->Evaluate(values); }); };
    // A binding is validated with zeros alone.
    const bool isValid = evaluates();
    // Three variables get -1, 0 and 1, so negative and positive values are tried after the zeros.
    std::iota(values.begin(), values.end(), -1);
    Require(evaluates() == isValid, "whether an expression is valid does not depend on its values");
}

} // namespace TansyBrook::Fuzz
