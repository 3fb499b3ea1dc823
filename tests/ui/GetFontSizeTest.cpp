/*
 * Checks how a label takes its font size from a shared base size, how Arabic text is reshaped and
 * moved to the right, and when a label that overflows switches to best fit. The tests build labels
 * through one helper and then step frames, because the text changes and the overflow check come
 * after activation. The base size and the language are static state, so they are set before the
 * label that depends on them is made.
 */
#include "ui/GetFontSize.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"
#include "ui/AccessibilitySettingsMenu.h"

using Engine::LogLevel;
using Engine::Text;
using Engine::TextAnchor;
using Velmora::GetFontSize;

namespace {
class GetFontSizeTest : public Testing::EngineTest {
protected:
    GetFontSizeTest() { Testing::UseFourLanguageContent(dataDir / "content"); }

    // A label of `width` x `height` holding `text`, sized once it is activated.
    GetFontSize* Label(const std::string& text, bool richText, float width = 400.f, float height = 200.f,
                       int adjustment = 0, int max = 0, int min = 0) {
        auto* object = Engine::GameObject::Create("Label " + std::to_string(labels++));
        // Inactive while it is put together, so that the sizer finds the text, the rectangle and
        // its own limits in place once the object is activated.
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>()->sizeDelta = {width, height};
        label = object->AddComponent<Text>();
        label->text = text;
        label->richText = richText;
        auto* sizer = object->AddComponent<GetFontSize>();
        sizer->adjustment = adjustment;
        sizer->max = max;
        sizer->min = min;
        object->SetActive(true);
        return sizer;
    }

    // The newest label only; a test that makes several must keep the earlier pointers itself.
    Text* label = nullptr;
    // Numbers the object names from 0 in each test, which lets a test tell by name whose warning
    // was logged.
    int labels = 0;
};
} // namespace

TEST_F(GetFontSizeTest, SizeIsTheBaseSizeAdjustedWithinItsBounds) {
    // The adjustment is added first, then the bounds apply, and a bound of 0 means none. 28 - 4 =
    // 24 is cut to 20 by a maximum of 20 but stays 24 without one; 28 - 20 = 8 is raised to 12; 30
    // + 4 = 34 is raised to 36.
    struct Case {
        int base, adjustment, max, min, size;
    } cases[] = {
        {28, -4, 20, 0, 20}, {28, -4, 0, 0, 24},  {28, -20, 0, 12, 12},
        {28, 0, 0, 0, 28},   {30, 4, 40, 36, 36}, // the lower bound wins over the upper one
    };
    for (const auto& c : cases) {
        Velmora::AccessibilitySettingsMenu::baseFontSize = c.base;
        Label("Hello", false, 400.f, 200.f, c.adjustment, c.max, c.min);
        EXPECT_EQ(label->fontSize, c.size) << c.base << " " << c.adjustment << " " << c.max << " " << c.min;
        EXPECT_EQ(label->resizeTextMaxSize, c.size);
        EXPECT_EQ(label->resizeTextMinSize, 10);
    }
}

TEST_F(GetFontSizeTest, ArabicLabelsTurnRightAlignedAndReshapedAfterTwoFrames) {
    Engine::Localization::SetCurrentLanguage("Arabic");
    const std::string greeting = "\u0645\u0631\u062D\u0628\u0627";
    Label(greeting, false);
    // Set after activation and still in place after one frame. The second frame changes the side
    // alone: middle left becomes middle right, and the untouched upper left of the next label
    // becomes upper right.
    label->alignment = TextAnchor::MiddleLeft;
    Step();
    EXPECT_EQ(label->alignment, TextAnchor::MiddleLeft);
    Step();
    EXPECT_EQ(label->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(label->text, Engine::Localization::ApplyRTLfix(greeting));

    // Enabling again does not turn the text back.
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(label->text, Engine::Localization::ApplyRTLfix(greeting));

    Label("rich", true);
    Step(2);
    EXPECT_EQ(label->alignment, TextAnchor::UpperRight);
}

TEST_F(GetFontSizeTest, HebrewLabelsStayAsTheyAre) {
    Engine::Localization::SetCurrentLanguage("Hebrew");
    Label("\u05E9\u05DC\u05D5\u05DD", false);
    // One frame more than the Arabic label needs, so a late change would show.
    Step(3);
    EXPECT_EQ(label->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(label->text, "\u05E9\u05DC\u05D5\u05DD");
}

TEST_F(GetFontSizeTest, RightToLeftLinesHoldAsManyCharactersAsTheWidthAllows) {
    GetFontSize* sizer = Label("x", false);
    // Set by hand after activation, because the line length follows the label's current font size.
    label->fontSize = 36;
    const std::string text(56, 'a');
    // 450 / (36 / 2.25) = 28.125 characters.
    EXPECT_EQ(sizer->RTLFix(text, 450.f), std::string(28, 'a') + "\n" + std::string(28, 'a'));
    // The fraction is dropped, so a line holds 25 characters and not 26.
    label->fontSize = 40; // 450 / 17.78 = 25.3
    EXPECT_EQ(sizer->RTLFix(text, 450.f), Engine::Localization::ApplyRTLfix(text, 25));
}

TEST_F(GetFontSizeTest, OverflowingTextsAreAutoSized) {
    const std::string longText(400, 'w');
    Label(longText, false, 60.f, 20.f);
    Step(2);
    EXPECT_TRUE(label->resizeTextForBestFit);

    Label(longText, true, 60.f, 20.f);
    // Kept because the next call points `label` at the short text. The three objects are "Label
    // 0", "Label 1" and "Label 2", so the warning must name the second and not the third.
    Text* rich = label;
    Label("fits", true);
    Step(2);
    EXPECT_TRUE(rich->resizeTextForBestFit);
    EXPECT_FALSE(label->resizeTextForBestFit);
    EXPECT_TRUE(logs.Contains("Setting font size made the text truncate - fixed dynamically [Label 1]",
                              LogLevel::Warning));
    EXPECT_EQ(logs.Count("Setting font size made the text truncate - fixed dynamically [Label 2]"), 0);
}
