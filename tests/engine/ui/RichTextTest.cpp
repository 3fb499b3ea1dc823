/*
 * Feeds markup strings to the rich text parser and compares the shown characters, the style of
 * each character and the link ranges with hand-counted results. Markup that isn't a known tag with
 * a readable value must come out as ordinary text, so nothing the writer typed disappears.
 * Positions are counted in code points of the shown text, not in bytes or in characters of the
 * markup.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using Engine::RichText;

TEST(RichText, StripsKnownTagsAndShowsEverythingElseAsWritten) {
    struct Case {
        const char* markup;
        const char* shown;
    } cases[] = {
        {"<b>Hello</b> <color=#FF0000>world</color>", "Hello world"},
        {"<i><u><s>x</s></u></i><size=20>y</size><size=150%>z</size>", "xyz"},
        {"<color=red>named</color>", "named"},
        {"<b>never closed", "never closed"},
        {"<foo>unknown</foo>", "<foo>unknown</foo>"},
        {"</b>stray close", "</b>stray close"},
        {"<size=big>bad value</size>", "<size=big>bad value</size>"},
        {"<color=#12>bad colour", "<color=#12>bad colour"},
        {"a < b > c", "a < b > c"},
        {"<<b>x</b>", "<x"},
        {"\u00E9<b>\u00FC</b>", "\u00E9\u00FC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::StripMarkup(c.markup), c.shown) << c.markup;
}

TEST(RichText, GivesEachCharacterItsStyle) {
    const auto text = RichText::Parse("<b>a<color=#00FF00>b</color></b><size=20>c<size=50%>d</size></size>e");
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_TRUE(text.styles[0].bold);
    EXPECT_FALSE(text.styles[0].color);
    EXPECT_EQ(text.styles[1].color, Engine::Color::green);
    EXPECT_FALSE(text.styles[2].bold);
    EXPECT_EQ(text.styles[2].size, 20.f);
    EXPECT_EQ(text.styles[3].size, 20.f);
    // A percentage doesn't replace the size around it: "d" keeps size 20 and gets scale 0.5 beside
    // it.
    EXPECT_FLOAT_EQ(text.styles[3].sizeScale, 0.5f);
    EXPECT_EQ(text.styles[4], Engine::TextStyle{});
}

TEST(RichText, LinkRangesCountCharactersOfTheShownText) {
    const auto text = RichText::Parse("R\u00E9ad <link=\"terms\">the <b>terms</b></link> or "
                                      "<link='https://example.org'>site</link><link=open>to end");
    EXPECT_EQ(text.ToUtf8(), "R\u00E9ad the terms or siteto end");
    ASSERT_EQ(text.links.size(), 3u);
    EXPECT_EQ(text.links[0].id, "terms");
    EXPECT_EQ(text.links[0].firstCharacter, 5u);
    EXPECT_EQ(text.links[0].characterCount, 9u);
    // Single quotes stay part of the id; the one who opens the link takes them off.
    EXPECT_EQ(text.links[1].id, "'https://example.org'");
    EXPECT_EQ(text.links[1].firstCharacter, 18u);
    // A link that is never closed runs to the last character.
    EXPECT_EQ(text.links[2].characterCount, 6u);
    ASSERT_TRUE(text.LinkAtCharacter(9));
    EXPECT_EQ(text.LinkAtCharacter(9)->id, "terms");
    EXPECT_FALSE(text.LinkAtCharacter(15));
}

TEST(RichText, PlainTextShowsTagsLiterally) {
    const auto text = RichText::Read("<b>bold</b> <link=x>y</link>", false);
    EXPECT_EQ(text.ToUtf8(), "<b>bold</b> <link=x>y</link>");
    EXPECT_TRUE(text.links.empty());
    // Index 3 is the "b" of "bold", after the three characters of the literal tag.
    EXPECT_FALSE(text.styles[3].bold);
    EXPECT_EQ(RichText::Read("<b>bold</b>", true).ToUtf8(), "bold");
}
