#include "engine/text/RightToLeftText.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using Engine::RightToLeftText;

namespace {
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    std::size_t offset = 0;
    while (offset < text.size())
        out += Engine::Utf8::Next(text, offset);
    return out;
}
} // namespace

TEST(RightToLeftText, JoinsArabicLettersAndReversesThem) {
    // "marhaba": meem, reh, hah, beh, alef in logical order.
    EXPECT_EQ(CodePoints(RightToLeftText::Reshape("\u0645\u0631\u062D\u0628\u0627", 0, true)),
              U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
    // Lam-alef becomes one ligature; digits and Latin words keep their reading order.
    EXPECT_EQ(CodePoints(RightToLeftText::Reshape("\u0644\u0627 \u0633\u0644\u0627\u0645 123 abc", 0, true)),
              U"abc 123 \uFEE1\uFEFC\uFEB3 \uFEFB");
    EXPECT_EQ(CodePoints(RightToLeftText::Reshape("\u0644\u0627 \u0633\u0644\u0627\u0645 123 abc", 0, false)),
              U"abc 321 \uFEE1\uFEFC\uFEB3 \uFEFB");
}

TEST(RightToLeftText, ReshapingTwiceChangesNothingMore) {
    const std::string once =
        RightToLeftText::Reshape("\u0644\u0627 \u0633\u0644\u0627\u0645 123 abc\n\u0645\u0631", 0, true);
    EXPECT_EQ(RightToLeftText::Reshape(once, 0, true), once);
    EXPECT_EQ(RightToLeftText::Reshape(once, 4, false), once);
}

TEST(RightToLeftText, LeavesLeftToRightParagraphsInOrder) {
    EXPECT_EQ(RightToLeftText::Reshape("Score (12) done\nnext line", 0, false), "Score (12) done\nnext line");
    EXPECT_EQ(RightToLeftText::Reshape("", 10, true), "");
}

TEST(RightToLeftText, WrapsAtSpacesThenInsideLongWordsWithoutSplittingCharacters) {
    EXPECT_EQ(RightToLeftText::Reshape("aaaa bbbb cc", 9, true), "aaaa bbbb\ncc");
    EXPECT_EQ(RightToLeftText::Reshape("abcdefghij", 4, true), "abcd\nefgh\nij");
    // A letter and its combining mark stay together; the cut moves before the letter.
    EXPECT_EQ(RightToLeftText::Reshape("abce\u0301f", 4, true), "abc\ne\u0301f");
    // Arabic lines stay top to bottom in reading order; each line is reversed on its own.
    EXPECT_EQ(CodePoints(RightToLeftText::Reshape(
                  "\u0645\u0631\u062D\u0628\u0627 \u0645\u0631\u062D\u0628\u0627", 5, true)),
              U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
}
