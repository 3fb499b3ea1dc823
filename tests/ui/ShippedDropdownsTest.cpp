#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "script/PointerPress.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {
namespace {

// A dropdown of a shipped template: the template and the dropdown's path below its root object.
struct ShippedDropdown {
    const char* templateName;
    const char* path;
};

const ShippedDropdown Shipped[] = {
    {"Graphics Settings Menu", "Graphics Settings Canvas/Panel/Resolution"},
    {"Region Settings Menu", "Region Settings Canvas/Panel/Region"},
    {"Region Settings Menu", "Region Settings Canvas/Panel/Language"},
    {"Player Profile Settings Menu", "Player Profile Settings Canvas/Panel/Avatar"},
    {"High Scores Menu", "High Scores Canvas/Panel/Versions"},
    {"Scenario Browser", "Scenario Browser Canvas/Panel/Source"},
    {"Scenario Browser", "Scenario Browser Canvas/Panel/Moderation"},
    {"Scenario Browser", "Scenario Browser Canvas/Panel/Rating"},
    {"Scenario Browser", "Scenario Browser Canvas/Panel/Difficulty"},
    {"Directions Label Form", "Dose"},
    {"Directions Label Form", "Frequency"},
    {"Directions Label Form", "Then Dose"},
    {"Directions Label Form", "Then Frequency"},
    {"Dose Administration Menu", "Dose Administration Canvas/Panel/Route"},
};

// Each shipped template alone on the screen with the canvas holding its dropdown switched on.
class ShippedDropdownsTest : public EngineTest {
protected:
    ShippedDropdownsTest() {
        Engine::Screen::SetSize(1280, 720);
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    // The dropdown at `shipped`, its screen shown; a form without a canvas of its own fills one.
    Engine::Dropdown* Show(const ShippedDropdown& shipped) {
        const Engine::Template* stored = Engine::Template::Find(shipped.templateName);
        if (!stored) return nullptr;
        Engine::GameObject* root = Engine::Object::Instantiate(*stored);
        Engine::Transform* found = root->transform().Find(shipped.path);
        if (!found) return nullptr;
        for (Engine::GameObject* at = &found->gameObject(); at; at = at->parent())
            at->SetActive(true);
        if (!found->GetComponentInParent<Engine::Canvas>()) {
            Engine::GameObject* screen = Engine::GameObject::Create("Screen");
            screen->AddComponent<Engine::Canvas>();
            screen->AddComponent<Engine::RectTransform>();
            screen->AddComponent<Engine::GraphicRaycaster>();
            root->transform().SetParent(&screen->transform(), false);
        }
        Step();
        return found->GetComponent<Engine::Dropdown>();
    }

    // The entry of the open list of `dropdown` that stands for option `index`.
    static Engine::DropdownItem* Entry(const Engine::Dropdown& dropdown, int index) {
        for (Engine::DropdownItem* item :
             Engine::ObjectQueries::FindObjectsOfType<Engine::DropdownItem>(false))
            if (item->dropdown.Get() == &dropdown && item->index == index) return item;
        return nullptr;
    }
};

// The pointer opens every shipped dropdown and chooses its last entry, however many entries its
// list holds (lists filled from what the learner has or the form is set up with get three here); a
// list too long for its room is first scrolled by the wheel, as the learner does.
TEST_F(ShippedDropdownsTest, ThePointerPicksTheLastEntryOfEveryShippedDropdown) {
    for (const ShippedDropdown& shipped : Shipped) {
        SCOPED_TRACE(std::string(shipped.templateName) + ": " + shipped.path);
        Engine::Dropdown* dropdown = Show(shipped);
        ASSERT_NE(dropdown, nullptr);
        if (dropdown->options.size() < 2) {
            dropdown->ClearOptions();
            dropdown->AddOptions(std::vector<std::string>{"First", "Second", "Third"});
        }
        dropdown->SetValueWithoutNotify(0);
        int changedTo = -1;
        dropdown->onValueChanged.AddListener([&changedTo](int value) { changedTo = value; });
        const int last = static_cast<int>(dropdown->options.size()) - 1;

        EXPECT_EQ(Velmora::PointerPress::AtCentre(dropdown->gameObject()), "");
        ASSERT_TRUE(dropdown->isExpanded());
        Engine::DropdownItem* entry = Entry(*dropdown, last);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Velmora::PointerPress::WheelIntoView(entry->gameObject()), "");
        EXPECT_EQ(Velmora::PointerPress::AtCentre(entry->gameObject()), "");
        EXPECT_EQ(changedTo, last);
        EXPECT_FALSE(dropdown->isExpanded());
        Engine::Object::Destroy(&dropdown->transform().root()->gameObject());
        Step();
    }
}

} // namespace
} // namespace Testing
