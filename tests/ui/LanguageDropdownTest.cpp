/*
 * Checks that the language picker fills its dropdown with the enabled languages, their translated
 * names and flags, and selects the user's choice without reporting it as a change. The fixture
 * writes a small language table, and Picker assembles the object while inactive so that the
 * component wakes with the dropdown and its listener in place.
 */
#include "ui/LanguageDropdown.h"

#include "engine/text/Localization.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"
#include "ui/FlagsLocalizationManager.h"
#include "ui/RegionSettingsMenu.h"

using Engine::DropdownOption;
using Engine::LogLevel;
using Velmora::LanguageDropdown;

namespace {
class LanguageDropdownTest : public Testing::EngineTest {
protected:
    LanguageDropdownTest() {
        // Klingon is disabled and must not be listed. French is enabled but has no
        // "Language/French" term, which gives the missing translation case.
        Testing::UseLocalisationContent(dataDir / "content",
                                        "Name,Code,Enabled\n"
                                        "English,en,True\n"
                                        "Klingon,tlh,False\n"
                                        "German,de,True\n"
                                        "French,fr,True\n",
                                        "Key,English,German,French\n"
                                        "Language/English,English,Englisch,Anglais\n"
                                        "Language/German,German,Deutsch,Allemand\n");
    }

    LanguageDropdown* Picker() {
        auto* object = Engine::GameObject::Create("Language picker");
        object->SetActive(false);
        dropdown = object->AddComponent<Engine::Dropdown>();
        dropdown->onValueChanged.AddListener([this](int value) { reported.push_back(value); });
        auto* picker = object->AddComponent<LanguageDropdown>();
        object->SetActive(true);
        return picker;
    }

    Engine::Dropdown* dropdown = nullptr;
    std::vector<int> reported;
};
} // namespace

TEST_F(LanguageDropdownTest, ListsEnabledLanguagesWithTheirFlagsAndTheUsersChoice) {
    // Flags pair up with the enabled languages by position: German takes the second flag although
    // the disabled Klingon stands before it in the table. French, the third, has no flag left and
    // gets an empty one.
    Engine::GameObject::Create("Flags")->AddComponent<Velmora::FlagsLocalizationManager>()->flags = {
        "flag-en", "flag-de"};
    Velmora::RegionSettingsMenu::language = 2;
    LanguageDropdown* picker = Picker();

    EXPECT_EQ(dropdown->options,
              (std::vector<DropdownOption>{{"English", "flag-en"}, {"German", "flag-de"}, {"French", ""}}));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_TRUE(picker->isDrawn);
    EXPECT_TRUE(reported.empty()); // drawing the list is not the user choosing
    EXPECT_TRUE(logs.Contains("Missing translation term French", LogLevel::Error));
    EXPECT_EQ(logs.Count("Missing translation term English"), 0);

    // Drawn once: enabling again keeps the options and the selection.
    dropdown->SetValueWithoutNotify(0);
    // The selection is now 0 while the stored language is 2, so a second drawing on enable would
    // be seen as a jump back to 2.
    picker->SetEnabled(false);
    picker->SetEnabled(true);
    EXPECT_EQ(dropdown->value(), 0);
    // Calling DrawList directly does draw again. The count of three shows that the options are
    // replaced, not appended.
    picker->DrawList(1);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->options.size(), 3u);
}

TEST_F(LanguageDropdownTest, WithoutFlagsOrDropdownItStillWorksOrSaysWhy) {
    Picker();
    EXPECT_EQ(dropdown->options[1], (DropdownOption{"German", ""}));

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<LanguageDropdown>();
    // The bare object is active, so Awake runs as the component is added and the error is there
    // without a frame.
    EXPECT_TRUE(logs.Contains("LanguageDropdown::Awake::Bare has no Dropdown component", LogLevel::Error));
    EXPECT_FALSE(bare->isDrawn);
}
