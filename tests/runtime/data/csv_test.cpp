/*
 * Reads one awkward table from text, then writes it and reads it back.
 */
#include "runtime/data/csv.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Csv, ReadsQuotedFieldsAndWritesThemBack) {
    const std::vector<CsvRow> rows{{"key", " a\"b", ""}, {"x,y", "say \"hi\"\nthen go"}, {""}, {"last", ""}};
    // The blank line gives no row, but a lone pair of quotes gives a row with one empty field.
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBFkey, a\"b,\r\n\r\n\"x,y\",\"say \"\"hi\"\"\nthen go\"\n\"\"\nlast,"), rows);
    EXPECT_EQ(ParseCsv(WriteCsv(rows)), rows);
    EXPECT_THAT([] { ParseCsv("a\nb,\"c\nd"); }, ThrowsMessage<CsvError>(HasSubstr("line 2")));
}

} // namespace
} // namespace Engine
