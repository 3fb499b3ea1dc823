#include "support/ScriptLines.h"
#include "support/ScriptedLocalService.h"
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string Menus = "Game System/Main Menu/";

std::string Click(const std::string& path) {
    return ClickLine(Menus + path);
}

std::string Type(const std::string& path, const std::string& text) {
    return TypeLine(Menus + path, text);
}

std::string ExpectText(const std::string& path, const std::string& text) {
    return "expect-text \"" + Menus + path + "\" " + text + "\n";
}

// A first-time learner's setup, from the region menu to the main menu without the tutorial.
std::string FirstTimeSetup() {
    return "wait-menu Velmora.RegionSettingsMenu timeout=60\n" + Click("Region Settings Canvas/Panel/Save") +
           "wait-menu Velmora.ControlSettingsMenu\n" + Click("Control Settings Canvas/Panel/Save") +
           "wait-menu Velmora.PlayerProfileSettingsMenu\n" +
           Click("Player Profile Settings Canvas/Panel/Save") + "wait-menu Velmora.ConfirmDialogBox\n" +
           Click("Confirm Box/Canvas/Panel/Cancel") + "wait-menu Calyra.MainMenu\n";
}

// The text of every mail the service wrote, oldest first.
std::vector<std::string> Mails(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> mails;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        mails.push_back(text.str());
    }
    return mails;
}

// A new learner's first run with what scripts/run sets up: the local service over its own state
// folder serving the shipped samples, and the program on the shipped data. Driven only by scripts;
// the test itself only opens the link of the confirmation mail, as the learner's browser would.
TEST(FirstRunProgramTest, ANewLearnerRegistersConfirmsByMailPlaysASampleAndReturnsToTheMainMenu) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    VelmoraProgram velmora("first-run");
    ScriptedLocalService service(velmora.folder / "state");
    ASSERT_FALSE(service.address().empty()) << service.Console();
    const std::string server = "--server '" + service.address() + "'";

    const std::string form = "Register Account Canvas/Panel/";
    EXPECT_EQ(velmora.RunScript(
                  "wait-menu Velmora.WebLoginMenu timeout=10\n" + Click("Login Canvas/Panel/Register") +
                      "wait-menu Velmora.RegisterAccountMenu\n" + Type(form + "Username", "grace") +
                      Type(form + "First Name", "Grace") + Type(form + "Last Name", "Hopper") +
                      Type(form + "Email", "grace@example.org") + Type(form + "Password", "cobol1959") +
                      Type(form + "Repeat Password", "cobol1959") + Click(form + "Register") +
                      "wait-menu Velmora.EmailConfirmationMenu timeout=60\n",
                  server),
              0)
        << velmora.output;

    // The mail the service wrote, and the same link on its console.
    const auto mails = Mails(service.state / "mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_THAT(mails[0], HasSubstr("To: grace@example.org\nSubject: Confirm your e-mail address"));
    std::smatch link;
    ASSERT_TRUE(std::regex_search(mails[0], link,
                                  std::regex(R"(http://(127\.0\.0\.1:\d+)(/api/confirm_email\?token=\w+))")));
    EXPECT_THAT(service.Console(), HasSubstr("confirmation link for account 'grace': " + link[0].str()));
    httplib::Client browser("http://" + link[1].str());
    const auto opened = browser.Get(link[2].str());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->status, 200);
    EXPECT_THAT(opened->body, HasSubstr("grace@example.org is confirmed"));
    EXPECT_EQ(browser.Get(link[2].str())->status, 404) << "a link confirms once";

    // Signed in again, the confirmed learner goes through the first-time setup to the main menu, finds
    // the samples in the browser and plays one to its score card, whose Close leads back.
    const std::string login = "Login Canvas/Panel/";
    const std::string browserPanel = "Scenario Browser Canvas/Panel/";
    const std::string firstRow = browserPanel + "Scenarios/Viewport/Content/Scenario Item/HeaderLine/";
    std::string eraseSearch;
    for (int i = 0; i < 6; ++i)
        eraseSearch += "press backspace\n";
    EXPECT_EQ(
        velmora.RunScript(
            "wait-menu Velmora.WebLoginMenu timeout=10\n" + Type(login + "Password", "cobol1959") +
                Click(login + "Login") + FirstTimeSetup() +
                Click("Main Menu Canvas/Panel/Buttons/Scenarios") + "wait-menu Velmora.LoadScenarioMenu\n" +
                ExpectText(firstRow + "ScenarioName", "Cough Advice") +
                Type(browserPanel + "Search", "Sample") +
                ExpectText(firstRow + "ScenarioName", "Sample Pharmacy") + eraseSearch +
                ExpectText(firstRow + "ScenarioName", "Cough Advice") +
                Click(firstRow + "LoadScenarioButton") +
                "expect-log Event fired: scenario.loaded timeout=120\n" + "notify customer.advice.given\n" +
                "wait-menu Velmora.PharmacyScoreCardMenu timeout=30\n" +
                Click("Score Card Canvas/Panel/Buttons/Close") + "wait-menu Calyra.MainMenu\n",
            server),
        0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Velmora: open menu Calyra.MainMenu"));
    EXPECT_THAT(velmora.output, Not(HasSubstr("cobol1959")));
}

