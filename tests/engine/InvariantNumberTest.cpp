/*
 * Runs tables of text through the number parsers and the formatter. The parsers return an
 * optional, so a refusal is told apart from a real 0. The floating-point cases ask for the
 * correctly rounded value, and formatted floats must parse back to the same value.
 */
#include "engine/text/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::InvariantNumber;

// With a point present, or with several commas, commas separate thousands: "1,000.5" is 1000.5 and
// "1,000,000" a million. The single comma in "1,5" is the decimal point.
TEST(InvariantNumber, ReadsFloatsInEveryAcceptedForm) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"1.5", 1.5f},  {" 2.25 ", 2.25f}, {"-3", -3.f},   {"+4.5", 4.5f},
        {"1e3", 1000.f}, {"1E-2", 0.01f},  {"1,5", 1.5f},   {"1,000.5", 1000.5f},
        {".5", 0.5f},   {"5.", 5.f},       {"1,000,000", 1000000.f},
    };
    for (const auto& c : cases) {
        auto parsed = InvariantNumber::ParseFloat(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_FLOAT_EQ(*parsed, c.value) << c.text;
    }
}

// One sign at most, directly before the digits, and no blanks inside: the whole text must be used,
// so "12abc" does not give 12.
TEST(InvariantNumber, RejectsMalformedNumbers) {
    for (const char* text : {"", " ", "abc", "12abc", "1.2.3", "-", "1e", "0x10", "1 2", "--5", "+-5", "-+5",
                             "- 5", "1e--5"}) {
        EXPECT_FALSE(InvariantNumber::ParseFloat(text).has_value()) << text;
        EXPECT_FALSE(InvariantNumber::ParseDouble(text).has_value()) << text;
    }
}

TEST(InvariantNumber, LongWrittenOutDecimalsRoundToTheNearestValue) {
    const std::string tiny = "0." + std::string(60, '0') + "1"; // 1e-61
    const std::string halfwayAboveTwo = "2.0000000000000002220446049250313080847263336181640625";
    const std::string halfwayAboveOne = "1.000000059604644775390625";
    struct Case {
        std::string text;
        double asDouble;
        float asFloat;
    } cases[] = {
        {tiny, 1e-61, 0.f}, // too small for a float: zero, not infinity
        {"-" + tiny, -1e-61, -0.f},
        {"0.1" + std::string(500, '0'), 0.1, 0.1f},
        {"3.14159265358979323846264338327950288419716939937510582097494459", 3.141592653589793, 3.1415927f},
        // Exactly halfway between two doubles (and two floats) goes to the even one; a digit more
        // goes up.
        {halfwayAboveTwo, 2.0, 2.f},
        {halfwayAboveTwo + "000000001", 2.0000000000000004, 2.f},
        {halfwayAboveOne, 1.000000059604644775390625, 1.f},
        {halfwayAboveOne + "000000001", 1.000000059604644775390625, 1.00000012f},
        {"1" + std::string(400, '0'), INFINITY, INFINITY},
        {"1e-400", 0.0, 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantNumber::ParseDouble(c.text), c.asDouble) << c.text;
        // The float must come from the text, not from the parsed double. halfwayAboveOne with its
        // extra digits rounds to the double 1 + 2^-24, which lies exactly between two floats and
        // would then fall to 1 instead of 1.00000012.
        EXPECT_EQ(InvariantNumber::ParseFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(InvariantNumber, ReadsWholeNumbersWithinRange) {
    EXPECT_EQ(InvariantNumber::ParseInt32(" 42 "), 42);
    // Its digits alone exceed INT32_MAX; only the sign brings them into range.
    EXPECT_EQ(InvariantNumber::ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(InvariantNumber::ParseInt32("+7"), 7);
    for (const char* text : {"2147483648", "1.0", "12a", "", "--1", "1,000"})
        EXPECT_FALSE(InvariantNumber::ParseInt32(text).has_value()) << text;
    EXPECT_EQ(InvariantNumber::ParseInt64("9223372036854775807"), INT64_MAX);
}

TEST(InvariantNumber, WritesShortestRoundTripText) {
    EXPECT_EQ(InvariantNumber::Format(1.5f), "1.5");
    EXPECT_EQ(InvariantNumber::Format(0.1f), "0.1");
    EXPECT_EQ(InvariantNumber::Format(-2.0f), "-2");
    EXPECT_EQ(InvariantNumber::Format(std::nanf("")), "NaN");
    // Equality is exact here: the shortest text must still name the same float.
    for (float value : {1e10f, 3.14159f, 1e-7f, 123456.7f})
        EXPECT_EQ(InvariantNumber::ParseFloat(InvariantNumber::Format(value)), value);
}
