/*
 * Checks how the stored virtual reality choices are loaded into static settings and written back.
 * The tests fill the key-value store, create the menu and compare the statics or the store
 * afterwards.
 */
#include "ui/VirtualRealitySettingsMenu.h"
#include "core/Globals.h"
#include "engine/io/KeyValueStore.h"
#include "ui/ControlSettingsMenu.h"
#include "ui/SettingsTest.h"

#include <optional>
#include <string>

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

class VirtualRealitySettingsMenuTest : public Testing::SettingsTest {};

TEST_F(VirtualRealitySettingsMenuTest, OnlyTheWrittenValuesDecideTheHeadMountedDisplay) {
    // Where the setting must change, before is the opposite of the expected result: "1" starts
    // from false, "0" from true. Other text such as "2" or "yes" leaves the setting alone, while a
    // missing key switches it off.
    struct Case {
        std::optional<std::string> stored;
        bool before, after;
    } cases[] = {
        {std::nullopt, true, false}, {"1", false, true},  {"0", true, false},
        {"2", true, true},           {"2", false, false}, {"yes", true, true},
    };
    auto* menu = AddMenu<VirtualRealitySettingsMenu>("Virtual Reality");
    for (const auto& c : cases) {
        KeyValueStore::DeleteAll();
        if (c.stored) KeyValueStore::SetString("OculusVR", *c.stored);
        VirtualRealitySettingsMenu::oculusVR = c.before;
        menu->LoadPreferences();
        EXPECT_EQ(VirtualRealitySettingsMenu::oculusVR, c.after)
            << c.stored.value_or("absent") << " " << c.before;
    }

    // The store still holds "yes" from the last case, which would leave the setting true, so the
    // false below comes from the missing session manager.
    Globals::sessionManager = nullptr;
    VirtualRealitySettingsMenu::oculusVR = true;
    menu->LoadPreferences();
    EXPECT_FALSE(VirtualRealitySettingsMenu::oculusVR) << "no session manager";
}

TEST_F(VirtualRealitySettingsMenuTest, TheLoadedStateIsStoredBeforeTheFirstFrameAndTurnsHeadBobOff) {
    KeyValueStore::SetString("OculusVR", "1");
    KeyValueStore::SetString("UseLeap", "1");
    ControlSettingsMenu::headBob = true;
    AddMenu<VirtualRealitySettingsMenu>("Virtual Reality");
    Step();
    EXPECT_TRUE(VirtualRealitySettingsMenu::leap);
    EXPECT_FALSE(VirtualRealitySettingsMenu::leapDesk);
    EXPECT_FALSE(ControlSettingsMenu::headBob);
    EXPECT_EQ(KeyValueStore::GetString("OculusVR"), "1");
    EXPECT_EQ(KeyValueStore::GetString("UseLeap"), "1");
    // UseLeapDesk was not stored beforehand, so this "0" shows that a value the store lacked is
    // written out too.
    EXPECT_EQ(KeyValueStore::GetString("UseLeapDesk"), "0");
}

} // namespace
