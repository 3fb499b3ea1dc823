/*
 * Checks the conversions between hex text, float colours and byte colours, and the clamping of
 * blends.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Color32;

TEST(Color, ReadsHexTextWithOrWithoutAlpha) {
    Color color;
    ASSERT_TRUE(Color::TryParseHex("#FF8000", color));
    EXPECT_EQ(color.ToColor32(), (Color32{255, 128, 0, 255}));
    // Lower case is accepted, and the fourth pair is alpha: hex 40 is 64. Without it alpha is 255.
    ASSERT_TRUE(Color::TryParseHex("#00ff8040", color));
    EXPECT_EQ(color.ToColor32(), (Color32{0, 255, 128, 64}));
    EXPECT_FLOAT_EQ(color.g, 1.f);
}

// The signed texts have the right length, so a lenient number parser would let them through.
TEST(Color, RejectsMalformedHexAndKeepsTheColour) {
    for (const char* text : {"", "#", "FF8000", "#FF800", "#FF80000", "#GG8000", "#FF 800", "#+F8000",
                             "#-18000", "#FF8000FF00", "0xFF8000"}) {
        Color color = Color::blue;
        EXPECT_FALSE(Color::TryParseHex(text, color)) << text;
        EXPECT_EQ(color, Color::blue) << text;
    }
}

TEST(Color, ConvertsToBytesRoundingAndClamping) {
    // 0.5 * 255 = 127.5 rounds to 128, while -0.5 and 2 clamp to 0 and 255.
    EXPECT_EQ((Color{1.f, 0.5f, -0.5f, 2.f}).ToColor32(), (Color32{255, 128, 0, 255}));
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 original{byte, byte, byte, byte};
        EXPECT_EQ(Color::FromColor32(original).ToColor32(), original);
    }
}

TEST(Color, LerpClampsItsParameter) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, -1.f), Color::clear);
}
