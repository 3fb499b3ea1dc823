/*
 * Tests the menu behind the user's region, language index and auto-translation switch, which are
 * static fields shared with other code. Stored preferences are read at the menu's start and again
 * when it opens, choices arrive through ReportChosenRegion, ReportChosenValue and
 * SetAutoTranslate, and after closing they are found in the session. A language change reaches the
 * localization, the components beside the menu and the indexed scene objects, which two counting
 * listeners measure. Preferences meant for the first load must be saved before MakeMenu.
 */
#include "ui/RegionSettingsMenu.h"
#include "core/Globals.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "scenario/Scenario.h"
#include "support/LocalisationContent.h"
#include "ui/SettingsTest.h"
#include "world/InteractiveObject.h"

#include <gmock/gmock.h>

using namespace Velmora;
using Engine::Localization;
using ::testing::ElementsAre;

namespace {

// Answers the language change sent to the components of the menu's object.
class LanguageListener : public Engine::Behaviour {
public:
    int changes = 0;
    void OnLanguageChanged() { ++changes; }
};
ENGINE_REGISTER_TYPE(LanguageListener, Engine::Behaviour, "Testing.LanguageListener") {
    type.Method("OnLanguageChanged", &LanguageListener::OnLanguageChanged);
}

// An object of the scene whose displayed name follows the language.
class TranslatedObject : public InteractiveObject {
public:
    int changes = 0;
    void OnLanguageChanged() { ++changes; }
};
ENGINE_REGISTER_TYPE(TranslatedObject, Velmora::InteractiveObject, "Testing.TranslatedObject") {
    type.Method("OnLanguageChanged", &TranslatedObject::OnLanguageChanged);
}

class RegionSettingsMenuTest : public Testing::SettingsTest {
protected:
    // Runs before a menu exists, so waking already finds this content. Klingon is disabled and
    // takes no index: English is 0, German 1 and French 2, the numbers used by the tests below.
    RegionSettingsMenuTest() {
        Testing::UseLocalisationContent(dataDir / "content",
                                        "Name,Code,Enabled\n"
                                        "English,en,True\n"
                                        "Klingon,tlh,False\n"
                                        "German,de,True\n"
                                        "French,fr-FR,True\n",
                                        "Key,English,German,French\n"
                                        "Menus/Greeting,Hello,Hallo,Bonjour\n");
    }

    // Woken and past its first frame, with the stored values loaded.
    RegionSettingsMenu* MakeMenu() {
        // Sits on the menu's object and is added first, so it also counts a language change made
        // during the menu's first frame.
        listener = menus->AddComponent<LanguageListener>();
        auto* menu = AddMenu<RegionSettingsMenu>("Region");
        Step();
        return menu;
    }

