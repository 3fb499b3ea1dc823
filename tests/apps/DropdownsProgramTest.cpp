#include "support/ScriptLines.h"
#include "support/ScriptedLocalService.h"
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

const std::string Menus = "Game System/Main Menu/";

std::string Click(const std::string& path) {
    return ClickLine(Menus + path);
}

// Picks `entry` of the dropdown at `path` with the pointer and expects its caption to show it.
std::string Pick(const std::string& path, const std::string& entry) {
    return "pick \"" + Menus + path + "\" " + entry + "\n" + "expect-text \"" + Menus + path + "/Label\" " +
           entry + "\n";
}

// A new learner picks the last entry of every dropdown with entries on the first-time setup's screens
// and in the scenario browser with the pointer. (Headless, the screen resolutions are empty, and so
// are the high scores' versions for a learner without scores.)
TEST(DropdownsProgramTest, EveryMainMenuDropdownTakesThePointerOnItsLastEntry) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    VelmoraProgram velmora("dropdowns");
    ScriptedLocalService service(velmora.folder / "state");
    ASSERT_FALSE(service.address().empty()) << service.Console();
    const std::string buttons = "Main Menu Canvas/Panel/Buttons/";
    const std::string region = "Region Settings Canvas/Panel/";
    const std::string profile = "Player Profile Settings Canvas/Panel/";
    const std::string browser = "Scenario Browser Canvas/Panel/";
    const std::string script =
        "wait-menu Velmora.WebLoginMenu timeout=10\n" + Click("Login Canvas/Panel/Register As Guest") +
        "wait-menu Velmora.ConfirmDialogBox\n" + Click("Confirm Box/Canvas/Panel/OK") +
        "wait-menu Velmora.RegionSettingsMenu timeout=60\n" + Pick(region + "Region", "us") +
        Pick(region + "Language", "English") + Click(region + "Save") +
        "wait-menu Velmora.ControlSettingsMenu\n" + Click("Control Settings Canvas/Panel/Save") +
        "wait-menu Velmora.PlayerProfileSettingsMenu\n" + Pick(profile + "Avatar", "Avatar 2") +
        Click(profile + "Save") + "wait-menu Velmora.ConfirmDialogBox\n" +
        Click("Confirm Box/Canvas/Panel/Cancel") + "wait-menu Calyra.MainMenu\n" +
        Click(buttons + "Scenarios") + "wait-menu Velmora.LoadScenarioMenu\n" +
        Pick(browser + "Source", "Local") + Pick(browser + "Moderation", "Everything") +
        Pick(browser + "Rating", "4 stars") + Pick(browser + "Difficulty", "Advanced");
    EXPECT_EQ(velmora.RunScript(script, "--server '" + service.address() + "'"), 0) << velmora.output;
}

} // namespace
} // namespace Testing
