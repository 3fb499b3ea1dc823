/*
 * Drives a Dropdown through its setters, through clicks, wheel and drags at screen positions, and
 * through scene data. The fixture builds a control with a caption and a list template by hand, and
 * records what onValueChanged reports. Opening the control makes entries from the template, which
 * the helpers find again under the control by their DropdownItem. A choice then shows in the
 * value, the caption and the recorded values together. Closing takes effect on isExpanded at once,
 * while the tests look for the removed objects only after a Step.
 */
#include "engine/ui/Dropdown.h"

#include "UITestScene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

// The control covers y 400 to 430 and the template y 310 to 400, so the three visible rows have
// their middles at y 385, 355 and 325. The click positions in the tests depend on these numbers.
class DropdownTest : public Testing::UITestScene {
protected:
    DropdownTest() {
        dropdown = Add<Dropdown>("Choice", {100.f, 400.f, 200.f, 30.f});
        dropdown->captionText = Add<Text>("Label", {100.f, 400.f, 200.f, 30.f}, &dropdown->gameObject());
        // Room for three entries under the control; the entry draws nothing that takes the pointer.
        auto* list = Add<Graphic>("Template", {100.f, 310.f, 200.f, 90.f}, &dropdown->gameObject());
        auto* itemGraphic = Add<Graphic>("Item", {100.f, 370.f, 200.f, 30.f}, &list->gameObject());
        GameObject* item = &itemGraphic->gameObject();
        // Only the Graphic goes; the object fetched from it beforehand stays as the parent of the
        // entry's label.
        Object::DestroyImmediate(itemGraphic);
        dropdown->itemText = Add<Text>("Item Label", {100.f, 370.f, 200.f, 30.f}, item);
        dropdown->itemText->raycastTarget = false;
        dropdown->templateObject = &list->gameObject();
        dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
        // Connected after the options are added, so the record holds only what a test itself
        // causes.
        dropdown->onValueChanged.AddListener([this](int value) { values.push_back(value); });
        Step();
    }

    // Texts of the entries that exist now, top option first; empty when the list is gone.
    std::vector<std::string> ShownEntries() const {
        std::vector<std::string> texts;
        for (auto* item : GameObject::Find("Choice")->GetComponentsInChildren<DropdownItem>())
            texts.push_back(item->gameObject().GetComponentInChildren<Text>()->text);
        return texts;
    }

    // Where the open list's entry for option `index` is on the screen.
    Rect EntryRect(int index) const {
        for (auto* item : GameObject::Find("Choice")->GetComponentsInChildren<DropdownItem>())
            if (item->index == index) return item->GetComponent<RectTransform>()->worldRect();
        // A missing entry fails the test but does not stop it, so the caller goes on with a
        // default Rect.
        ADD_FAILURE() << "no entry for option " << index;
        return {};
    }

    Dropdown* dropdown = nullptr;
    // Every value onValueChanged reported, in order.
    std::vector<int> values;
};

// With three options, 5 is cut to 2 and -1 to 0. Without options the value can only be 0, and as
// it is 0 already, SetValue(3) reports nothing.
TEST_F(DropdownTest, ValueStaysWithinTheOptions) {
    EXPECT_EQ(dropdown->captionText->text, "Low");
    dropdown->SetValue(5);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "High");
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->captionText->text, "");
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_THAT(values, ElementsAre(2, 0));
}

TEST_F(DropdownTest, SilentSetterChangesTheCaptionWithoutNotifying) {
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->captionText->text, "Medium");
    // The silent setter has already made the value 1, so this is no change and is not reported.
    dropdown->SetValue(1);
    dropdown->SetValue(2);
    EXPECT_THAT(values, ElementsAre(2));
}

TEST_F(DropdownTest, OpensAListFromItsTemplateAndTakesTheEntryUnderThePointer) {
    EXPECT_FALSE(dropdown->templateObject->activeSelf());
    Click({150.f, 410.f});
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_THAT(ShownEntries(), ElementsAre("Low", "Medium", "High"));

    // The third row under the control.
    Click({150.f, 325.f});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "High");
    EXPECT_THAT(values, ElementsAre(2));
    EXPECT_EQ(events->currentSelectedGameObject(), &dropdown->gameObject());
    Step();
    EXPECT_TRUE(ShownEntries().empty());
}

