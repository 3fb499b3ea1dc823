/*
 * Checks the list of scenarios offered for editing and the choice between local edits and the
 * online version. The fixture links the menu and the populator to each other and gives the
 * populator one row prototype for each kind. Tests fill the static ScenarioManager::allScenarios,
 * call Filter() to build the rows and press a row's edit button. Where local edits exist, the
 * confirm box decides: ok loads them, cancel deletes their folder and loads the online version.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioLoadingFixture.h"
#include "scenario/ScenarioManager.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/LoadForEditScenarioMenu.h"
#include "ui/LoadForEditScenarioPopulator.h"

#include <filesystem>

using namespace Velmora;
using Engine::GameObject;

namespace {

class EditScenarioBrowserTest : public Testing::ScenarioLoadingFixture {
protected:
    EditScenarioBrowserTest() {
        Globals::scenarioManager = scenario->gameObject().AddComponent<ScenarioManager>();
        // The box is reached through ConfirmDialogBox::instance, so it has to exist before an edit
        // button is pressed.
        Engine::Object::Instantiate(*Engine::Template::Find("Confirm Box"));
        GameObject* templates = GameObject::Create("Templates");
        // The prototypes sit under an inactive parent outside the list, so they do not add to the
        // list's child count.
        templates->SetActive(false);
        list = GameObject::Create("Content");
        list->AddComponent<Engine::RectTransform>();
        populator = list->AddComponent<LoadForEditScenarioPopulator>();
        populator->localScenarioItem = Row(*templates, "Local Row");
        populator->serverScenarioItem = Row(*templates, "Server Row");
        browser = GameObject::Create("Main Menu")->AddComponent<LoadForEditScenarioMenu>();
        browser->populator = populator;
        populator->menu = browser;
    }

    // Both kinds get the same labels and button, so the tests tell a copy's kind by the object's
    // name alone.
    static GameObject* Row(GameObject& parent, const char* name) {
        GameObject* row = GameObject::Create(name, &parent.transform());
        row->AddComponent<Engine::RectTransform>();
        for (const char* label : {"ScenarioName", "ScenarioLang", "ScenarioRegion", "ScenarioVersion"})
            GameObject::Create(label, &row->transform())->AddComponent<Engine::Text>();
        GameObject::Create("EditButton", &row->transform())->AddComponent<Engine::Button>();
        return row;
    }

    Engine::Button& EditButton(int row) const {
        return *list->transform().GetChild(row)->Find("EditButton")->GetComponent<Engine::Button>();
    }

    // An online entry whose earlier local edits lie in the local folder; its edit pressed.
    void EditOnlineScenarioWithLocalEdits() {
        AddLocalScenario("Shop Visit", "Shop");
        ScenarioManifestItem online = Entry("Shop Visit", false);
        online.canEdit = true;
        // Version 4 marks the online entry, so the tests can tell which of the two versions was
        // chosen.
        online.version = 4;
        ScenarioManager::allScenarios = {online};
        // Filter() builds the rows from allScenarios, so the list must be set first. With one
        // entry, its row is child 0.
        browser->Filter();
        EditButton(0).onClick.Invoke();
    }

    LoadForEditScenarioMenu* browser = nullptr;
    LoadForEditScenarioPopulator* populator = nullptr;
    GameObject* list = nullptr;
};

TEST_F(EditScenarioBrowserTest, ListsEveryScenarioInItsRowKindEditableOnlyWhereAllowed) {
    ScenarioManifestItem online = Entry("Ward Round", false);
    ScenarioManifestItem local = Entry("Home Visit", true);
    local.canEdit = true;
    ScenarioManager::allScenarios = {online, local};
    browser->Filter();

    ASSERT_EQ(list->transform().childCount(), 3) << "two rows and the page buttons";
    EXPECT_EQ(list->transform().GetChild(0)->gameObject().name, "Server Row");
    EXPECT_EQ(list->transform().GetChild(1)->gameObject().name, "Local Row");
    // Only the local entry had canEdit set above.
    EXPECT_FALSE(EditButton(0).interactable);
    EXPECT_TRUE(EditButton(1).interactable);
}

TEST_F(EditScenarioBrowserTest, LocalEditsOfAnOnlineScenarioAreLoadedWhenTheUserKeepsThem) {
    // The paths below are built from the fixture's folder, so the scenario code must be using that
    // same folder.
    ASSERT_EQ(ScenarioFolders::localScenarioFolder, local);
    EditOnlineScenarioWithLocalEdits();
    EXPECT_TRUE(Scenario::editMode);
    // The press on edit only sets both candidates aside: the local edits with their folder, and
    // the online entry of version 4. The answer in the box picks one.
    EXPECT_EQ(populator->localDirectoryToDelete, local / "Shop Visit_en_au");
    EXPECT_TRUE(populator->existingSmiToLoad.local);
    EXPECT_FLOAT_EQ(populator->newSmiToLoad.version, 4);

    ConfirmDialogBox::instance->okButton->onClick.Invoke();
    // Loading takes several frames, so the outcome can be read only once it has completed.
    EXPECT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_TRUE(scenario->scenarioManifestItem.local);
    EXPECT_TRUE(std::filesystem::exists(local / "Shop Visit_en_au"));
}

TEST_F(EditScenarioBrowserTest, OverwritingRemovesTheLocalEditsBeforeLoadingTheServicesVersion) {
    EditOnlineScenarioWithLocalEdits();
    ConfirmDialogBox::instance->cancelButton->onClick.Invoke();
    // No frame passes between the press and this check: the folder has to be gone when the handler
    // returns.
    EXPECT_FALSE(std::filesystem::exists(local / "Shop Visit_en_au"));
    EXPECT_FLOAT_EQ(scenario->versionSelected, 4) << "the service's version is loading";
}

} // namespace
