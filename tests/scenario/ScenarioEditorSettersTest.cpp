/*
 * Drives the setters behind the scenario editor and checks what each change does to the scenario
 * in memory, to its folder on disk and to the log. Simple values are just stored. Language and
 * region are part of the folder name, so changing them also moves the folder and saves, and a new
 * language first opens a confirm box whose answer decides about translation. Setters that take an
 * index look it up in a list that the test fills or the scenario supplies, and they refuse an
 * index outside it. Tests of moves load metadata, mark the entry local and call UpdateDirectory
 * before using a setter.
 */
#include "core/SafeLocalize.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "scenario/ScenarioFolderFixture.h"
#include "ui/ConfirmDialogBox.h"
#include "ui/Menu.h"
#include "ui/RegionSettingsMenu.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

#include <map>

namespace {

namespace fs = std::filesystem;
using Velmora::Scenario;

class ScenarioEditorSettersTest : public Testing::ScenarioFolderFixture {
protected:
    // The language prompts are reached through ConfirmDialogBox::instance, so a box made from the
    // template must exist under the menu. One frame is stepped before a test touches it.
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
    // Taken as a copy, because cloning rewrites scenarioManifestItem while the source is still
    // being passed in.
    const Velmora::ScenarioManifestItem source = scenario->scenarioManifestItem;
    // The name stays the same and only the language differs, which is enough for a new folder:
    // en_au becomes fr_au.
    ASSERT_TRUE(scenario->MakeClone(source, "Sample Pharmacy", "fr", "au", "Pharmacy"));
    Velmora::ConfirmDialogBox* box = Velmora::ConfirmDialogBox::instance.Get();
    ASSERT_TRUE(box && box->isOpen);
    // MakeClone has returned true, yet editing waits until the box is answered.
    EXPECT_FALSE(Scenario::editMode);
    EXPECT_EQ(scenario->scenarioManifestItem.originalLanguage, "en");

