/*
 * Lays out short texts in boxes of known size and checks line breaks, truncation, best fit,
 * alignment, hit testing and font fallback. Box sizes and expected positions are worked out from
 * the font's own measurements through the fixture's helpers, so few pixel values are fixed.
 * Tolerances absorb small differences between measuring a whole string and adding up its parts.
 */
#include "engine/ui/TextLayout.h"

#include "engine/io/DataFolder.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/RichText.h"
#include "support/EngineTest.h"

using namespace Engine;

class TextLayoutTest : public Testing::EngineTest {
protected:
    // Leaves the font, alignment and overflow modes at their defaults, so a case sets just what it
    // is about.
    static TextLayoutSettings Box(float width, float height, float size = 20.f) {
        TextLayoutSettings settings;
        settings.fontSize = size;
        settings.size = {width, height};
        return settings;
    }
    // Measures with the font that the layouts here end up using. If the default font of the
    // settings changes, this name and the one in LineHeight must change with it.
    static float Width(std::string_view text, float size = 20.f) {
        return Font::Load("DejaVuSans")->Measure(text, size);
    }
    static float LineHeight(float size = 20.f) { return Font::Load("DejaVuSans")->Metrics(size).lineHeight; }
    // Line ranges count code points, so the cut is made in the UTF-32 text before it is turned
    // into UTF-8. Cutting the UTF-8 string with these numbers would split characters.
    static std::string LineText(const StyledText& text, const TextLine& line) {
        return CodePoints::ToUtf8(
            std::u32string_view(text.characters).substr(line.firstCharacter, line.characterCount));
    }
};

TEST_F(TextLayoutTest, WrapsAtBlanksAndInsideWordsOnlyWhenAWordIsTooWide) {
    const auto text = RichText::Plain("alpha beta gamma\nsupercalifragilistic");
    // The extra unit keeps rounding from pushing "beta" to the next line.
    const auto layout = TextLayout::Build(text, Box(Width("alpha beta") + 1.f, 1000.f));
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(LineText(text, layout.lines[0]), "alpha beta ");
    EXPECT_NEAR(layout.lines[0].width, Width("alpha beta"), 0.5f); // the hanging blank does not count
    // The line break belongs to the line it ends, so the character ranges of the lines leave no
    // gap.
    EXPECT_EQ(LineText(text, layout.lines[1]), "gamma\n");
    // Where the long word is split depends on the font. Joining both pieces checks that no
    // character is lost or doubled without fixing the place.
    EXPECT_EQ(LineText(text, layout.lines[2]) + LineText(text, layout.lines[3]), "supercalifragilistic");
    for (const auto& line : layout.lines)
        EXPECT_LE(line.width, Width("alpha beta") + 1.f);
    EXPECT_FALSE(layout.overflowing);
    EXPECT_EQ(layout.visibleCharacterCount, layout.characterCount);

    // With horizontal overflow the width of 10 no longer breaks the text, but running past it is
    // still reported.
    auto singleLine = Box(10.f, 1000.f);
    singleLine.horizontalOverflow = HorizontalWrapMode::Overflow;
    const auto unwrapped = TextLayout::Build(RichText::Plain("alpha beta gamma"), singleLine);
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_TRUE(unwrapped.overflowing);
}

TEST_F(TextLayoutTest, TruncatesLinesBelowTheBoxAndReportsOverflow) {
    const auto text = RichText::Plain("one two three four five six");
    // The width holds one word per line, and the height holds two lines and half of a third. A
    // line that fits only in part counts as hidden, so the visible characters are those of the
    // first two lines.
    auto settings = Box(Width("three") + 1.f, 2.5f * LineHeight());
    const auto truncated = TextLayout::Build(text, settings);
    EXPECT_GT(truncated.lines.size(), 2u);
    EXPECT_TRUE(truncated.overflowing);
    EXPECT_EQ(truncated.visibleCharacterCount,
              truncated.lines[0].characterCount + truncated.lines[1].characterCount);
    // The height covers the hidden lines too, which lets a caller learn how much room the whole
    // text needs.
    EXPECT_NEAR(truncated.height, truncated.lines.size() * LineHeight(), 0.1f);

    // Vertical overflow changes what is shown, not what is reported: every character is visible
    // while the flag stays set.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const auto overflowing = TextLayout::Build(text, settings);
    EXPECT_TRUE(overflowing.overflowing);
    EXPECT_EQ(overflowing.visibleCharacterCount, overflowing.characterCount);
}

