#include "engine/text/CaseRules.h"

#include <gtest/gtest.h>

using Engine::CaseRules;

TEST(CaseRules, MapsLettersBothWays) {
    struct Case {
        const char* upper;
        const char* lower;
    } cases[] = {
        {"PLAYER.DOOR.OPEN 42", "player.door.open 42"},
        {"\u00C0\u00C9\u00CE\u00D5\u00DC\u00DE", "\u00E0\u00E9\u00EE\u00F5\u00FC\u00FE"}, // Latin-1
        {"\u0178", "\u00FF"},                                                             // y with diaeresis
        {"\u0141\u0179\u017B\u0150\u0106", "\u0142\u017A\u017C\u0151\u0107"},             // Latin Extended-A
        {"\u01CD\u0218", "\u01CE\u0219"},                                                 // Latin Extended-B
        {"\u1EA0\u1EBE", "\u1EA1\u1EBF"},                                                 // Vietnamese
        {"\u0391\u0392\u03A3\u03A9 \u0388\u038C\u038F",
         "\u03B1\u03B2\u03C3\u03C9 \u03AD\u03CC\u03CE"}, // Greek
        {"\u041F\u0420\u0418\u0412\u0415\u0422 \u0401\u0416 \u0490",
         "\u043F\u0440\u0438\u0432\u0435\u0442 \u0451\u0436 \u0491"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaseRules::ToLowerInvariant(c.upper), c.lower);
        EXPECT_EQ(CaseRules::ToUpperInvariant(c.lower), c.upper);
        EXPECT_TRUE(CaseRules::EqualsIgnoreCase(c.upper, c.lower)) << c.lower;
    }
}

TEST(CaseRules, LeavesTurkishLettersSignsAndStrayBytesAlone) {
    EXPECT_EQ(CaseRules::ToUpperInvariant("i"), "I");
    EXPECT_EQ(CaseRules::ToLowerInvariant("I"), "i");
    // Dotted capital I, dotless small i, multiplication and division signs, sharp s, kra.
    for (const char* text : {"\u0130", "\u0131", "\u00D7\u00F7", "\u00DF", "\u0138"}) {
        EXPECT_EQ(CaseRules::ToUpperInvariant(text), text);
        EXPECT_EQ(CaseRules::ToLowerInvariant(text), text);
    }
    // The literals are split because b is a hex digit and would be read as part of the escape
    // before it. A byte that is not valid UTF-8 passes through unchanged while the letters around
    // it are still mapped.
    EXPECT_EQ(CaseRules::ToUpperInvariant("a\xFF"
                                          "b\xC3"),
              "A\xFF"
              "B\xC3");
    EXPECT_FALSE(CaseRules::EqualsIgnoreCase("\u0131", "I"));
    EXPECT_FALSE(CaseRules::EqualsIgnoreCase("\u0130", "i"));
    // The capital sigma lowers to U+03C3, so this mapping cannot be undone.
    EXPECT_EQ(CaseRules::ToUpperInvariant("\u03C2"), "\u03A3"); // final sigma
}

// The two small sigmas are equal because they share one capital; comparing lower-case forms alone
// would keep them apart. Stray bytes equal only themselves, not each other and not the replacement
// character.
TEST(CaseRules, ComparesIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"", "", true},
        {"Scenario.Loaded", "scenario.loaded", true},
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"\u03C2", "\u03C3", true},
        {"\xFF", "\xFF", true},
        {"\xFF", "\xFE", false},
        {"\xFF", "\uFFFD", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaseRules::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(CaseRules, FindsPartsIgnoringCaseAtByteOffsets) {
    struct Case {
        const char* text;
        const char* part;
        // Counted in UTF-8 bytes, not characters: in the second case the accented letter takes two
        // bytes, so the A after it is at 2. The first match wins, and an empty part is found at 0.
        std::size_t index;
    } cases[] = {
        {"Hello World", "WORLD", 6},
        {"\u00E9A", "a", 2},
        {"x\u00C0b\u00C0B", "\u00E0B", 1},
        {"abc", "", 0},
        {"abc", "abcd", std::string::npos},
        {"", "a", std::string::npos},
        {"aab", "AB", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaseRules::IndexOfIgnoreCase(c.text, c.part), c.index) << c.text << " " << c.part;
        EXPECT_EQ(CaseRules::ContainsIgnoreCase(c.text, c.part), c.index != std::string::npos);
    }
}

TEST(CaseRules, EveryMappedLetterMapsBack) {
    for (char32_t c = 0; c < 0x2000; ++c) {
        const char32_t lower = CaseRules::ToLower(c);
        const char32_t upper = CaseRules::ToUpper(c);
        // The final sigma is the one exception, as its capital lowers to the ordinary small sigma.
        const bool finalSigma = c == U'\u03C2';
        EXPECT_TRUE(lower == c || CaseRules::ToUpper(lower) == c) << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(upper == c || finalSigma || CaseRules::ToLower(upper) == c)
            << std::hex << static_cast<unsigned>(c);
        // No code point may change in both directions. Unicode gives title-case letters such as
        // U+01C5 both a capital and a small form, so at least one of the two has to be left out
        // for them.
        EXPECT_TRUE(lower == c || upper == c) << std::hex << static_cast<unsigned>(c);
    }
}