    // Declining makes French the original language too, so the clone counts as written in French
    // and has nothing left to translate.
    box->cancelButton->onClick.Invoke();
    EXPECT_TRUE(Scenario::editMode);
    EXPECT_EQ(scenario->scenarioManifestItem.language, "fr");
    EXPECT_EQ(scenario->scenarioManifestItem.originalLanguage, "fr");
    EXPECT_TRUE(fs::exists(local / "Sample Pharmacy_fr_au" / "scenario.xml"));
}

TEST_F(ScenarioEditorSettersTest, LanguageCodesOutsideTheListAreRefused) {
    const fs::path folder = AddSample(sample, local);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    // Marked local before the directory is worked out. The check on fullDirectory below expects
    // the folder under local.
    scenario->scenarioManifestItem.local = true;
    scenario->UpdateDirectory();
    // The code becomes part of a folder name, so one with a path separator could lead out of the
    // scenario folder.
    scenario->SetLanguage(std::string("../x"));
    EXPECT_TRUE(logs.Contains("Scenario::SetLanguage::Invalid language code ../x", Engine::LogLevel::Error));
    scenario->SetLanguage(999);
    EXPECT_TRUE(logs.Contains("Scenario::SetLanguage::Invalid language index 999", Engine::LogLevel::Error));
    // Choosing the language already in use is accepted but changes nothing: the folder stays and
    // no box opens.
    scenario->SetLanguage(std::string("en"));
    EXPECT_EQ(scenario->scenarioManifestItem.language, "en");
    EXPECT_EQ(scenario->fullDirectory, folder);
    EXPECT_FALSE(Velmora::ConfirmDialogBox::instance->isOpen);
}

TEST_F(ScenarioEditorSettersTest, PlainSettersStoreWithoutSavingAndMaxScoreRoundsHalvesToEven) {
    // The pairs tell rounding modes apart. Rounding halves away from zero would turn 2.5 into 3,
    // truncating would turn 3.5 into 3, and rounding halves up would turn -1.5 into -1.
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
    // Starts hidden, so that the later check shows SetEditMode itself revealed it.
    sideBar->SetActive(false);
    Velmora::Menu::staticEditModeSideBar = sideBar;
    Scenario::SetEditMode(true);
    EXPECT_TRUE(Scenario::editMode);
    EXPECT_TRUE(sideBar->activeSelf());
    Scenario::SetEditMode(false);
    EXPECT_FALSE(sideBar->activeSelf());
}

TEST_F(ScenarioEditorSettersTest, IndexedSettersTakeTheirListEntryAndIgnoreIndexesOutsideIt) {
    Engine::GameObject* counter = Engine::GameObject::Create("Counter Spawn Point");
    Engine::GameObject* door = Engine::GameObject::Create("Door");
    // The order of this list gives the indexes: 0 is the counter, 1 is the door.
    Velmora::SpawnManager::allSpawnPoints = {counter->AddComponent<Velmora::SpawnPoint>(),
                                             door->AddComponent<Velmora::SpawnPoint>()};
    scenario->playerSpawn = "Spectator";
    // The object's name loses its " Spawn Point" suffix, so "Counter Spawn Point" is stored as
    // "Counter". Both the old and the new value are logged.
    scenario->SetPlayerSpawn(0);
    EXPECT_EQ(scenario->playerSpawn, "Counter");
    EXPECT_TRUE(logs.Contains("spawn point was Spectator"));
    EXPECT_TRUE(logs.Contains("spawn point set to Counter"));
    scenario->SetPlayerSpawn(1);
    EXPECT_EQ(scenario->playerSpawn, "Door") << "a name without the suffix is taken whole";

    scenario->SetScene(1);
    EXPECT_EQ(scenario->sceneName, Scenario::sceneNames.at(1));
    scenario->SetStartingMusic(2);
    EXPECT_EQ(scenario->startingMusic, "Casual2-LOOPS");

    // One index below zero and two past the end of all three lists. The values set above must
    // survive each round.
    for (const std::int32_t outside : {-1, 11, 1000}) {
        // Cleared per round, so a message found below belongs to this index.
        logs.Clear();
        scenario->SetPlayerSpawn(outside);
        scenario->SetScene(outside);
        scenario->SetStartingMusic(outside);
        EXPECT_EQ(scenario->playerSpawn, "Door") << outside;
        EXPECT_EQ(scenario->sceneName, Scenario::sceneNames.at(1)) << outside;
        EXPECT_EQ(scenario->startingMusic, "Casual2-LOOPS") << outside;
        for (const char* setter : {"SetPlayerSpawn", "SetScene", "SetStartingMusic"})
            EXPECT_TRUE(
                Mentions(std::string("Scenario::") + setter + "::Invalid index " + std::to_string(outside)))
                << setter << " " << outside;
    }
}

TEST_F(ScenarioEditorSettersTest, ANewRegionRenamesTheFolderAndSavesAndACollisionKeepsTheOldOne) {
    // SetRegion takes an index into this list, so 1 means nz, 2 means uk and 3 is one past the
    // end.
    Velmora::RegionSettingsMenu::regions = {"au", "nz", "uk"};
    const fs::path folder = AddSample(sample, local);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    scenario->scenarioManifestItem.local = true;
    scenario->UpdateDirectory();
    // The expected texts come from the same localisation lookup as the messages, so the test does
    // not depend on their wording.
    const std::string changed = Velmora::SafeLocalize::Localize("ErrorMessage/Region Has Changed");
    const std::string exists = Velmora::SafeLocalize::Localize("ErrorMessage/File Already Exists");

    scenario->SetRegion(1);
    const fs::path moved = local / "Sample Pharmacy_en_nz";
    EXPECT_EQ(scenario->fullDirectory, moved);
    // The folder is moved, not copied: the au folder must be gone once the nz one exists.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_NE(ReadText(moved / "scenario.xml").find("<region>nz</region>"), std::string::npos) << "saved";
    EXPECT_TRUE(logs.Contains("Displaying Error Message " + changed));

    // An empty folder is enough to occupy the name that uk would need.
    fs::create_directories(local / "Sample Pharmacy_en_uk");
    // The first change logged the "changed" message, which would otherwise make the last check of
    // this step fail.
    logs.Clear();
    scenario->SetRegion(2);
    // The region goes back to nz when the folder cannot be renamed, so the entry and the folder
    // name still agree.
    EXPECT_EQ(scenario->scenarioManifestItem.region, "nz");
    EXPECT_EQ(scenario->fullDirectory, moved);
    EXPECT_TRUE(logs.Contains("Displaying Error Message " + exists));
    EXPECT_FALSE(Mentions(changed));

    logs.Clear();
    scenario->SetRegion(3);
    EXPECT_EQ(scenario->scenarioManifestItem.region, "nz");
    EXPECT_TRUE(Mentions("Scenario::SetRegion::Invalid index 3"));
}

// Accepting the translation reads the scenario again, so that its texts are translated as they come.
TEST_F(ScenarioEditorSettersTest, ANewLanguageAcceptedForTranslationIsSavedAndLoadedAgain) {
    const fs::path folder = AddSample(sample, local);
    scenario->LoadMetadata(sample, folder / "scenario.xml", false);
    scenario->scenarioManifestItem.local = true;
    scenario->UpdateDirectory();
    // Must be filled before the call below, where index 1 then stands for "fr".
    Velmora::RegionSettingsMenu::allLanguagesCodes = {"en", "fr"};
    scenario->SetLanguage(1);
    Velmora::ConfirmDialogBox* box = Velmora::ConfirmDialogBox::instance.Get();
    ASSERT_TRUE(box && box->isOpen);
    // Accepting moves the folder to fr_au, saves the file there and starts a load from the new
    // path.
    box->okButton->onClick.Invoke();
    const fs::path file = local / "Sample Pharmacy_fr_au" / "scenario.xml";
    EXPECT_NE(ReadText(file).find("<language>fr</language>"), std::string::npos);
    EXPECT_TRUE(logs.Contains("Scenario::LoadScenario:: Loading from " + file.string()));
}

} // namespace
