#include "engine/text/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::InvariantNumber;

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

TEST(InvariantNumber, RejectsMalformedNumbers) {
    for (const char* text : {"", " ", "abc", "12abc", "1.2.3", "-", "1e", "0x10", "1 2"})
        EXPECT_FALSE(InvariantNumber::ParseFloat(text).has_value()) << text;
}

TEST(InvariantNumber, ReadsWholeNumbersWithinRange) {
    EXPECT_EQ(InvariantNumber::ParseInt32(" 42 "), 42);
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
    for (float value : {1e10f, 3.14159f, 1e-7f, 123456.7f})
        EXPECT_EQ(InvariantNumber::ParseFloat(InvariantNumber::Format(value)), value);
}
