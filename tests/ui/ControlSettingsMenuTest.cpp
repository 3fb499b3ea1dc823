/*
 * Checks how control settings travel between the key-value store, or a signed-in user's table, the
 * static fields of ControlSettingsMenu and the mouse look. Tests store preferences as text, add
 * the menu or call LoadPreferences, and then read the static fields; closing the menu carries them
 * the other way. Static fields keep their values from one case to the next, so the looped tests
 * give them a known start each time round. Scheme choices are seen through a session action sink
 * that the fixture installs.
 */
#include "ui/ControlSettingsMenu.h"
#include "world/DisableableMouseLook.h"
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "ui/AccessibilitySettingsMenu.h"
#include "ui/SettingsTest.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::KeyValueStore;
using ::testing::IsEmpty;

namespace {

class ControlSettingsMenuTest : public Testing::SettingsTest {
protected:
    ControlSettingsMenuTest() {
        // Other actions are dropped, so schemes holds just the chosen scheme names, in the order
        // they were reported.
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            if (action == "chose control scheme") schemes.push_back(value);
        });
    }

    // Signed out: the preferences are the device's own.
    static void Store(const std::map<std::string, std::string>& preferences) {
        for (const auto& [key, value] : preferences)
            KeyValueStore::SetString(key, value);
    }
    static std::optional<std::string> Stored(const std::string& key) {
        if (!KeyValueStore::HasKey(key)) return std::nullopt;
        return KeyValueStore::GetString(key);
    }

    std::vector<std::string> schemes;
};

TEST_F(ControlSettingsMenuTest, AStoredSchemeIsReplacedByTheBasicOneWhichShowsTheBugButton) {
    // Presence of the key decides, not its value: "0" leads to the basic scheme just as "1" does,
    // while an absent key reports no choice and leaves the bug button hidden.
    struct Case {
        std::optional<std::string> stored;
        bool choseBasic;
    } cases[] = {{"1", true}, {"0", true}, {std::nullopt, false}};
    for (const auto& c : cases) {
        KeyValueStore::DeleteAll();
        if (c.stored) Store({{"gamerControls", *c.stored}});
        schemes.clear();
        // Starts true so that the false expected below must come from the load, also when nothing
        // is stored.
        ControlSettingsMenu::gamerControls = true;
        // Components added in the first pass are found again in later ones, so the explicit
        // LoadPreferences call below is what makes a reused menu read the new store.
        auto* accessibility = menus->GetComponent<AccessibilitySettingsMenu>();
        if (!accessibility) accessibility = AddMenu<AccessibilitySettingsMenu>("Accessibility");
        auto* bugButton = Engine::GameObject::Create("Bug Button");
        bugButton->SetActive(false);
        accessibility->bugButton = bugButton;
        AccessibilitySettingsMenu::displayBugButton = false;

        auto* controls = menus->GetComponent<ControlSettingsMenu>();
        if (!controls) controls = AddMenu<ControlSettingsMenu>("Controls");
        controls->LoadPreferences();

        const std::string label = c.stored.value_or("absent");
        EXPECT_FALSE(ControlSettingsMenu::gamerControls) << label;
        EXPECT_EQ(schemes, c.choseBasic ? std::vector<std::string>{"basic"} : std::vector<std::string>{})
            << label;
        EXPECT_EQ(bugButton->activeSelf(), c.choseBasic) << label;
        EXPECT_EQ(AccessibilitySettingsMenu::displayBugButton, c.choseBasic) << label;
        EXPECT_EQ(KeyValueStore::HasKey("DisplayBugButton"), c.choseBasic) << label;
        if (c.choseBasic) {
            EXPECT_EQ(KeyValueStore::GetInt("DisplayBugButton"), 1) << label;
        }
    }
}

