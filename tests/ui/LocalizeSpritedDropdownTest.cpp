/*
 * Checks that a dropdown is rebuilt from parallel lists of terms and pictures, and that lists of
 * different length leave it alone. Build creates the object inactive, applies the test's settings
 * and then activates it, because the component does its work on waking.
 */
#include "ui/LocalizeSpritedDropdown.h"

#include "support/EngineTest.h"
#include "support/LocalisationContent.h"

using Engine::DropdownOption;
using Engine::LogLevel;
using Velmora::LocalizeSpritedDropdown;

namespace {
class LocalizeSpritedDropdownTest : public Testing::EngineTest {
protected:
    LocalizeSpritedDropdownTest() {
        Testing::UseLocalisationContent(dataDir / "content", "Name,Code\nEnglish,en\n",
                                        "Key,English\nMenus/Shape/Round,Round shape\n");
    }

    // A dropdown holding one old option, with the component set up by `configure` before it wakes.
    template <typename Configure> Engine::Dropdown* Build(Configure configure) {
        auto* object = Engine::GameObject::Create("Shapes");
        object->SetActive(false);
        auto* dropdown = object->AddComponent<Engine::Dropdown>();
        // The old option shows which path ran: it is gone after a rebuild and still there after a
        // refusal.
        dropdown->AddOptions(std::vector<std::string>{"old"});
        configure(*object->AddComponent<LocalizeSpritedDropdown>());
        object->SetActive(true);
        return dropdown;
    }
};
} // namespace

TEST_F(LocalizeSpritedDropdownTest, BuildsOneTranslatedOptionPerTermAndPicture) {
    Engine::Dropdown* dropdown = Build([](LocalizeSpritedDropdown& d) {
        // Only the round shape has a translation. The square one falls back to the last part of
        // its term, so "Menus/Shape/Square" reads "Square".
        d.terms = {"Menus/Shape/Round", "Menus/Shape/Square"};
        d.sprites = {"round", "square"};
        d.defaultValue = 1;
    });
    EXPECT_EQ(dropdown->options,
              (std::vector<DropdownOption>{{"Round shape", "round"}, {"Square", "square"}}));
    EXPECT_EQ(dropdown->value(), 1);
}

TEST_F(LocalizeSpritedDropdownTest, MismatchedArraysLeaveTheDropdownUntouched) {
    Engine::Dropdown* dropdown = Build([](LocalizeSpritedDropdown& d) {
        d.terms = {"Menus/Shape/Round"};
        // One term against no pictures: the lengths are compared before the old options are
        // cleared.
        d.sprites = {};
    });
    EXPECT_EQ(dropdown->options, (std::vector<DropdownOption>{{"old", ""}}));
    EXPECT_TRUE(logs.Contains("Terms and sprites are not the same length. Dropdown cannot function. Shapes",
                              LogLevel::Error));
}