// Six entries in room for three: they keep their height and scroll inside the room.
TEST_F(DropdownTest, ALongListScrollsByTheWheelAndByDragging) {
    dropdown->AddOptions(std::vector<std::string>{"Ultra", "Extreme", "Insane"});
    Click({150.f, 410.f});
    ASSERT_TRUE(dropdown->isExpanded());
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_FLOAT_EQ(EntryRect(entry).height, 30.f) << entry;

    // One wheel step down brings the fourth entry up into the third row.
    events->ProcessPointer({150.f, 325.f}, false);
    events->ProcessScroll({0.f, -1.f});
    Click({150.f, 325.f});
    EXPECT_EQ(dropdown->value(), 3);
    Step();

    // Reopened on "Ultra" with the last three shown; dragging two rows down shows the second in the top row.
    Click({150.f, 410.f});
    // Opened on option 3, the list is scrolled by its full 180 - 90 = 90 pixels. The pointer moves
    // down 90 in all, of which 60 scroll the list, leaving 30: one row is hidden and option 1 is
    // on top.
    for (const float y : {385.f, 355.f, 325.f, 295.f})
        events->ProcessPointer({150.f, y}, true);
    events->ProcessPointer({150.f, 295.f}, false);
    ASSERT_TRUE(dropdown->isExpanded()) << "a drag is no click";
    Click({150.f, 385.f});
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_THAT(values, ElementsAre(3, 1));
}

// Option 4 fits into the view only when the list is scrolled by at least 60 of its 90 pixels.
// Option 0 then starts at y 430 or higher, clear of the control as well as of the list.
TEST_F(DropdownTest, ALongListOpensOnTheCurrentValueAndEntriesOutOfViewTakeNoClick) {
    dropdown->AddOptions(std::vector<std::string>{"Ultra", "Extreme", "Insane"});
    dropdown->SetValueWithoutNotify(4);
    Click({150.f, 410.f});
    ASSERT_TRUE(dropdown->isExpanded());
    const Rect shown = EntryRect(4);
    EXPECT_GE(shown.yMin(), 310.f);
    EXPECT_LE(shown.yMax(), 400.f);

    // The first entry is scrolled up out of the list, over the control: the click there only closes the list.
    const Rect hidden = EntryRect(0);
    // Stops the test if the entry is in view, since the click below would then rightly choose it.
    ASSERT_GT(hidden.yMin(), 400.f);
    Click(hidden.center());
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 4);
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, AClickBesideTheOpenListClosesItWithoutChoosing) {
    Click({150.f, 410.f});
    ASSERT_TRUE(dropdown->isExpanded());
    Click({700.f, 50.f});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(values.empty());
    Step();
    EXPECT_FALSE(GameObject::Find("Canvas/Blocker"));
}

// There is no Step between the clicks, so the third one comes before the closed list has had a
// frame to go away.
TEST_F(DropdownTest, AClosedListTakesNoPressInTheFrameItCloses) {
    Click({150.f, 410.f});
    Click({700.f, 50.f});
    Click({150.f, 410.f});
    EXPECT_TRUE(dropdown->isExpanded()) << "the control itself took the press, not the closed list's blocker";
}

// An option without an image attribute gets an empty image name. The value is read after building
// alone, without a Step.
TEST_F(DropdownTest, ReadsOptionsAndValueFromSceneData) {
    pugi::xml_document document;
    document.load_string(R"(<scene>
  <object name="Languages">
    <component type="Engine.RectTransform"/>
    <component type="Engine.Dropdown">
      <field name="options"><option text="English" image="FlagEN"/><option text="Deutsch"/></field>
      <field name="value" value="1"/>
    </component>
  </object>
</scene>)");
    ASSERT_TRUE(SceneBuilder::BuildScene(document.child("scene"), world->activeScene()));
    const auto* loaded = GameObject::Find("Languages")->GetComponent<Dropdown>();
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->options,
                ElementsAre(DropdownOption{"English", "FlagEN"}, DropdownOption{"Deutsch", ""}));
    EXPECT_EQ(loaded->value(), 1);
}
