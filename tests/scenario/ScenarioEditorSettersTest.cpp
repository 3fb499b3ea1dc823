#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "scenario/ScenarioFolderFixture.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/Menu.h"

namespace {

namespace fs = std::filesystem;
using Velmora::Scenario;

class ScenarioEditorSettersTest : public Testing::ScenarioFolderFixture {
protected:
    ScenarioEditorSettersTest() {
        mainMenu = Engine::GameObject::Create("Main Menu");
        Engine::Object::Instantiate(*Engine::Template::Find("Confirm Box"), &mainMenu->transform());
        Step();
    }

    Engine::GameObject* mainMenu = nullptr;
};

TEST_F(ScenarioEditorSettersTest, CloneIntoAnotherLanguageAsksAndDecliningKeepsItUntranslated) {
    AddSample(sample, online);
    scenario->LoadMetadata(sample, "", false);
    scenario->UpdateDirectory();
    const Velmora::ScenarioManifestItem source = scenario->scenarioManifestItem;
    ASSERT_TRUE(scenario->SaveCloned(source, "Sample Pharmacy", "fr", "au", "Pharmacy"));
    Velmora::ConfirmDialogBox* box = Velmora::ConfirmDialogBox::instance.Get();
    ASSERT_TRUE(box && box->isOpen);
    EXPECT_FALSE(Scenario::editMode);
    EXPECT_EQ(scenario->scenarioManifestItem.originalLanguage, "en");

    box->cancelButton->onClick.Invoke();
    EXPECT_TRUE(Scenario::editMode);
    EXPECT_EQ(scenario->scenarioManifestItem.language, "fr");
    EXPECT_EQ(scenario->scenarioManifestItem.originalLanguage, "fr");
    EXPECT_TRUE(fs::exists(local / "Sample Pharmacy_fr_au" / "scenario.xml"));
}

TEST_F(ScenarioEditorSettersTest, LanguageCodesOutsideTheListAreRefused) {
    const fs::path folder = AddSample(sample, local);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    scenario->scenarioManifestItem.local = true;
    scenario->UpdateDirectory();
    scenario->SetLanguage(std::string("../x"));
    EXPECT_TRUE(logs.Contains("Scenario::SetLanguage::Invalid language code ../x", Engine::LogLevel::Error));
    scenario->SetLanguage(999);
    EXPECT_TRUE(logs.Contains("Scenario::SetLanguage::Invalid language index 999", Engine::LogLevel::Error));
    scenario->SetLanguage(std::string("en"));
    EXPECT_EQ(scenario->scenarioManifestItem.language, "en");
    EXPECT_EQ(scenario->fullDirectory, folder);
    EXPECT_FALSE(Velmora::ConfirmDialogBox::instance->isOpen);
}

TEST_F(ScenarioEditorSettersTest, PlainSettersStoreWithoutSavingAndMaxScoreRoundsHalvesToEven) {
    for (const auto& [given, stored] : std::map<float, int>{{2.5f, 2}, {3.5f, 4}, {7.4f, 7}, {-1.5f, -2}}) {
        scenario->SetMaxScore(given);
        EXPECT_EQ(scenario->maxScore, stored) << given;
    }
    scenario->SetDifficulty(3);
    scenario->SetRole(4);
    scenario->SetAuthors("Ana");
    EXPECT_EQ(scenario->scenarioManifestItem.difficulty, 3);
    EXPECT_EQ(scenario->scenarioManifestItem.role, 4);
    EXPECT_EQ(scenario->scenarioManifestItem.authors, "Ana");

    Engine::GameObject* sideBar = Engine::GameObject::Create("Side Bar");
    sideBar->SetActive(false);
    Velmora::Menu::staticEditModeSideBar = sideBar;
    Scenario::SetEditMode(true);
    EXPECT_TRUE(Scenario::editMode);
    EXPECT_TRUE(sideBar->activeSelf());
    Scenario::SetEditMode(false);
    EXPECT_FALSE(sideBar->activeSelf());
}

} // namespace