// A button, the menu it opens and the button on that menu that leads back.
struct Screen {
    const char* button;
    const char* menu;
    const char* back;
};

// Every button the main menu shows opens its screen, and each screen leads back; the one whose screen
// does not exist yet (a new scenario needs the editor) is not shown.
TEST(FirstRunProgramTest, TheMainMenusButtonsReachTheirScreensAndComeBack) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    VelmoraProgram velmora("main-menu-screens");
    ScriptedLocalService service(velmora.folder / "state");
    ASSERT_FALSE(service.address().empty()) << service.Console();
    const std::string buttons = "Main Menu Canvas/Panel/Buttons/";
    const std::string settings = "Settings Menu/Settings Canvas/Panel/";
    std::string script =
        "wait-menu Velmora.WebLoginMenu timeout=10\n" + Click("Login Canvas/Panel/Register As Guest") +
        "wait-menu Velmora.ConfirmDialogBox\n" + Click("Confirm Box/Canvas/Panel/OK") + FirstTimeSetup();
    const Screen screens[] = {
        {"Settings", "Velmora.Menu", "Settings Menu/Settings Canvas/Panel/Back"},
        {"Edit Scenario", "Velmora.LoadForEditScenarioMenu", "Edit Scenario Browser Canvas/Panel/Back"},
        {"Scenarios", "Velmora.LoadScenarioMenu", "Scenario Browser Canvas/Panel/Back"},
        {"High Scores", "Calyra.HighScoresMenu", "High Scores Canvas/Panel/Back"},
        {"Event Log", "Velmora.EventLogMenu", "Event Log Menu/Canvas/Panel/Back"},
    };
    const auto visit = [&script](const std::string& from, const auto& table, const std::string& home) {
        for (const Screen& screen : table)
            script += Click(from + screen.button) + "wait-menu " + screen.menu + "\n" + Click(screen.back) +
                      "wait-menu " + home + "\n";
    };
    visit(buttons, screens, "Calyra.MainMenu");
    // Each settings screen from the settings menu, and back to it.
    const Screen settingsScreens[] = {
        {"Audio", "Velmora.AudioSettingsMenu", "Audio Settings Canvas/Panel/Back"},
        {"Graphics", "Velmora.GraphicsSettingsMenu", "Graphics Settings Canvas/Panel/Back"},
        {"Graphics Quality", "Velmora.GraphicsQualitySettingsMenu", "Graphics Quality Canvas/Panel/Back"},
        {"Controls", "Velmora.ControlSettingsMenu", "Control Settings Canvas/Panel/Save"},
        {"Accessibility", "Velmora.AccessibilitySettingsMenu", "Accessibility Settings Canvas/Panel/Back"},
        {"Virtual Reality", "Velmora.VirtualRealitySettingsMenu",
         "Virtual Reality Settings Canvas/Panel/Back"},
        {"Region And Language", "Velmora.RegionSettingsMenu", "Region Settings Canvas/Panel/Save"},
        {"Player Profile", "Velmora.PlayerProfileSettingsMenu", "Player Profile Settings Canvas/Panel/Save"},
    };
    script += Click(buttons + "Settings") + "wait-menu Velmora.Menu\n";
    visit(settings, settingsScreens, "Velmora.Menu");
    script += Click(settings + "Back") + "wait-menu Calyra.MainMenu\n";
    EXPECT_EQ(velmora.RunScript(script, "--server '" + service.address() + "'"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, Not(HasSubstr("[error]"))) << "no screen is missing a part";

    // The hidden button is there but switched off, so a click cannot reach it.
    EXPECT_EQ(
        velmora.RunScript("wait-menu Calyra.MainMenu timeout=30\n" + Click(buttons + "Create New Scenario"),
                          "--server '" + service.address() + "'"),
        1);
    EXPECT_THAT(velmora.output, HasSubstr("Create New Scenario\" is not active: it is inactive"));
}

} // namespace
} // namespace Testing
