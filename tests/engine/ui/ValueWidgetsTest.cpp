/*
 * Operates toggles, sliders, scrollbars and scroll views through their setters and through the
 * pointer, and checks both the resulting value and the notifications. Reported values are
 * collected in one list of floats, so a missing, repeated or unwanted notification shows up as a
 * wrong sequence. The setters must clamp or round before they compare, since only a real change
 * may be reported.
 */
#include "UITestScene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class ValueWidgets : public Testing::UITestScene {
protected:
    // Turns the value into a float, so a toggle's true and false are recorded as 1 and 0. Changes
    // made before this call are not in the list.
    template <typename V> void Record(UIEvent<V>& event) {
        event.AddListener([this](V value) { seen.push_back(static_cast<float>(value)); });
    }
    std::vector<float> seen;
};

TEST_F(ValueWidgets, TogglesNotifyOnlyOnRealChangesAndHaveASilentSetter) {
    auto* toggle = Add<Toggle>("Toggle", {0, 0, 20, 20});
    auto* mark = Add("Check", {0, 0, 20, 20}, &toggle->gameObject());
    toggle->graphic = mark;
    Record(toggle->onValueChanged);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // The silent setter skips the listeners but still updates the check mark.
    EXPECT_FALSE(mark->enabled());
    Click({10, 10});
    // The first 1 is from the first SetIsOn, the second from the click. Repeating true and the
    // silent switch to false add nothing.
    EXPECT_THAT(seen, ElementsAre(1.f, 1.f));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
}

TEST_F(ValueWidgets, AGroupKeepsOneToggleOnAndNeverReportsARefusedSwitchOff) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] = Add<Toggle>(("T" + std::to_string(i)).c_str(), {30.f * i, 0, 20, 20});
        toggles[i]->SetGroup(group);
    }
    // No toggle has been switched on yet. The step lets the group enforce its rule, and it picks
    // the first.
    Step();
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
    Record(toggles[0]->onValueChanged);
    toggles[2]->SetIsOn(true);
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[2]));
    // Only toggle 0 is recorded so far, and it reports going off because toggle 2 took its place.
    EXPECT_THAT(seen, ElementsAre(0.f));

    seen.clear();
    Record(toggles[2]->onValueChanged);
    toggles[2]->SetIsOn(false); // the only one on stays on, silently
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(seen.empty());
    // With this allowed, the same call that was refused above now leaves the group with none on.
    group->allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ValueWidgets, SlidersClampRoundNotifyOnChangeAndFollowThePointer) {
    auto* slider = Add<Slider>("Slider", {100, 100, 200, 20});
    slider->SetMaxValue(10);
    Record(slider->onValueChanged);
    slider->SetValue(12.f);
    slider->SetValue(10.f);
    slider->SetValue(-3.f);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.4f);
    slider->SetValueWithoutNotify(7.f);
    // 12 is clamped to 10, so the following 10 is no change. -3 becomes 0, 2.4 becomes 2, and the
    // silent 7 is left out.
    EXPECT_THAT(seen, ElementsAre(10.f, 0.f, 2.f));
    EXPECT_EQ(slider->value(), 7.f);

    events->ProcessPointer({150, 110}, true); // a quarter along
    EXPECT_EQ(slider->value(), 3.f);          // 2.5, rounded to a whole number
    // 280 is 180 of 200 units along the slider, and 0.9 of the range up to 10 is 9.
    events->ProcessPointer({280, 110}, true);
    events->ProcessPointer({280, 110}, false);
    EXPECT_EQ(slider->value(), 9.f);
    // Lowering the maximum below the value pulls the value down to 5, and this counts as a change
    // that is reported.
    slider->SetMaxValue(5.f);
    EXPECT_EQ(slider->value(), 5.f);
    EXPECT_EQ(seen.back(), 5.f);
}

TEST_F(ValueWidgets, SliderFieldsFromSceneDataAreClampedWhateverTheirOrder) {
    pugi::xml_document document;
    document.load_string(R"(<scene><object name="Canvas 2">
      <component type="Engine.Slider">
        <field name="value" value="40"/><field name="maxValue" value="50"/><field name="minValue" value="10"/>
      </component>
      <component type="Engine.Slider">
        <field name="value" value="80"/><field name="maxValue" value="50"/>
      </component></object></scene>)");
    SceneBuilder::BuildScene(document.child("scene"), world->activeScene());
    auto sliders = GameObject::Find("Canvas 2")->GetComponents<Slider>();
    // The value comes before its limits in the data. Clamping it as soon as it was read would use
    // limits that weren't loaded yet and lose the 40.
    EXPECT_EQ(sliders[0]->value(), 40.f);
    // (40 - 10) / (50 - 10) = 0.75.
    EXPECT_FLOAT_EQ(sliders[0]->normalizedValue(), 0.75f);
    EXPECT_EQ(sliders[1]->value(), 50.f);
}

TEST_F(ValueWidgets, ScrollbarStepsAndAScrollViewMovedByWheelAndScrollbarStaysInsideItsContent) {
    auto* view = Add<ScrollRect>("View", {100, 100, 200, 200});
    auto* list = Add("List", {0, 0, 200, 600}, &view->gameObject())->rectTransform();
    // Anchor and pivot at the top left make y = 0 the top of the list, and y grows as the list
    // moves up. With 600 units of content in a view of 200, it can go up to 400.
    list->anchorMin = list->anchorMax = {0.f, 1.f};
    list->pivot = {0.f, 1.f};
    list->anchoredPosition = {0.f, 0.f};
    view->content = list;
    view->horizontal = false;
    view->scrollSensitivity = 10.f;
    auto* bar = Add<Scrollbar>("Bar", {300, 100, 10, 200});
    bar->direction = Scrollbar::Direction::BottomToTop;
    view->verticalScrollbar = bar;
    // Content and scrollbar were assigned while the view was already enabled. Switching it off and
    // on lets it start again with both in place.
    view->SetEnabled(false);
    view->SetEnabled(true);

    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.f); // at the top
    // The handle's share is the visible part of the content, 200 / 600.
    EXPECT_FLOAT_EQ(bar->size(), 1.f / 3.f);
    // Three wheel steps down move the list up 30 units.
    events->ProcessPointer({150, 150}, false);
    // The scroll goes to whatever is under the pointer, so the pointer had to be moved over the
    // view first.
    events->ProcessScroll({0.f, -3.f});
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 30.f);
    // The bar runs from 1 at the top to 0 at the bottom: 30 of 400 units down gives 0.925.
    EXPECT_FLOAT_EQ(bar->value(), 1.f - 30.f / 400.f);
    events->ProcessScroll({0.f, 100.f}); // far up: stops at the top
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 0.f);

    bar->SetValue(0.f); // the bottom
    // The bar drives the view as well: value 0 moves the list by the full 400.
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, 400.f);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.f);

    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.3 is nearest to 0.25.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

} // namespace
