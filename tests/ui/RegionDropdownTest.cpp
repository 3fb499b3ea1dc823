/*
 * Checks how a region list fills an existing Dropdown when it wakes: old options give way to the
 * known region codes, with All added at the end on request, and the user's region or All is
 * selected. MakeList does the whole setup and returns the woken dropdown, so the tests need no
 * frame step. The regions and the user's choice come from static state of RegionSettingsMenu,
 * which must be set before MakeList.
 */
#include "ui/RegionDropdown.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "support/EngineTest.h"
#include "ui/RegionSettingsMenu.h"

#include <gmock/gmock.h>

using namespace Velmora;
using Engine::Dropdown;
using Engine::GameObject;

namespace {

class RegionDropdownTest : public Testing::EngineTest {
protected:
    // Woken with the scene's settings; the user's choices are recorded.
    Dropdown* MakeList(bool includeAll, bool defaultToAll) {
        auto* object = GameObject::Create("Regions");
        // Kept inactive until both flags are set; waking on AddComponent would build the list from
        // their default values.
        object->SetActive(false);
        auto* dropdown = object->AddComponent<Dropdown>();
        // Appears in none of the expected lists, so leftover options make the test fail.
        dropdown->AddOptions(std::vector<std::string>{"stale"});
        dropdown->onValueChanged.AddListener([this](int value) { reported.push_back(value); });
        auto* list = object->AddComponent<RegionDropdown>();
        list->includeAllRegionsOption = includeAll;
        list->defaultToAll = defaultToAll;
        object->SetActive(true);
        return dropdown;
    }
    static std::vector<std::string> Texts(const Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.options)
            texts.push_back(option.text);
        return texts;
    }

    std::vector<int> reported;
};

TEST_F(RegionDropdownTest, ListsTheKnownRegionsAndSelectsTheUsersOrAll) {
    RegionSettingsMenu::AddRegion("nz");
    RegionSettingsMenu::region = "nz";
    struct Case {
        bool includeAll;
        bool defaultToAll;
        std::vector<std::string> options;
        std::string selected;
    };
    // The last case asks for All without listing it, so the selection falls back to nz at index 2.
    for (const Case& c :
         {Case{false, false, {"au", "us", "nz"}, "nz"}, Case{true, false, {"au", "us", "nz", "All"}, "nz"},
          Case{true, true, {"au", "us", "nz", "All"}, "All"}, Case{false, true, {"au", "us", "nz"}, "nz"}}) {
        const Dropdown* dropdown = MakeList(c.includeAll, c.defaultToAll);
        EXPECT_EQ(Texts(*dropdown), c.options);
        EXPECT_EQ(dropdown->options.at(static_cast<std::size_t>(dropdown->value())).text, c.selected)
            << c.includeAll << c.defaultToAll;
    }
}

TEST_F(RegionDropdownTest, AnUnknownRegionSelectsTheFirstAndAMissingDropdownIsReported) {
    RegionSettingsMenu::region = "xx";
    const Dropdown* dropdown = MakeList(true, false);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(reported.empty()) << "the first option was selected already";

    // This object is active when the component is added, so waking and the error need no Step().
    GameObject::Create("Bare")->AddComponent<RegionDropdown>();
    EXPECT_TRUE(
        logs.Contains("RegionDropdown::Awake::Bare has no Dropdown component.", Engine::LogLevel::Error));
}

} // namespace