    LanguageListener* listener = nullptr;
};

TEST_F(RegionSettingsMenuTest, WakingTakesTheEnabledLanguagesAndReportsTheMissingSetupPieces) {
    auto* menu = MakeMenu();
    EXPECT_EQ(RegionSettingsMenu::instance.Get(), menu);
    EXPECT_THAT(RegionSettingsMenu::allLanguages, ElementsAre("English", "German", "French"));
    EXPECT_THAT(RegionSettingsMenu::allLanguagesCodes, ElementsAre("en", "de", "fr-FR"));
    EXPECT_THAT(RegionSettingsMenu::regions, ElementsAre("au", "us"));
    EXPECT_TRUE(logs.Contains("RegionSettingsMenu::welcomeSection or saveButton is not set! The first time "
                              "setup behaviour will not work correctly.",
                              Engine::LogLevel::Error));
}

TEST_F(RegionSettingsMenuTest, StoredValuesAreLoadedBeforeTheFirstFrameAndTheLanguageApplied) {
    session->SavePreference("region", "us");
    // The stored language is an index into allLanguages, so 2 gives French; the listener count of
    // 1 below shows that loading applies it once.
    session->SavePreference("language", "2");
    session->SavePreference("autoTranslate", "False");
    auto* menu = MakeMenu();

    EXPECT_EQ(RegionSettingsMenu::region, "us");
    EXPECT_EQ(RegionSettingsMenu::language, 2);
    EXPECT_FALSE(RegionSettingsMenu::autoTranslate);
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
    EXPECT_EQ(listener->changes, 1);
    EXPECT_FALSE(menu->isOpen) << "a settings menu never opens by itself";
}

TEST_F(RegionSettingsMenuTest, OnlyTheExactTextTrueSwitchesAutoTranslationOn) {
    auto* menu = MakeMenu();
    for (const auto& [stored, expected] : {std::pair{"True", true}, std::pair{"true", false},
                                           std::pair{"1", false}, std::pair{"False", false}}) {
        // Start from the opposite value, so a load that leaves the field untouched fails instead
        // of passing by chance.
        RegionSettingsMenu::autoTranslate = !expected;
        session->SavePreference("autoTranslate", stored);
        menu->LoadPreferences();
        EXPECT_EQ(RegionSettingsMenu::autoTranslate, expected) << stored;
    }
}

TEST_F(RegionSettingsMenuTest, ClosingStoresTheRegionLanguageAndAutoTranslation) {
    auto* menu = MakeMenu();
    // Index 1 of au, us is us. The language is stored as its index too, so German ends up as 1,
    // not as a name or code.
    menu->ReportChosenRegion(1);
    menu->ReportChosenValue("1");
    menu->SetAutoTranslate(false);
    menu->open(true);
    menu->close(true);

    EXPECT_EQ(session->GetPreference("region"), "us");
    EXPECT_EQ(session->GetPreference("language"), "1");
    EXPECT_EQ(session->GetPreference("autoTranslate"), "False");
}

TEST_F(RegionSettingsMenuTest, OpeningShowsTheStoredValuesAgain) {
    auto* menu = MakeMenu();
    // Saved after the menu's first load, so only a fresh read by open() can bring these values in.
    session->SavePreference("region", "us");
    session->SavePreference("language", "1");
    menu->open(false);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(RegionSettingsMenu::region, "us");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
}

TEST_F(RegionSettingsMenuTest, AChosenLanguageIsAppliedAndEveryIndexedObjectTranslatedOnce) {
    auto* menu = MakeMenu();
    auto* bottle = Engine::GameObject::Create("Bottle")->AddComponent<TranslatedObject>();
    bottle->objectName = "bottle";
    auto* hidden = Engine::GameObject::Create("Hidden")->AddComponent<TranslatedObject>();
    hidden->objectName = "hidden";
    // Left out of the index and therefore out of the translation round, although the object is in
    // the scene.
    hidden->isIndexed = false;
    Step(); // objects enter the index at the end of the frame

    menu->ReportChosenValue("2");
    EXPECT_EQ(RegionSettingsMenu::language, 2);
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
    EXPECT_EQ(listener->changes, 1);
    EXPECT_EQ(bottle->changes, 1);
    EXPECT_EQ(hidden->changes, 0);
}

TEST_F(RegionSettingsMenuTest, IllegalLanguageChoicesKeepTheLanguage) {
    auto* menu = MakeMenu();
    menu->ReportChosenValue("1");
    ASSERT_EQ(Localization::CurrentLanguage(), "German");
    // The switch to German has already counted once; without the reset the final check for 0 would
    // fail.
    listener->changes = 0;

    // With three languages the legal indexes are 0 to 2: 3 is one past the end, -1 is below the
    // start, and the other two are not numbers.
    for (const char* chosen : {"3", "-1", "German", ""}) {
        menu->ReportChosenValue(chosen);
        EXPECT_TRUE(logs.Contains(
            std::string("RegionSettingsMenu::ReportChosenValue:: Selected illegal language ") + chosen));
    }
    EXPECT_EQ(RegionSettingsMenu::language, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(listener->changes, 0);
}

TEST_F(RegionSettingsMenuTest, AStoredIndexOutsideTheListIsKeptWhileTheLanguageStays) {
    // Unlike a choice made in the menu, a loaded 7 stays in the field although no language has
    // that index. Code that indexes allLanguages with the field has to check the range first.
    session->SavePreference("language", "7");
    MakeMenu();
    EXPECT_EQ(RegionSettingsMenu::language, 7);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_TRUE(logs.Contains("RegionSettingsMenu::ReportChosenValue:: Selected illegal language 7"));
}

TEST_F(RegionSettingsMenuTest, RegionsGrowByNewCodesOnlyAndChoicesOutsideThemAreIgnored) {
    auto* menu = MakeMenu();
    // A duplicate is dropped without the Added message, and the indexes of the existing regions
    // don't move.
    RegionSettingsMenu::AddRegion("us");
    EXPECT_FALSE(logs.Contains("RegionSettingsMenu::AddRegion:: Added us"));
    RegionSettingsMenu::AddRegion("nz");
    EXPECT_THAT(RegionSettingsMenu::regions, ElementsAre("au", "us", "nz"));
    EXPECT_EQ(logs.Count("RegionSettingsMenu::AddRegion:: Added nz"), 1);

    menu->ReportChosenRegion(2);
    EXPECT_EQ(RegionSettingsMenu::region, "nz");
    // Valid indexes are 0 to 2 once nz is added, so this call and the next leave nz chosen.
    menu->ReportChosenRegion(3);
    menu->ReportChosenRegion(-1);
    EXPECT_EQ(RegionSettingsMenu::region, "nz");
}

TEST_F(RegionSettingsMenuTest, TranslationIsRequiredWhenTheShownLanguageDiffersFromTheOriginal) {
    MakeMenu();
    auto* scenario = Engine::GameObject::Create("Scenario")->AddComponent<Scenario>();
    struct Case {
        bool autoTranslate;
        bool editMode;
        std::int32_t userLanguage;
        const char* entryLanguage;
        // The entry's language after the call, since RequiresTranslation can change it in the
        // manifest item.
        const char* expectedLanguage;
        bool expected;
    };
    // Languages: 0 en, 1 de, 2 fr-FR; every entry was written in English.
    for (const Case& c : {
             // Outside edit mode the user's language counts: in the second case it is en, like the
             // original, so the entry's de is set back to en and nothing needs translating. In
             // edit mode the entry's own language decides, even with autoTranslate off: fr-FR
             // against en gives true, while en against en gives false although the user's language
             // is German. Outside edit mode, autoTranslate off gives false, and so does index 9,
             // which no language has.
             Case{true, false, 1, "en", "de", true},
             Case{true, false, 0, "de", "en", false},
             Case{true, true, 1, "en", "en", false},
             Case{true, true, 1, "fr-FR", "fr-FR", true},
             Case{false, true, 0, "de", "de", true},
             Case{false, false, 1, "de", "de", false},
             Case{true, false, 9, "en", "en", false},
         }) {
        RegionSettingsMenu::autoTranslate = c.autoTranslate;
        RegionSettingsMenu::language = c.userLanguage;
        Scenario::editMode = c.editMode;
        scenario->scenarioManifestItem.originalLanguage = "en";
        // Set afresh for each case because an earlier call may have rewritten it.
        scenario->scenarioManifestItem.language = c.entryLanguage;

        Globals::scenario.Reset();
        EXPECT_FALSE(RegionSettingsMenu::RequiresTranslation()) << "no scenario is running";
        Globals::scenario = scenario;
        EXPECT_EQ(RegionSettingsMenu::RequiresTranslation(), c.expected)
            << c.autoTranslate << c.editMode << c.userLanguage << c.entryLanguage;
        EXPECT_EQ(scenario->scenarioManifestItem.language, c.expectedLanguage);
    }
}

} // namespace
