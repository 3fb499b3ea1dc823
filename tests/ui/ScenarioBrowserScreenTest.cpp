/*
 * Loads the stored Scenario Browser template and works it through its own search field and
 * dropdowns, so a broken path or binding in the template shows up here. The constructor
 * instantiates the screen, the test fills ScenarioManager::allScenarios and opens the menu, and
 * Listed() reads the resulting rows. Frames must pass between a change and reading the list.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenario/ScenarioManager.h"
#include "support/EngineTest.h"
#include "ui/LoadScenarioMenu.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Velmora;
using ::testing::ElementsAre;

namespace {

class ScenarioBrowserScreenTest : public Testing::EngineTest {
protected:
    ScenarioBrowserScreenTest() {
        const Engine::Template* stored = Engine::Template::Find("Scenario Browser");
        // ASSERT_ macros return from the function and can't be used in a constructor, so browser
        // stays null on failure and the test body checks it before use.
        EXPECT_NE(stored, nullptr);
        if (stored) browser = Engine::Object::Instantiate(*stored)->GetComponent<LoadScenarioMenu>();
        Step();
    }

    Engine::Transform& Panel() const { return *browser->canvasUI->transform().Find("Panel"); }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        Engine::Transform& list = *Panel().Find("Scenarios/Viewport/Content");
        for (int i = 0; i < list.childCount(); ++i) {
            Engine::Transform* label = list.GetChild(i)->Find("HeaderLine/ScenarioName");
            names.push_back(label ? label->GetComponent<Engine::Text>()->text
                                  : list.GetChild(i)->gameObject().name);
        }
        return names;
    }

    static ScenarioManifestItem Entry(const std::string& name, bool local) {
        ScenarioManifestItem entry;
        entry.scenarioName = name;
        entry.local = local;
        // Assigned from right to left, so both ids get the same value: 2 for an online entry, none
        // for a local one.
        entry.latest_simv_id = entry.latest_moderated_simv_id = local ? "" : "2";
        return entry;
    }

    LoadScenarioMenu* browser = nullptr;
};

TEST_F(ScenarioBrowserScreenTest, TheShippedScreenListsAndFiltersTheCatalogue) {
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(logs.Contains("", Engine::LogLevel::Error)) << "the screen binds";
    ScenarioManager::allScenarios = {Entry("Ward Round", false), Entry("Home Visit", true),
                                     Entry("Clinic", false)};
    browser->open(false);
    Step(30);
    EXPECT_TRUE(browser->isOpen);
    // The local Home Visit is left out by the filters the screen starts with.
    EXPECT_THAT(Listed(), ElementsAre("Ward Round", "Clinic", "Pagination"));

    // Upper-case input finds Clinic, so the search ignores case.
    Panel().Find("Search")->GetComponent<Engine::InputField>()->onValueChanged.Invoke("CLIN");
    Step();
    EXPECT_THAT(Listed(), ElementsAre("Clinic", "Pagination"));

    // Cleared first, since CLIN would still hide Home Visit whatever the dropdowns select.
    Panel().Find("Search")->GetComponent<Engine::InputField>()->onValueChanged.Invoke("");
    Panel().Find("Source")->GetComponent<Engine::Dropdown>()->SetValue(2);
    Panel().Find("Moderation")->GetComponent<Engine::Dropdown>()->SetValue(4);
    Step();
    EXPECT_THAT(Listed(), ElementsAre("Home Visit", "Pagination"));
}

} // namespace
