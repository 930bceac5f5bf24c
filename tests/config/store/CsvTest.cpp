/*
 * Pins down how Csv cuts a line into cells and which lines of a text become rows.
 */
#include "config/store/Csv.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

TEST(Csv, SplitsLinesIntoCells) {
    // Doubled quotes inside a quoted cell stand for one. A quote that is never closed loses its
    // cell and the rest of the line, so the sixth case keeps only "1".
    const std::pair<const char*, TableCells> cases[] = {
        {"7,a,, b ,", {"7", "a", "", " b ", ""}},
        {R"(1,"x,y",z)", {"1", "x,y", "z"}},
        {R"(1,"a ""word"" here","""b""")", {"1", R"(a "word" here)", R"("b")"}},
        {R"(1,"",b,"")", {"1", "", "b", ""}},
        {R"(1,a"b"c)", {"1", R"(a"b"c)"}},
        {R"(1,5" nail,lost)", {"1"}},
        {R"("open)", {}},
    };
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(Csv::SplitLine(line), cells) << line;
}

TEST(Csv, ReadsRowsBetweenTheHeaderAndTheFirstEmptyLine) {
    // CR, LF and CRLF each end a line, and an empty line among the four header lines ends nothing.
    // The id 12.0 is read as 0 and causes the one logged error.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"\xEF\xBB\xBF"
         "1\r\n\"\r\r\n4\n 12 ,a\r-3\r\n5",
         {12, -3, 5}},
        {"1\n2\n3\n4\n5\n\n6\n", {5}},
        {"1\n2\n3\n4\n\n5\n", {}},
        {"1\n2", {}},
        {"\n\n\n\n12.0,a\n", {0}},
    };
    const LogCapture log;
    for (const auto& [text, expected] : cases) {
        TableRows rows;
        Csv::ReadRows(text, "t.csv", rows);
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row.first);
        EXPECT_EQ(ids, expected) << text;
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre("读表错误t.csv line 5"));
}

} // namespace
} // namespace spire