TEST_F(ControlSettingsMenuTest, LoadReadsMouseLookAndHeadBobBeforeTheFirstFrame) {
    // The flag text is read as a number: "01" turns invertMouseX on because it equals 1, while
    // "true" and "2" leave their flags off.
    struct Case {
        std::map<std::string, std::string> stored;
        float sensitivity;
        bool invertY, invertX, headBob;
    } cases[] = {
        // Head bob starts on but is off when nothing is stored.
        {{}, 1.f, false, false, false},
        {{{"mouseSensitivity", "2.5"}, {"invertMouseY", "1"}, {"invertMouseX", "0"}, {"headBob", "1"}},
         2.5f,
         true,
         false,
         true},
        // Flags are on only for the whole number 1.
        {{{"invertMouseY", "true"}, {"invertMouseX", "01"}, {"headBob", "2"}}, 1.f, false, true, false},
        // A sensitivity that is not a number keeps the current one.
        {{{"mouseSensitivity", "fast"}}, 1.f, false, false, false},
    };
    for (const auto& c : cases) {
        KeyValueStore::DeleteAll();
        Store(c.stored);
        // The current value is what an unreadable sensitivity must keep: with "fast" stored, 1
        // stays 1.
        ControlSettingsMenu::mouseSensitivity = 1.f;
        ControlSettingsMenu::invertMouseY = ControlSettingsMenu::invertMouseX = false;
        ControlSettingsMenu::headBob = true;
        auto* controls = AddMenu<ControlSettingsMenu>("Controls");
        Step();
        const std::string label = std::to_string(c.stored.size()) + " stored";
        EXPECT_FLOAT_EQ(ControlSettingsMenu::mouseSensitivity, c.sensitivity) << label;
        EXPECT_EQ(ControlSettingsMenu::invertMouseY, c.invertY) << label;
        EXPECT_EQ(ControlSettingsMenu::invertMouseX, c.invertX) << label;
        EXPECT_EQ(ControlSettingsMenu::headBob, c.headBob) << label;
        // The view turns by the sensitivity, against the mouse on an inverted axis.
        EXPECT_FLOAT_EQ(Velmora::DisableableMouseLook::sensitivityY, c.invertY ? -c.sensitivity : c.sensitivity)
            << label;
        EXPECT_FLOAT_EQ(Velmora::DisableableMouseLook::sensitivityX, c.invertX ? -c.sensitivity : c.sensitivity)
            << label;
        Engine::Object::DestroyImmediate(controls);
    }
}

TEST_F(ControlSettingsMenuTest, ClosingStoresEverySettingAsTextAndTheBridgesGamerScheme) {
    auto* controls = AddMenu<ControlSettingsMenu>("Controls");
    Step();
    controls->SetSensitivity(0.75f);
    controls->SetInvertY(true);
    controls->SetInvertX(false);
    controls->SetHeadBob(true);
    // The field is set without a setter call, so the "1" found after closing shows that close
    // reads the field itself.
    ControlSettingsMenu::gamerControls = true; // as the web-page bridge sets it
    controls->open(true);
    controls->close(true);
    EXPECT_EQ(Stored("mouseSensitivity"), "0.75");
    EXPECT_EQ(Stored("invertMouseY"), "1");
    EXPECT_EQ(Stored("invertMouseX"), "0");
    EXPECT_EQ(Stored("headBob"), "1");
    EXPECT_EQ(Stored("gamerControls"), "1");

    // Signed in, the reload reads the user's own table, not the device.
    session->username = "nurse";
    // Sensitivity and head bob differ from the values just stored on the device, 0.75 and "1", so
    // 3 and false can only come from this table.
    session->playerPreferences = {{"gamerControls", "1"}, {"headBob", "0"}, {"mouseSensitivity", "3"}};
    session->LoadPreferences();
    EXPECT_FALSE(ControlSettingsMenu::gamerControls);
    EXPECT_FALSE(ControlSettingsMenu::headBob);
    EXPECT_FLOAT_EQ(ControlSettingsMenu::mouseSensitivity, 3.f);
    EXPECT_TRUE(ControlSettingsMenu::invertMouseY) << "not in the user's table: unchanged";
}

TEST_F(ControlSettingsMenuTest, WakingWithoutASaveButtonIsReported) {
    // No step is taken: the message and the registered instance both come from adding the menu,
    // and the missing button does not prevent the registration.
    AddMenu<ControlSettingsMenu>("Controls");
    EXPECT_TRUE(logs.Contains(
        "ControlSettingsMenu::Awake::saveButton is not set. First time welcome will not work properly!"));
    EXPECT_EQ(ControlSettingsMenu::instance.Get(), menus->GetComponent<ControlSettingsMenu>());
}

TEST_F(ControlSettingsMenuTest, WithoutASessionManagerNothingCountsAsStored) {
    Store({{"gamerControls", "1"}, {"headBob", "1"}});
    Globals::sessionManager = nullptr;
    auto* controls = AddMenu<ControlSettingsMenu>("Controls");
    Step();
    EXPECT_FALSE(ControlSettingsMenu::gamerControls);
    EXPECT_FALSE(ControlSettingsMenu::headBob);
    EXPECT_THAT(schemes, IsEmpty());
    // Head bob is now false in memory, so a write would have turned the stored "1" into "0".
    controls->close(true);
    EXPECT_EQ(Stored("headBob"), "1") << "nothing is written either";
}

} // namespace
