/*
 * Checks the text helpers for numbers, placeholders and plain strings, mostly through tables of
 * input and expected text. Number formatting works on decimal digits, so the expected values
 * follow what a reader sees printed and not the binary value underneath.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::Format;

TEST(Format, PadsWithZerosAfterTheSign) {
    struct Case {
        std::int64_t value;
        // The least number of digits, with the sign not counted: -5 padded to 2 is -05. Zero or a
        // negative count adds nothing. The smallest 64-bit value is listed because it has no
        // positive counterpart to negate into.
        int digits;
        const char* text;
    } cases[] = {
        {5, 2, "05"},        {-5, 2, "-05"}, {0, 2, "00"}, {123, 2, "123"},
        {-123, 5, "-00123"}, {7, 0, "7"},    {7, -3, "7"}, {INT64_MIN, 2, "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::Pad(c.value, c.digits), c.text) << c.value;
}

// The double nearest to 2.675 lies just below the half, yet the result is 2.68 because the
// shortest text, 2.675, is what gets rounded. A carry may add a digit, as 9.96 becomes 10.0. A
// result of zero loses its minus sign, and negative decimals count as none.
TEST(Format, FixedRoundsTheShortestDecimalHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.675, 2, "2.68"},
        {0.125, 2, "0.13"},
        {1.25, 1, "1.3"},
        {1.0, 1, "1.0"},
        {9.96, 1, "10.0"},
        {99.5, 0, "100"},
        {-0.04, 1, "0.0"},
        {0.0, 2, "0.00"},
        {-1.5, 3, "-1.500"},
        {123.456, 0, "123"},
        {0.0004, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {2.5, -1, "3"},
        {1e21, 1, "1000000000000000000000.0"},
        {std::nan(""), 1, "NaN"},
        {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.value;

    // Floats round on their own shortest text, not on their widened double value (0.3499999940...).
    EXPECT_EQ(Format::Fixed(0.35f, 1), "0.4");
    EXPECT_EQ(Format::Fixed(2.45f, 1), "2.5");
    EXPECT_EQ(Format::Fixed(0.1f, 3), "0.100");
}

// An index without an argument leaves its placeholder as written, as does anything other than
// plain digits between the braces. Doubled braces are no escape: in {{0}} the inner placeholder is
// replaced and the outer braces stay.
TEST(Format, SubstitutesNumberedPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* text;
    } cases[] = {
        {"{0}:{1}", {"04", "05"}, "04:05"},
        {"{1}{0}{1}", {"x", "y"}, "yxy"},
        {"{2} and {0}", {"a"}, "{2} and a"},
        {"{0}", {"{1}", "z"}, "{1}"}, // inserted text is not searched again
        {"{ {x} {0", {"a"}, "{ {x} {0"},
        {"{-1}{+0}{}", {"a"}, "{-1}{+0}{}"},
        {"{99999999999999999999999}", {"a"}, "{99999999999999999999999}"},
        {"no placeholders", {}, "no placeholders"},
        {"{{0}}", {"a"}, "{a}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::Substitute(c.pattern, c.args), c.text) << c.pattern;
}

// Replacement runs from left to right without overlap, so aaa with aa replaced by b gives ba.
// Inserted text is not searched again, and an empty search text changes nothing.
TEST(Format, ReplacesSplitsJoinsAndTrims) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    } replacements[] = {
        {"a.b.c", ".", "::", "a::b::c"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
        {"aXa", "a", "aa", "aaXaa"},     {"abc", "x", "y", "abc"},
    };
    for (const auto& c : replacements)
        EXPECT_EQ(Format::Replace(c.text, c.from, c.to), c.result) << c.text;

    using Parts = std::vector<std::string>;
    EXPECT_EQ(Format::Split("a,,b", ','), (Parts{"a", "", "b"}));
    // Splitting gives one part more than there are separators, so even an empty text gives one
    // empty part.
    EXPECT_EQ(Format::Split("", ','), (Parts{""}));
    EXPECT_EQ(Format::Split(",", ','), (Parts{"", ""}));
    EXPECT_EQ(Format::Join(Format::Split("a,,b", ','), ","), "a,,b");
    EXPECT_EQ(Format::Join({}, ","), "");

    EXPECT_EQ(Format::Trim(" \t a b \r\n\v\f"), "a b");
    EXPECT_EQ(Format::Trim("   "), "");
    // The no-break space is not trimmed.
    EXPECT_EQ(Format::Trim("\u00A0a"), "\u00A0a");
}
