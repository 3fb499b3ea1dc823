/*
 * Gives tests a small scenario browser without the real screen: a LoadScenarioMenu and a
 * PopulateScenarioList linked to each other, plus the templates for the list. Tests put entries
 * into ScenarioManager::allScenarios, let the menu filter them, and compare FilteredNames for the
 * data or ListedNames for the built rows. The object names matter, as rows and labels are found by
 * path. Base depends on the template parameter, so code added here must reach inherited members
 * through this->.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenario/ScenarioManager.h"
#include "scenario/ScenarioManifestItem.h"
#include "ui/LoadScenarioMenu.h"
#include "ui/PopulateScenarioList.h"

#include <string>
#include <vector>

namespace Testing {

// A browser menu and its list, built from small row, star, page-button and notice templates kept
// outside the list. `Base` is the engine fixture the test needs.
template <typename Base> class ScenarioBrowserFixture : public Base {
protected:
    ScenarioBrowserFixture() {
        using Engine::GameObject;
        browser = GameObject::Create("Main Menu")->AddComponent<Velmora::LoadScenarioMenu>();
        GameObject* templates = GameObject::Create("Templates");
        // Whatever is created below this parent is inactive with it, so the templates don't act as
        // live scene objects; copies placed in the list are not held back by it.
        templates->SetActive(false);

        row = GameObject::Create("Scenario Item", &templates->transform());
        GameObject* header = Child(*row, "HeaderLine");
        // ListedNames finds ScenarioName by its path, so a renamed label fails at run time, not at
        // compile time.
        for (const char* label : {"ScenarioName", "ScenarioLang", "ScenarioRegion", "ScenarioVersion"})
            Child(*header, label)->AddComponent<Engine::Text>();
        Child(*header, "LoadScenarioButton")->AddComponent<Engine::Button>();
        // A star left in the template must not add to the row's five.
        Child(*Child(*header, "Rating"), "Placeholder Star");
        GameObject* expanding = Child(*row, "ExpandingLine");
        Child(*Child(*expanding, "DescGroup"), "ScenarioDesc")->AddComponent<Engine::Text>();
        Child(*Child(*expanding, "AuthorGroup"), "ScenarioAuthors")->AddComponent<Engine::Text>();

        GameObject* pageButton = Child(*templates, "Page Button");
        pageButton->AddComponent<Engine::Button>();
        Child(*pageButton, "Text")->AddComponent<Engine::Text>();

        list = GameObject::Create("Content");
        list->AddComponent<Engine::RectTransform>();
        populator = list->AddComponent<Velmora::PopulateScenarioList>();
        populator->scenarioItem = row;
        populator->goldStar = Child(*templates, "Gold Star");
        populator->silverStar = Child(*templates, "Silver Star");
        populator->noScenariosFound = Child(*templates, "No Scenarios Found");
        populator->paginationButton = pageButton;
        // Linked both ways before a frame runs; a test that replaces either object has to set both
        // fields again.
        populator->menu = browser;
        browser->populator = populator;
    }

    static Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject* child = Engine::GameObject::Create(name, &parent.transform());
        child->AddComponent<Engine::RectTransform>();
        return child;
    }

    // An online entry with a moderated current version, rated 4, that the default filters keep.
    static Velmora::ScenarioManifestItem Entry(const std::string& name) {
        // The two version ids are equal, which makes the current version the moderated one. Tests
        // change single fields of the returned entry for other cases.
        Velmora::ScenarioManifestItem entry;
        entry.scenarioName = name;
        entry.rating = 4;
        entry.latest_simv_id = "10";
        entry.latest_moderated_simv_id = "10";
        entry.sims_id = "1";
        return entry;
    }

    std::vector<std::string> FilteredNames(const Velmora::LoadScenarioMenu* menu = nullptr) const {
        std::vector<std::string> names;
        // Null stands for the fixture's own browser. This reads the filter result, so it holds
        // even while old rows wait to be destroyed.
        for (const auto& entry : (menu ? menu : browser)->filteredScenarios)
            names.push_back(entry.scenarioName);
        return names;
    }

    // The list's children by name, in order, once destroyed rows are gone.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < list->transform().childCount(); ++i) {
            Engine::Transform* child = list->transform().GetChild(i);
            Engine::Transform* label = child->Find("HeaderLine/ScenarioName");
            // A row gives its scenario name; a child without that label, such as the pager, gives
            // its object name, so a list can read Clinic, Pagination.
            names.push_back(label ? label->GetComponent<Engine::Text>()->text : child->gameObject().name);
        }
        return names;
    }

    // Null while the list has no child of that name.
    Engine::Transform* Pagination() const { return list->transform().Find("Pagination"); }

    Velmora::LoadScenarioMenu* browser = nullptr;
    Velmora::PopulateScenarioList* populator = nullptr;
    Engine::GameObject* list = nullptr;
    Engine::GameObject* row = nullptr;
};

} // namespace Testing
