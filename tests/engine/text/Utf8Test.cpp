/*
 * Checks the UTF-8 helpers that count, cut, convert and repair text. Lengths and cut positions are
 * given in 16-bit units although the text is stored as bytes, so many cases sit on characters that
 * take two units. Ill-formed input is never refused by the conversions; it turns into replacement
 * characters.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using Engine::Utf8;

namespace {
// "a", an emoji outside the basic plane (two 16-bit units), "b", the euro sign (three bytes), "c".
const std::string mixed = "a\U0001F600b\u20ACc";
} // namespace

TEST(Utf8, CountsSixteenBitUnitsAndCharacters) {
    struct Case {
        std::string text;
        std::size_t units;
        std::size_t codePoints;
    } cases[] = {
        {"", 0, 0}, {"abc", 3, 3}, {"\u00E9", 1, 1}, {"\U0001F600", 2, 1}, {mixed, 6, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(Utf8::CodePointCount(c.text), c.codePoints) << c.text;
    }
}

// In the mixed text a is unit 0, the emoji 1 and 2, b 3, the euro sign 4 and c 5. The end is
// counted from the requested start: start 2 with length 2 ends at 4, and only then does the start
// move back to 1, giving the emoji and b.
TEST(Utf8, CutsInsideASurrogatePairMoveBackToTheCharacterStart) {
    struct Case {
        std::size_t start;
        std::size_t length;
        std::string expected;
    } cases[] = {
        {0, 1, "a"},
        {0, 2, "a"}, // the end falls inside the emoji
        {0, 3, "a\U0001F600"},
        {2, 2, "\U0001F600b"}, // the start falls inside the emoji
        {4, Utf8::ToEnd, "\u20ACc"},
        {3, 0, ""},
        {6, 1, ""},
        {40, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::Utf16Substring(mixed, c.start, c.length), c.expected) << c.start << "," << c.length;
    // The second emoji covers units 2 and 3, so a cut after three units moves back to 2.
    EXPECT_EQ(Utf8::CutToUtf16Length("\U0001F600\U0001F600", 3), "\U0001F600");
    EXPECT_EQ(Utf8::CutToUtf16Length(mixed, 100), mixed);
}

TEST(Utf8, ConvertsToAndFromSixteenBitText) {
    const std::u16string wide = u"a\U0001F600b\u20ACc";
    EXPECT_EQ(Utf8::ToUtf16(mixed), wide);
    EXPECT_EQ(Utf8::FromUtf16(wide), mixed);

    // These are built from unit values because C++ does not allow a surrogate as a universal
    // character name in a literal.
    const std::u16string loneHigh{0xD83D, u'x'};
    const std::u16string loneLow{u'x', 0xDE00};
    const std::u16string swapped{0xDE00, 0xD83D};
    EXPECT_EQ(Utf8::FromUtf16(loneHigh), "\uFFFDx");
    EXPECT_EQ(Utf8::FromUtf16(loneLow), "x\uFFFD");
    EXPECT_EQ(Utf8::FromUtf16(swapped), "\uFFFD\uFFFD");
}

TEST(Utf8, ReplacesEachIllFormedSequenceWithOneReplacementCharacter) {
    // A sequence that starts well and breaks off becomes one replacement character, as E2 82 does.
    // Bytes that cannot begin or continue a valid character are replaced one by one, so the
    // encoded surrogate gives three.
    struct Case {
        std::string text;
        std::string replaced;
    } cases[] = {
        {"\xC0\xAF", "\uFFFD\uFFFD"},                     // overlong "/"
        {"\xE2\x82", "\uFFFD"},                           // truncated euro sign
        {"\xE2\x82x", "\uFFFDx"},                         // interrupted
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xF0\x9F\x98"
         "a",
         "\uFFFDa"}, // three bytes of a four-byte character
        {"a\xFF"
         "b\x80",
         "a\uFFFDb\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Utf8::IsValid(c.text)) << c.replaced;
        EXPECT_EQ(Utf8::ReplaceInvalid(c.text), c.replaced);
        // The length must count replacement characters just as the conversion writes them, or
        // positions taken from one would not fit the other.
        EXPECT_EQ(Utf8::Utf16Length(c.text), Utf8::ToUtf16(c.text).size()) << c.replaced;
    }
    for (const std::string text : {"", "plain", "\uFFFD", mixed.c_str()}) {
        // The replacement character is itself valid text, so finding one does not mean the input
        // was broken.
        EXPECT_TRUE(Utf8::IsValid(text)) << text;
        EXPECT_EQ(Utf8::ReplaceInvalid(text), text);
    }
}
