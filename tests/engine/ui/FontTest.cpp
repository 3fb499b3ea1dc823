/*
 * Checks text measuring, vertical metrics and loading of fonts by name. The measurements are
 * compared with each other, between texts, sizes or faces, and not with fixed widths. The loading
 * tests cover sharing, the bold face and names that give no font.
 */
#include "engine/ui/Font.h"

#include "engine/io/DataFolder.h"

#include "support/EngineTest.h"

using Engine::Font;

class FontTest : public Testing::EngineTest {};

TEST_F(FontTest, MeasuresWithTheFontsOwnAdvancesAndKerning) {
    const auto font = Font::Load("DejaVuSans");
    ASSERT_TRUE(font);
    EXPECT_GT(font->Measure("WWWW", 20), font->Measure("iiii", 20));
    EXPECT_GT(font->Measure("Hello world", 20), font->Measure("Hello", 20));
    // Doubling the size doubles the width; the small tolerance allows for rounding.
    EXPECT_NEAR(font->Measure("Hello", 40), 2 * font->Measure("Hello", 20), 0.01f);
    // The pair is kerned closer than its letters measured apart.
    EXPECT_LT(font->Measure("AV", 40), font->Measure("A", 40) + font->Measure("V", 40) - 0.5f);
    // One advance per character, also for characters of several bytes.
    EXPECT_EQ(font->Advances(U"\u00E9t\u00E9", 20).size(), 3u);
}

TEST_F(FontTest, VerticalMetricsScaleWithTheSize) {
    const auto font = Font::Load("DejaVuSans");
    ASSERT_TRUE(font);
    const auto small = font->Metrics(10);
    const auto large = font->Metrics(20);
    EXPECT_GT(small.ascender, 0.f);
    EXPECT_LT(small.descender, 0.f);
    // The descender is negative, so subtracting it adds the depth below the baseline. The line may
    // be higher than that sum, but not lower.
    EXPECT_GE(small.lineHeight, small.ascender - small.descender - 0.01f);
    EXPECT_NEAR(large.lineHeight, 2 * small.lineHeight, 0.01f);
}

TEST_F(FontTest, LoadsBoldFaceAndSharesLoadedFonts) {
    const auto regular = Font::Load("DejaVuSans");
    const auto bold = Font::Load("DejaVuSans", true);
    ASSERT_TRUE(regular && bold);
    EXPECT_EQ(bold->name(), "DejaVuSans-Bold");
    EXPECT_GT(bold->Measure("Hello", 20), regular->Measure("Hello", 20));
    // Asking again for the same name and face gives the same font object.
    EXPECT_EQ(Font::Load("DejaVuSans"), regular);
}

TEST_F(FontTest, MissingOrUnsafeFontNamesGiveNothingAndAreLogged) {
    EXPECT_FALSE(Font::Load("NoSuchFont"));
    EXPECT_FALSE(Font::Load("NoSuchFont"));
    const auto path = Engine::DataFolder::ContentRoot() / "fonts" / "NoSuchFont.ttf";
    // Two failed loads of one name leave a single log entry.
    EXPECT_EQ(logs.Count("Font::Load::No font file " + path.string()), 1);
    // This path would lead back to a font that exists, so it is refused for its form and not for a
    // missing file.
    EXPECT_FALSE(Font::Load("../fonts/DejaVuSans"));
    EXPECT_TRUE(logs.Contains("Font::Load::Not a font name: ../fonts/DejaVuSans", Engine::LogLevel::Error));
}
