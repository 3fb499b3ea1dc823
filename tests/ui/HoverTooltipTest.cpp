/*
 * Drives a hover tooltip with simulated pointer presses and fixed frame steps, and checks when its
 * tip appears, where it lands and what closes it. The tests that use the shipped panel instantiate
 * it before adding a tooltip, because panel and label are looked up as the tooltip is added. Press
 * leaves the pointer held, Step lets the hold run on, and Shown reads the static panel and label
 * that the tooltips share.
 */
#include "ui/HoverTooltip.h"
#include "../engine/ui/UITestScene.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/input/Screen.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Text.h"

using namespace Velmora;
using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

namespace {

class HoverTooltipTest : public Testing::UITestScene {
protected:
    HoverTooltipTest() { Engine::Screen::SetSize(800, 600); }

    void InstantiatePanel() {
        const auto* shipped = Engine::Template::Find("Tooltip");
        // A failed ASSERT leaves only this helper: the test is marked failed, but its body runs on
        // without a panel.
        ASSERT_NE(shipped, nullptr);
        Engine::Object::Instantiate(*shipped);
    }

    HoverTooltip* AddTooltip(const char* name, const Rect& screen) {
        auto* element = Add(name, screen);
        auto* tooltip = element->gameObject().AddComponent<HoverTooltip>();
        tooltip->toolTipText = "Tooltips/Check the pulse";
        return tooltip;
    }

    void Press(const Vector2& at) {
        // The release comes first so that the second call counts as a fresh press at this spot.
        // The pointer stays down afterwards, and a test that wants it up must release it itself.
        events->ProcessPointer(at, false);
        events->ProcessPointer(at, true);
    }

    static bool Shown() {
        return HoverTooltip::toolTipPanel && HoverTooltip::toolTipPanel->activeSelf() &&
               HoverTooltip::toolTip && HoverTooltip::toolTip->enabled();
    }
};

TEST_F(HoverTooltipTest, AHoldShowsTheTranslatedTipAfterTheDelayAndReleasingHidesIt) {
    InstantiatePanel();
    auto* tooltip = AddTooltip("Pulse", {100, 100, 200, 50});
    ASSERT_TRUE(HoverTooltip::toolTipPanel);
    ASSERT_TRUE(HoverTooltip::toolTip);
    EXPECT_FALSE(HoverTooltip::toolTip->raycastTarget);

    Press({150, 125});
    EXPECT_TRUE(tooltip->isSelected);
    // The two checks bracket the delay: nothing after 66 frames, the tip after 78, so it must fall
    // between 1.1 and 1.3 seconds.
    Step(66, 1.f / 60.f); // 1.1 s
    EXPECT_FALSE(Shown());
    Step(12, 1.f / 60.f); // 1.3 s
    ASSERT_TRUE(Shown());
    EXPECT_EQ(HoverTooltip::toolTip->text, "Check the pulse");

    events->ProcessPointer({150, 125}, false);
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HoverTooltip::toolTip->text, "");
    EXPECT_FALSE(tooltip->isSelected);
    EXPECT_EQ(tooltip->timeStartedHover, HoverTooltip::notStarted);
}

TEST_F(HoverTooltipTest, ThePanelGoesRightOfLeftPressesLeftOfOthersAndRisesOnlyNearTheBottom) {
    InstantiatePanel();
    struct Case {
        Rect element;
        Vector2 press;
        bool right;
        bool raised;
    };
    // Presses at x 150 put the panel to the right and at x 600 to the left; y 125 raises it and y
    // 375 does not. The four cases cover each pairing.
    const Case cases[] = {
        {{100, 100, 200, 50}, {150, 125}, true, true},
        {{500, 350, 200, 50}, {600, 375}, false, false},
        {{100, 350, 200, 50}, {150, 375}, true, false},
        {{500, 100, 200, 50}, {600, 125}, false, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Elements of earlier cases stay in the scene. Their rectangles do not overlap, so a press
        // reaches only the element of its own case.
        auto* tooltip = AddTooltip(("Element " + std::to_string(index++)).c_str(), c.element);
        Press(c.press);
        Step(90, 1.f / 60.f);
        ASSERT_TRUE(Shown());
        // On 800 x 600 both ratios are 1: width / (4/3) and height / 2.4.
        const Vector2 size = HoverTooltip::toolTipPanel->GetComponent<Engine::RectTransform>()->rect().size();
        EXPECT_EQ(tooltip->xOffsetAmount, Engine::Rounding::RoundToEven(size.x * 0.75f));
        EXPECT_EQ(tooltip->yOffsetAmount, Engine::Rounding::RoundToEven(size.y / 2.4f));
        // With a panel of 240 by 60, for instance, the offsets would be 180 and 25, and the first
        // case would expect (150 + 180 + 5, 125 + 25) = (335, 150). The extra 5 applies only on
        // the right.
        const Vector2 expected{c.press.x + (c.right ? static_cast<float>(tooltip->xOffsetAmount + 5)
                                                    : -static_cast<float>(tooltip->xOffsetAmount)),
                               c.press.y + (c.raised ? static_cast<float>(tooltip->yOffsetAmount) : 0.f)};
        const Vector2 placed =
            HoverTooltip::toolTipPanel->GetComponent<Engine::RectTransform>()->screenPosition();
        EXPECT_NEAR(placed.x, expected.x, 0.01f);
        EXPECT_NEAR(placed.y, expected.y, 0.01f);
        events->ProcessPointer(c.press, false);
        Step();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(HoverTooltipTest, LeavingTheElementClosesTheTip) {
    InstantiatePanel();
    auto* tooltip = AddTooltip("Pulse", {100, 100, 200, 50});
    Press({150, 125});
    Step(90, 1.f / 60.f);
    ASSERT_TRUE(Shown());
    // Still pressed, but outside the element, which ends at x 300 and y 150. No frame runs before
    // the checks, so leaving must close the tip at once.
    events->ProcessPointer({700, 550}, true);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tooltip->isSelected);
}

TEST_F(HoverTooltipTest, WithoutThePanelTheErrorIsLoggedAndAHoldShowsNothing) {
    auto* tooltip = AddTooltip("Pulse", {100, 100, 200, 50});
    EXPECT_TRUE(logs.Contains("Unable to find HoverTooltipPanel!"));
    Press({150, 125});
    // Two seconds is well past the delay, so the missing panel is met while the element is held,
    // and selection must still work.
    Step(120, 1.f / 60.f);
    EXPECT_TRUE(tooltip->isSelected);
    events->ProcessPointer({150, 125}, false);
    Step();
    EXPECT_FALSE(tooltip->isSelected);
}

TEST_F(HoverTooltipTest, APanelWithoutALabelGetsOneOnTheElement) {
    auto* panel = Add("HoverTooltipPanel", {0, 0, 240, 60});
    // Hidden beforehand, so that Shown can become true only if the tooltip itself activates the
    // panel.
    panel->gameObject().SetActive(false);
    auto* tooltip = AddTooltip("Pulse", {100, 100, 200, 50});
    EXPECT_TRUE(logs.Contains("Could not find TooltipText!"));
    ASSERT_TRUE(HoverTooltip::toolTip);
    EXPECT_EQ(&HoverTooltip::toolTip->gameObject(), &tooltip->gameObject());
    Press({150, 125});
    Step(90, 1.f / 60.f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(HoverTooltip::toolTip->text, "Check the pulse");
}

} // namespace
