/*
 * Checks how the accessibility settings travel between the menu's static values, the device's
 * key-value store and the signed-in user's preferences. The tests write to a store or call a
 * setter, then load or close the menu and compare the other side. Because the values are static, a
 * test that expects a load to change something first puts them in a known state.
 */
#include "ui/AccessibilitySettingsMenu.h"
#include "engine/io/KeyValueStore.h"
#include "ui/SettingsTest.h"

#include <optional>
#include <string>

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

class AccessibilitySettingsMenuTest : public Testing::SettingsTest {
protected:
    AccessibilitySettingsMenu* Menu() {
        // A menu already on `menus` is reused, and one is added when there is none.
        auto* menu = menus->GetComponent<AccessibilitySettingsMenu>();
        return menu ? menu : AddMenu<AccessibilitySettingsMenu>("Accessibility");
    }
};

TEST_F(AccessibilitySettingsMenuTest, AStoredFontSizeIsTakenAsItIsButTheControlKeepsToTheLimits) {
    EXPECT_EQ(AccessibilitySettingsMenu::baseFontSize, 22) << "until loaded";
    auto* menu = Menu();
    Step();
    EXPECT_EQ(AccessibilitySettingsMenu::baseFontSize, 28) << "nothing stored";

    KeyValueStore::SetInt("FontSize", 60);
    menu->LoadPreferences();
    EXPECT_EQ(AccessibilitySettingsMenu::baseFontSize, 60);

    // Halves go to the even neighbour: 22.5 gives 22 and 23.5 gives 24. Sizes outside the limits
    // are held to them, so 60 becomes 40 and 5 becomes 10, although a stored 60 was loaded
    // unchanged above.
    struct Case {
        float slider;
        int size;
    } cases[] = {{60.f, 40}, {5.f, 10}, {22.5f, 22}, {23.5f, 24}, {17.4f, 17}};
    for (const auto& c : cases) {
        menu->SetFontSize(c.slider);
        EXPECT_EQ(AccessibilitySettingsMenu::baseFontSize, c.size) << c.slider;
    }
    // The overload for whole numbers keeps the same lower limit.
    menu->SetFontSize(std::int32_t{9});
    EXPECT_EQ(AccessibilitySettingsMenu::baseFontSize, 10);

    menu->SetReadSpeed(1.25f);
    menu->close(true);
    EXPECT_EQ(KeyValueStore::GetInt("FontSize"), 10) << "the size is a device setting";
    EXPECT_EQ(KeyValueStore::GetString("ReadSpeed"), "1.25");
    EXPECT_EQ(KeyValueStore::GetString("tutorialMode"), "1");
}

TEST_F(AccessibilitySettingsMenuTest, TutorialHintsFollowTheCompletedScenarios) {
    // An empty optional means that the key is absent, which is not the same as a stored "0".
    struct Case {
        bool signedIn;
        std::optional<std::string> stored, completed;
        int mode;
    } cases[] = {
        {true, "1", "3", 0},                    // exactly three completed: off at every load
        {true, "1", "4", 1},                    // more: the stored choice stands
        {true, "0", "2", 0},                    //
        {true, "0", "0", 1},                    // none completed: always on for a signed-in user
        {true, std::nullopt, std::nullopt, 1},  //
        {false, "0", std::nullopt, 0},          // signed out: the stored choice stays
        {false, std::nullopt, std::nullopt, 0}, // and so does the current one
    };
    auto* menu = Menu();
    Step();
    for (const auto& c : cases) {
        // Both stores are emptied because a case writes to just one of them, and a value left by
        // the case before could decide the result.
        KeyValueStore::DeleteAll();
        session->playerPreferences.clear();
        session->username = c.signedIn ? "nurse" : "";
        auto store = [&](const std::string& key, const std::optional<std::string>& value) {
            if (!value) return;
            if (c.signedIn)
                session->playerPreferences[key] = *value;
            else
                KeyValueStore::SetString(key, *value);
        };
        store("tutorialMode", c.stored);
        store("scenariosCompleted", c.completed);
        // Starting from 0 makes a result of 1 the work of the check, and lets the last case show
        // the current mode left alone.
        AccessibilitySettingsMenu::tutorialMode = 0;
        menu->CheckTutorialMode();
        EXPECT_EQ(AccessibilitySettingsMenu::tutorialMode, c.mode)
            << c.signedIn << " " << c.stored.value_or("-") << " " << c.completed.value_or("-");
    }
}

TEST_F(AccessibilitySettingsMenuTest, DeviceSwitchesAreStoredAtOnceAndLoadedBack) {
    auto* menu = Menu();
    auto* bugButton = Engine::GameObject::Create("Bug Button");
    menu->bugButton = bugButton;
    Step();
    menu->SetDisplayBugButton(false);
    menu->SetPG13Mode(true);
    menu->TutorialOff();
    EXPECT_FALSE(bugButton->activeSelf());
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(KeyValueStore::GetInt("DisplayBugButton", -1), 0);
    EXPECT_EQ(KeyValueStore::GetInt("PG13Mode", -1), 1);
    EXPECT_EQ(KeyValueStore::GetString("tutorialMode"), "0");

    // The values and the button are turned the other way, so the checks below pass only if loading
    // restores them from the store.
    AccessibilitySettingsMenu::displayBugButton = true;
    AccessibilitySettingsMenu::PG13mode = false;
    bugButton->SetActive(true);
    menu->LoadPreferences();
    EXPECT_FALSE(AccessibilitySettingsMenu::displayBugButton);
    EXPECT_FALSE(bugButton->activeSelf());
    EXPECT_TRUE(AccessibilitySettingsMenu::PG13mode);
    EXPECT_EQ(AccessibilitySettingsMenu::tutorialMode, 0);

    // Stored with another type: the switches keep their state.
    KeyValueStore::SetString("DisplayBugButton", "1");
    // Both strings say the opposite of the current state, so a load that converted them to numbers
    // would be noticed.
    KeyValueStore::SetString("PG13Mode", "0");
    menu->LoadPreferences();
    EXPECT_FALSE(AccessibilitySettingsMenu::displayBugButton);
    EXPECT_TRUE(AccessibilitySettingsMenu::PG13mode);
}

} // namespace