TEST_F(TextLayoutTest, TruncationKeepsWholeCharacters) {
    // Two-, three- and four-byte characters; only the first line fits.
    const auto text =
        RichText::Plain("\u00E9\u20AC\U0001F600\u00E9 \u00FC\u00FC\u00FC\u00FC \u4E2D\u4E2D\u4E2D");
    const auto layout =
        TextLayout::Build(text, Box(Width("\u00E9\u20AC\U0001F600\u00E9 ") + 1.f, LineHeight() + 1.f));
    const std::string shown = TextLayout::VisibleText(text, layout);
    EXPECT_TRUE(Utf8::IsValid(shown));
    EXPECT_EQ(shown, "\u00E9\u20AC\U0001F600\u00E9 ");
    // The first line is four characters and a blank, 5 code points in 12 bytes. The whole text is
    // 5 + 5 + 3 = 13, with the blanks counted.
    EXPECT_EQ(layout.visibleCharacterCount, 5u);
    EXPECT_EQ(layout.characterCount, 13u);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const auto text = RichText::Plain("A sentence long enough to need shrinking");
    auto settings = Box(200.f, 2.f * LineHeight(20.f));
    settings.bestFit = true;
    settings.bestFitMinSize = 8;
    settings.bestFitMaxSize = 60;
    const auto fitted = TextLayout::Build(text, settings);
    EXPECT_FALSE(fitted.overflowing);
    EXPECT_LT(fitted.fontSize, 60.f);
    EXPECT_GE(fitted.fontSize, 8.f);
    // One size larger must overflow in the same box, which shows that the fitted size is the
    // largest and not merely one that fits. Best fit has to be off here, or the size set by hand
    // would not be used.
    settings.fontSize = fitted.fontSize + 1.f;
    settings.bestFit = false;
    EXPECT_TRUE(TextLayout::Build(text, settings).overflowing);

    settings.bestFit = true;
    settings.size = {5000.f, 5000.f};
    // The size set by hand is still fitted + 1, so the result of 60 shows that best fit searches
    // its own range up to the maximum.
    EXPECT_EQ(TextLayout::Build(text, settings).fontSize, 60.f);
    settings.size = {1.f, 1.f};
    const auto tooSmall = TextLayout::Build(text, settings);
    // When even the smallest size doesn't fit, the search stops at the minimum and reports the
    // overflow instead of shrinking further.
    EXPECT_EQ(tooSmall.fontSize, 8.f);
    EXPECT_TRUE(tooSmall.overflowing);
}

TEST_F(TextLayoutTest, AlignsLinesAndFindsTheCharacterUnderAPoint) {
    const auto text = RichText::Parse("ab <link=x>link</link>");
    auto settings = Box(400.f, 100.f);
    settings.alignment = TextAnchor::MiddleCenter;
    const auto layout = TextLayout::Build(text, settings);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.characters[0].x, (400.f - Width("ab link")) / 2.f, 0.5f);
    EXPECT_NEAR(layout.lines[0].top, (100.f - LineHeight()) / 2.f, 0.5f);

    // Index 3 is the "l" of "link", after "a", "b" and the blank. The tag takes no index, so the
    // hit can be passed straight to LinkAtCharacter.
    const auto& l = layout.characters[3];
    const auto hit = layout.CharacterAt({l.x + l.advance / 2.f, 50.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, 3u);
    EXPECT_EQ(text.LinkAtCharacter(*hit)->id, "x");
    // Left of the centred line, then above it: a point inside the box but off the characters finds
    // nothing, not the nearest character.
    EXPECT_FALSE(layout.CharacterAt({1.f, 50.f}));
    EXPECT_FALSE(layout.CharacterAt({l.x + 1.f, 1.f}));

    settings.alignment = TextAnchor::LowerRight;
    const auto right = TextLayout::Build(text, settings);
    EXPECT_NEAR(right.characters[0].x + right.lines[0].width, 400.f, 0.5f);
}

TEST_F(TextLayoutTest, SizeTagsMakeTheirLineTaller) {
    const auto text = RichText::Parse("small\n<size=40>big</size>\n<size=50%>half</size>");
    const auto layout = TextLayout::Build(text, Box(1000.f, 1000.f));
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_NEAR(layout.lines[0].height, LineHeight(20), 0.01f);
    // The line break after "big" has size 20 again, so the tallest character sets the height of
    // the line.
    EXPECT_NEAR(layout.lines[1].height, LineHeight(40), 0.01f);
    // Half of the box's size 20 is 10.
    EXPECT_NEAR(layout.lines[2].width, Width("half", 10), 0.5f);
}

TEST_F(TextLayoutTest, MissingFontFallsBackToTheShippedOne) {
    auto settings = Box(1000.f, 100.f);
    settings.font = "NoSuchFont";
    const auto layout = TextLayout::Build(RichText::Plain("Hello"), settings);
    EXPECT_NEAR(layout.width, Width("Hello"), 0.01f);
    // The second layout asks for the same missing font again, and the log must still hold one
    // message. Without that, a label laid out often would flood it.
    TextLayout::Build(RichText::Plain("Hello"), settings);
    const auto path = DataFolder::ContentRoot() / "fonts" / "NoSuchFont.ttf";
    EXPECT_EQ(logs.Count("Font::Load::No font file " + path.string()), 1);
}
