/*
 * Drives a Text widget inside a canvas and reads back its measurements, visible text, links and
 * reshaping state. Some cases change the text through SetText, others write fields or the
 * rectangle directly, and the next query must reflect either kind of change. Only SetText is
 * expected to queue a layout rebuild here. Links are looked up by screen point, which takes the
 * path from screen to layout to character.
 */
#include "engine/ui/Text.h"

#include "UITestScene.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextLayout.h"

using namespace Engine;

class TextTest : public Testing::UITestScene {
protected:
    TextTest() { label = Add<Text>("Label", {100.f, 100.f, 200.f, 60.f}); }

    // The screen point at the middle of character `index` of the label's layout.
    Vector2 ScreenPointOf(std::size_t index) const {
        // Layout positions run down from the top left corner of the rectangle, while screen y
        // grows upwards, so the vertical part is taken from yMax. With yMax 160, a line at top 0
        // with height 20 has its middle at 160 - 0 - 10 = 150. The index must be one the layout
        // holds.
        const auto& layout = label->layout();
        const auto& character = layout.characters[index];
        const auto& line = layout.lines[character.line];
        const Rect screen = label->rectTransform()->worldRect();
        return {screen.xMin() + character.x + character.advance / 2.f,
                screen.yMax() - line.top - line.height / 2.f};
    }

    Text* label = nullptr;
};

TEST_F(TextTest, MeasuresItsTextInItsRectangle) {
    label->fontSize = 20;
    label->SetText("Short");
    const float shortWidth = label->preferredWidth();
    const float lineHeight = label->preferredHeight();
    EXPECT_GT(shortWidth, 0.f);
    EXPECT_FALSE(label->isTextOverflowing());

    label->SetText("A much longer text that wraps over several lines of the label");
    EXPECT_GT(label->preferredWidth(), shortWidth);
    // The preferred height follows the wrapping at the current width of 200, so it grows with the
    // number of lines.
    EXPECT_GT(label->preferredHeight(), 2.f * lineHeight);
    EXPECT_TRUE(label->isTextOverflowing());
    EXPECT_LT(label->visibleCharacterCount(), label->characterCount());
    // The text has no markup, so what is shown must be the start of the string, byte for byte.
    EXPECT_EQ(label->visibleText(), label->text.substr(0, label->visibleText().size()));

    // Growing the rectangle is seen without any call.
    label->rectTransform()->sizeDelta = {2000.f, 600.f};
    EXPECT_FALSE(label->isTextOverflowing());
    EXPECT_EQ(label->visibleCharacterCount(), label->characterCount());
}

TEST_F(TextTest, BestFitShrinksTheSizeInUseUntilTheTextFits) {
    label->SetText("A much longer text that wraps over several lines of the label");
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 6;
    label->resizeTextMaxSize = 40;
    // The limits were written as plain fields after SetText, so this query has to lay the text out
    // with them.
    EXPECT_FALSE(label->isTextOverflowing());
    EXPECT_LT(label->fontSizeUsed(), 40);
    EXPECT_GE(label->fontSizeUsed(), 6);
}

TEST_F(TextTest, LayoutFollowsTheTextThroughSetText) {
    label->fontSize = 20;
    auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    label->SetText("Short");
    // The fitter changes the width only when the queued rebuild runs, so the rectangle is read
    // after this call.
    LayoutRebuilder::RebuildPending();
    const float shortWidth = label->rectTransform()->rect().width;
    EXPECT_NEAR(shortWidth, label->preferredWidth(), 0.01f);

    label->SetText("A longer text");
    EXPECT_TRUE(LayoutRebuilder::HasPending());
    LayoutRebuilder::RebuildPending();
    EXPECT_GT(label->rectTransform()->rect().width, shortWidth);
    // Setting the text it already has must queue nothing, or a label refreshed with an unchanged
    // value would cause a rebuild every time.
    label->SetText("A longer text");
    EXPECT_FALSE(LayoutRebuilder::HasPending());
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPoint) {
    label->richText = true;
    label->SetText("<link=\"first\">Go</link> or <link='https://example.org'>site</link>");
    ASSERT_EQ(label->links().size(), 2u);
    ASSERT_TRUE(label->linkAt(ScreenPointOf(0)));
    EXPECT_EQ(label->linkAt(ScreenPointOf(0))->id, "first");
    // The shown text is "Go or site": 0 and 1 are "Go", 3 is the "o" of "or", and 7 is the "i" of
    // "site".
    ASSERT_TRUE(label->linkAt(ScreenPointOf(7)));
    EXPECT_EQ(label->linkAt(ScreenPointOf(7))->id, "'https://example.org'");
    EXPECT_FALSE(label->linkAt(ScreenPointOf(3)));
    // This point lies outside the label's rectangle, which starts at 100, 100.
    EXPECT_FALSE(label->linkAt({5.f, 5.f}));
}

TEST_F(TextTest, MarkupOffShowsTagsAndHasNoLinks) {
    // Wide enough for the literal tags to stay on one line, so nothing is truncated.
    label->rectTransform()->sizeDelta = {2000.f, 100.f};
    label->SetText("<b>Go</b> <link=x>here</link>");
    EXPECT_EQ(label->visibleText(), "<b>Go</b> <link=x>here</link>");
    EXPECT_TRUE(label->links().empty());
    // With markup off, character 12 is the "i" in the shown "<link=x>", and it must not act as a
    // link.
    EXPECT_FALSE(label->linkAt(ScreenPointOf(12)));
    label->richText = true;
    EXPECT_EQ(label->visibleText(), "Go here");
}

TEST_F(TextTest, ReshapesRightToLeftOnlyOnce) {
    const auto reshape = [](std::string_view text) { return RightToLeftText::Reshape(text, 0, true); };
    const std::string logical = "\u05D0\u05D1\u05D2";
    label->SetText(logical);
    label->ReshapeRightToLeft(reshape);
    EXPECT_TRUE(label->isRightToLeftReshaped());
    const std::string visual = label->text;
    EXPECT_NE(visual, logical);
    // The text now holds the visual order, and a second pass would take that as its input. The
    // flag makes this call do nothing.
    label->ReshapeRightToLeft(reshape); // enabled again
    EXPECT_EQ(label->text, visual);

    // A new text is reshaped again.
    label->SetText(logical);
    EXPECT_FALSE(label->isRightToLeftReshaped());
    label->ReshapeRightToLeft(reshape);
    EXPECT_EQ(label->text, visual);
}
