/*
 * Feeds small CSV texts to the parser and compares the rows and the error text, for well-formed
 * input and for a quote that is never closed.
 */
#include "engine/text/Csv.h"

#include <gtest/gtest.h>

using Engine::Csv;
using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ReadsQuotedFieldsWithCommasQuotesAndLineBreaks) {
    // A quote is special only at the start of a field, and a lone carriage return is ordinary
    // text. An empty line gives one empty field, but a final line break adds no row.
    struct Case {
        const char* text;
        Rows rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\"x, y\",z", {{"x, y", "z"}}},
        {"\"say \"\"hi\"\"\",\"\"", {{"say \"hi\"", ""}}},
        {"\"two\r\nlines\",\"one\nmore\"\r\nnext", {{"two\r\nlines", "one\nmore"}, {"next"}}},
        {",,\n", {{"", "", ""}}},
        {"a,\n\nb", {{"a", ""}, {""}, {"b"}}},
        {"in\"side,plain\rcr", {{"in\"side", "plain\rcr"}}},
    };
    for (const auto& c : cases) {
        Csv::Table table = Csv::Parse(c.text);
        EXPECT_EQ(table.rows, c.rows) << c.text;
        EXPECT_TRUE(table.error.empty()) << c.text;
    }
}

TEST(Csv, StopsAtAnUnterminatedQuoteKeepingEarlierRows) {
    // The open quote swallows the rest of the text, so the last line never becomes a row and the
    // half-read third row is dropped.
    Csv::Table table = Csv::Parse("Key,English\r\nok,fine\r\nbad,\"never\nclosed\r\nlast,row\r\n");
    EXPECT_EQ(table.rows, (Rows{{"Key", "English"}, {"ok", "fine"}}));
    EXPECT_EQ(table.error, "unterminated quoted field starting on line 3");
}
