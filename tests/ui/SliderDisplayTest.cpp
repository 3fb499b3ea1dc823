/*
 * Checks the two components that write a slider's value into a text label, one as a number and one
 * as a share of the maximum. MakeDisplay builds slider, label and display on a single object, and
 * the tests then move the slider and read the label. Switching a display off and on again shows
 * when it listens and when it refreshes.
 */
#include "../engine/ui/UITestScene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/SliderPercentageDisplay.h"
#include "ui/SliderValueDisplay.h"

using namespace Velmora;

namespace {

class SliderDisplayTest : public Testing::UITestScene {
protected:
    // A slider with its label on the same object, the way the displays find both themselves.
    template <typename Display> Display* MakeDisplay(float maximum, const char* unit) {
        auto* slider = Add<Engine::Slider>("Volume", {0, 0, 200, 20});
        slider->SetMaxValue(maximum);
        // Slider and label have to be in place before the display is added, because it looks for
        // both as it wakes.
        label = slider->gameObject().AddComponent<Engine::Text>();
        auto* display = slider->gameObject().AddComponent<Display>();
        display->unit = unit;
        return display;
    }

    Engine::Text* label = nullptr;
};

TEST_F(SliderDisplayTest, TheValueShowsWithGroupedDigitsAndFollowsTheSliderWhileEnabled) {
    auto* display = MakeDisplay<SliderValueDisplay>(5000.f, "ml");
    display->slider->SetValue(1234.5f);
    EXPECT_EQ(label->text, "1,234.50 ml");
    display->SetEnabled(false);
    display->slider->SetValue(2.f);
    EXPECT_EQ(label->text, "1,234.50 ml");
    // Enabling writes the current value at once, without waiting for another slider change.
    display->SetEnabled(true);
    EXPECT_EQ(label->text, "2.00 ml");
}

TEST_F(SliderDisplayTest, ThePercentageIsOfTheMaximumAndReplacesCodeHandlers) {
    auto* display = MakeDisplay<SliderPercentageDisplay>(2.f, "%");
    int codeCalls = 0;
    display->slider->onValueChanged.AddListener([&](float) { ++codeCalls; });
    display->SetEnabled(false);
    display->SetEnabled(true);
    display->slider->SetValue(0.5f);
    EXPECT_EQ(label->text, "25.00 %");
    // Enabling the display dropped the handler added from code, so the count stays 0 although the
    // slider moved.
    EXPECT_EQ(codeCalls, 0);
}

TEST_F(SliderDisplayTest, FormattingAndMissingParts) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 999.995 rounds up to 1000.00 and so gains a digit, which means the separators have to fit
    // the rounded number.
    for (const Case& c : {Case{0.0, 2, "0.00"}, Case{999.995, 2, "1,000.00"},
                          Case{-1234567.0, 0, "-1,234,567"}, Case{123.0, 1, "123.0"}})
        EXPECT_EQ(SliderValueDisplay::FormatGrouped(c.value, c.decimals), c.text);

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<SliderValueDisplay>();
    EXPECT_TRUE(logs.Contains("Velmora.SliderValueDisplay::Awake::No slider to show on Bare."));
    EXPECT_TRUE(logs.Contains("Velmora.SliderValueDisplay::Awake::No text label to write on Bare."));
    // With neither slider nor label, switching off and on must still pass without harm.
    bare->SetEnabled(false);
    bare->SetEnabled(true);
}

} // namespace
