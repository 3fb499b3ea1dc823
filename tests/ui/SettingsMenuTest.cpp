/*
 * Exercises SettingsMenu through small subclasses and through its static read and save helpers.
 * Menus are added to the fixture's main menu object and stepped once so that they start, then
 * opened and closed to count the hook calls. The preference tests pass text through the session
 * manager, the device tests through KeyValueStore. Reads report success by their return value and
 * write to the caller's variable, so the tests give that variable a known start value first.
 */
#include "ui/SettingsMenu.h"
#include "engine/io/KeyValueStore.h"
#include "ui/SettingsTest.h"

#include <cstdint>
#include <optional>
#include <string>

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

// The log counts look these messages up by their wording, spelling included, so a change to the
// logged text has to be made here as well.
constexpr const char* MissingOnInit =
    "SettingsMenu::OnInit:: The OnInit method must be overriden by any class "
    "which extends SettingsMenu. This method should not be called here.";
constexpr const char* MissingSave =
    "SettingsMenu::Save:: The Save method must be overriden by any class which "
    "extends SettingsMenu. This method should not be called here.";

class CountingSettingsMenu : public SettingsMenu {
public:
    int inits = 0;
    int saves = 0;
    void OnInit() override { ++inits; }
    void Save() override { ++saves; }
};

// Overrides nothing.
class IncompleteSettingsMenu : public SettingsMenu {};

class SettingsMenuTest : public Testing::SettingsTest {};

TEST_F(SettingsMenuTest, StartRunsOnInitWithoutOpeningAndEveryCloseSaves) {
    auto* menu = AddMenu<CountingSettingsMenu>("Counting");
    menu->isOpen = true; // a plain menu marked open in scene data opens at start
    Step();
    EXPECT_EQ(menu->inits, 1);
    EXPECT_FALSE(menu->canvasUI->activeSelf());

    // Clearing the flag by hand makes the following open start from a closed menu.
    menu->isOpen = false;
    menu->open(true);
    menu->close(true);
    EXPECT_EQ(menu->saves, 1);
    menu->close(false, true);
    EXPECT_EQ(menu->saves, 2) << "closing a closed settings menu still stores its settings";
}

TEST_F(SettingsMenuTest, OnlyASubclassWithoutOverridesReportsTheMissingOnes) {
    AddMenu<SettingsMenu>("Plain");
    Step();
    // The plain menu is fetched before the incomplete one joins the same object, so the lookup can
    // only find this one.
    menus->GetComponent<SettingsMenu>()->close(true);
    EXPECT_EQ(logs.Count(MissingOnInit), 0);
    EXPECT_EQ(logs.Count(MissingSave), 0);

    auto* incomplete = AddMenu<IncompleteSettingsMenu>("Incomplete");
    Step();
    incomplete->close(true);
    // Both counts were 0 before this menu was added, so the single report of each message comes
    // from it.
    EXPECT_EQ(logs.Count(MissingOnInit), 1);
    EXPECT_EQ(logs.Count(MissingSave), 1);
}

TEST_F(SettingsMenuTest, FlagsAreTrueExactlyForTheWholeNumberOne) {
    struct Case {
        const char* stored;
        bool expected;
    };
    for (const Case& c : {Case{"1", true}, Case{" 1", true}, Case{"0", false}, Case{"2", false},
                          Case{"True", false}, Case{"", false}}) {
        session->SavePreference("displayFps", c.stored);
        // Starting from the opposite value exposes a read that leaves the flag alone: for "2" it
        // starts true and has to become false.
        bool flag = !c.expected;
        // Stored text that is no number, even empty text, still counts as read: "True" returns
        // true here and sets the flag to false.
        EXPECT_TRUE(SettingsMenu::ReadPreference("displayFps", flag)) << c.stored;
        EXPECT_EQ(flag, c.expected) << '"' << c.stored << '"';
    }
}

TEST_F(SettingsMenuTest, NumbersRoundTripAndAnUnreadableOneKeepsTheValue) {
    SettingsMenu::SavePreference("SfxVolume", 0.35f);
    SettingsMenu::SavePreference("ReadSpeed", std::int32_t{-3});
    SettingsMenu::SavePreference("displayAvatar", false);
    // The type of the saved value decides its text: the float becomes its short decimal form, the
    // flag becomes 0 rather than a word.
    EXPECT_EQ(session->GetPreference("SfxVolume"), "0.35");
    EXPECT_EQ(session->GetPreference("ReadSpeed"), "-3");
    EXPECT_EQ(session->GetPreference("displayAvatar"), "0");

    float volume = 0;
    std::int32_t speed = 0;
    EXPECT_TRUE(SettingsMenu::ReadPreference("SfxVolume", volume));
    EXPECT_TRUE(SettingsMenu::ReadPreference("ReadSpeed", speed));
    EXPECT_FLOAT_EQ(volume, 0.35f);
    EXPECT_EQ(speed, -3);

    // Stored through the session directly, since the typed save helpers used above write only
    // numbers and flags.
    session->SavePreference("MusicVolume", "loud");
    float music = 0.5f;
    EXPECT_FALSE(SettingsMenu::ReadPreference("MusicVolume", music));
    EXPECT_FLOAT_EQ(music, 0.5f);
    EXPECT_TRUE(
        logs.Contains("SettingsMenu::ReadPreference::The stored MusicVolume \"loud\" is not a number; "
                      "the setting keeps its value."));
}

TEST_F(SettingsMenuTest, AbsentKeysAndAMissingSessionManagerLeaveTheValue) {
    float volume = 0.7f;
    EXPECT_FALSE(SettingsMenu::ReadPreference("VoiceVolume", volume));
    // The device store now holds text under this name, yet the read still fails once the session
    // manager is gone.
    KeyValueStore::SetString("VoiceVolume", "0.1");
    Globals::sessionManager = nullptr;
    EXPECT_FALSE(SettingsMenu::ReadPreference("VoiceVolume", volume));
    EXPECT_EQ(SettingsMenu::ReadPreferenceText("VoiceVolume"), std::nullopt);
    EXPECT_FLOAT_EQ(volume, 0.7f);
}

TEST_F(SettingsMenuTest, DeviceSettingsAreReadOnlyWhenStoredWithTheirType) {
    std::int32_t maxNpcs = 5;
    float scale = 0;
    EXPECT_FALSE(SettingsMenu::ReadDeviceSetting("maxNPCs", maxNpcs));
    EXPECT_FALSE(SettingsMenu::ReadDeviceSetting("resolutionScale", scale));

    SettingsMenu::SaveDeviceSetting("maxNPCs", std::int32_t{12});
    SettingsMenu::SaveDeviceSetting("resolutionScale", 0.75f);
    EXPECT_TRUE(SettingsMenu::ReadDeviceSetting("maxNPCs", maxNpcs));
    EXPECT_TRUE(SettingsMenu::ReadDeviceSetting("resolutionScale", scale));
    EXPECT_EQ(maxNpcs, 12);
    EXPECT_FLOAT_EQ(scale, 0.75f);

    // The key exists but holds text, so having the key is not enough: maxCars keeps its 2 and does
    // not become 7.
    KeyValueStore::SetString("maxCars", "7");
    std::int32_t maxCars = 2;
    SettingsMenu::ReadDeviceSetting("maxCars", maxCars);
    EXPECT_EQ(maxCars, 2) << "text where a whole number belongs";
}

} // namespace
