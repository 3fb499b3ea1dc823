/*
 * Checks how the player's profile is loaded and stored, and how it leads to a tutorial scenario.
 * The profile values are statics of the menu: they are filled from the session's preferences when
 * a menu is set up or LoadPreferences is called, and written back as text when the menu closes.
 * The tutorial lookup depends on the region, language index and code list in RegionSettingsMenu,
 * so a test sets those before searching. Starting a tutorial ends either in the scenario held by
 * Globals or in a log line and the error box.
 */
#include "ui/PlayerProfileSettingsMenu.h"
#include "core/Globals.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "ui/ErrorMenu.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/SettingsTest.h"

using namespace Velmora;

namespace {

class PlayerProfileSettingsMenuTest : public Testing::SettingsTest {
protected:
    PlayerProfileSettingsMenu* MakeMenu() {
        auto* menu = AddMenu<PlayerProfileSettingsMenu>("Profile");
        Step();
        return menu;
    }
};

ScenarioManifestItem Entry(const char* name, const char* region, const char* language) {
    ScenarioManifestItem entry;
    entry.scenarioName = name;
    entry.region = region;
    entry.language = language;
    return entry;
}

TEST_F(PlayerProfileSettingsMenuTest, StoredProfileIsLoadedBeforeTheFirstFrameAndAbsentKeysKeepDefaults) {
    // Saved before the menu exists, because loading happens while MakeMenu runs. Only this key is
    // stored, so the name and role checked below can only be defaults.
    session->SavePreference("playerAvatar", "3");
    MakeMenu();
    EXPECT_EQ(PlayerProfileSettingsMenu::playerName, "Player");
    EXPECT_EQ(PlayerProfileSettingsMenu::playerDefaultRole, 0);
    EXPECT_EQ(PlayerProfileSettingsMenu::playerAvatar, 3);
    EXPECT_TRUE(
        logs.Contains("PlayerProfileSettingsMenu::Awake::saveButton is not set! First time welcome will "
                      "not work properly!",
                      Engine::LogLevel::Error));

    // The spaces around the name are deliberate: loading must not trim them.
    session->SavePreference("playerName", "  Ada ");
    session->SavePreference("playerDefaultRole", "2");
    PlayerProfileSettingsMenu::instance->LoadPreferences();
    EXPECT_EQ(PlayerProfileSettingsMenu::playerName, "  Ada ");
    EXPECT_EQ(PlayerProfileSettingsMenu::playerDefaultRole, 2);
}

TEST_F(PlayerProfileSettingsMenuTest, ClosingStoresTheNameExactlyAsTypedEvenWhenEmpty) {
    auto* menu = MakeMenu();
    // An empty name is a valid value here and must not be replaced by the default "Player" on
    // closing.
    menu->SetPlayerName("");
    menu->SetPlayerAvatar(1);
    PlayerProfileSettingsMenu::playerDefaultRole = 4;
    menu->open(true);
    menu->close(true);
    EXPECT_EQ(PlayerProfileSettingsMenu::playerName, "");
    EXPECT_EQ(session->GetPreference("playerName"), "");
    EXPECT_EQ(session->GetPreference("playerAvatar"), "1");
    EXPECT_EQ(session->GetPreference("playerDefaultRole"), "4");
}

TEST_F(PlayerProfileSettingsMenuTest, TheTutorialIsLookedUpByRegionAndLanguageThenLanguageThenEnglish) {
    // RegionSettingsMenu::language is an index into this list, so 0 means "en" and 1 means "de".
    // Index 7 in the cases below lies outside it and has to end at the English entry.
    RegionSettingsMenu::allLanguagesCodes = {"en", "de"};
    const std::vector<ScenarioManifestItem> catalogue{
        Entry("Tutorial Scenario", "au", "fr"),         Entry("Hospital Tutorial Scenario", "us", "en"),
        Entry("Tutorial Scenario", "au", "en"),         Entry("Tutorial Scenario", "us", "de"),
        Entry("Tutorial Scenario", "nz", "en"),         Entry("Tutorial Scenario", "nz", "de"),
        Entry("Hospital Tutorial Scenario", "au", "de")};
    struct Case {
        const char* region;
        std::int32_t language;
        const char* name;
        int expected; // index into the catalogue, -1 for none
    };
    // Traced through the catalogue: "nz" with "de" matches entry 5 exactly. "us" with "en" has no
    // exact match, so the first English entry of that name wins, which is 2 and not 4. "au" with
    // "de" falls back to the German entry 3. "Tutorial" finds nothing, as the whole name has to
    // match.
    for (const Case& c :
         {Case{"nz", 1, "Tutorial Scenario", 5}, Case{"us", 0, "Tutorial Scenario", 2},
          Case{"au", 1, "Tutorial Scenario", 3}, Case{"us", 1, "Hospital Tutorial Scenario", 6},
          Case{"nz", 0, "Hospital Tutorial Scenario", 1}, Case{"au", 7, "Tutorial Scenario", 2},
          Case{"au", 0, "Tutorial", -1}}) {
        RegionSettingsMenu::region = c.region;
        RegionSettingsMenu::language = c.language;
        const ScenarioManifestItem* found = PlayerProfileSettingsMenu::FindTutorial(catalogue, c.name);
        // The result points into the vector passed in, so subtracting its start gives the index;
        // null stands for no match.
        EXPECT_EQ(found ? found - catalogue.data() : -1, c.expected) << c.region << c.language << c.name;
    }
    // The only entry is French while the language is German, so neither the language nor the
    // English fallback applies and the result is null.
    RegionSettingsMenu::language = 1;
    EXPECT_FALSE(PlayerProfileSettingsMenu::FindTutorial({Entry("Tutorial Scenario", "us", "fr")},
                                                         "Tutorial Scenario"));
}

TEST_F(PlayerProfileSettingsMenuTest, AMissingTutorialIsLoggedAndShownAsAnError) {
    Engine::Object::Instantiate(*Engine::Template::Find("Error Box"), &menus->transform());
    auto* menu = MakeMenu();
    menu->StartCommunityPharmacyTutorial();
    menu->StartHospitalPharmacyTutorial();
    EXPECT_TRUE(logs.Contains("PlayerProfileSettingsMenu::FirstTimeUser::Could not find a Tutorial Scenario?",
                              Engine::LogLevel::Error));
    EXPECT_TRUE(logs.Contains(
        "PlayerProfileSettingsMenu::FirstTimeUser::Could not find a Hospital Tutorial Scenario?",
        Engine::LogLevel::Error));
    auto* box = menus->GetComponentInChildren<ErrorMenu>(true);
    EXPECT_TRUE(box->isOpen);
    EXPECT_NE(box->textLabel->text.find("Error loading scenario."), std::string::npos);
}

TEST_F(PlayerProfileSettingsMenuTest, AFoundTutorialIsLoadedIntoTheScenario) {
    auto* scenario = Engine::GameObject::Create("Scenario")->AddComponent<Scenario>();
    Globals::scenario = scenario;
    RegionSettingsMenu::allLanguagesCodes = {"en"};
    // The hospital entry comes first, so a lookup that took the first English entry, or matched
    // only part of the name, would load the wrong scenario.
    ScenarioManager::allScenarios = {Entry("Hospital Tutorial Scenario", "au", "en"),
                                     Entry("Tutorial Scenario", "us", "en")};
    auto* menu = MakeMenu();
    menu->StartCommunityPharmacyTutorial();
    EXPECT_EQ(scenario->scenarioManifestItem.fileName(), "Tutorial Scenario_en_us");
    EXPECT_FALSE(
        logs.Contains("PlayerProfileSettingsMenu::FirstTimeUser::Could not find a Tutorial Scenario?"));
}

} // namespace
