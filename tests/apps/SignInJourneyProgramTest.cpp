#include "local-service/LocalServiceTest.h"
#include "support/ScriptLines.h"
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* Menus = "Game System/Main Menu/";

// The real program against the local service, run after run as a learner would start it.
class SignInJourneyProgramTest : public LocalServiceTest {
protected:
    SignInJourneyProgramTest() { Start(ProgramSettings()); }

    int Run(const std::string& script) {
        return velmora.RunScript(script, "--server '" + ServiceUrl() + "'");
    }

    // A text entry of the device store, "" when absent.
    std::string DeviceSetting(const std::string& key) const {
        std::ifstream file(velmora.dataFolder / "device_prefs.json");
        const auto store = nlohmann::json::parse(file, nullptr, false);
        if (!store.is_object() || !store.contains(key)) return {};
        return store[key].value("value", "");
    }

    void StoreOnDevice(const nlohmann::json& entries) const {
        nlohmann::json store = nlohmann::json::object();
        for (const auto& [key, value] : entries.items())
            store[key] = {{"type", "string"}, {"value", value}};
        std::filesystem::create_directories(velmora.dataFolder);
        std::ofstream(velmora.dataFolder / "device_prefs.json") << store.dump();
    }

    VelmoraProgram velmora{"sign-in-journey"};
};

std::string Type(const std::string& path, const std::string& text) {
    return TypeLine(std::string(Menus) + path, text);
}

std::string Click(const std::string& path) {
    return ClickLine(std::string(Menus) + path);
}

// A first-time learner's setup: region first, then controls and profile, then no tutorial.
const std::string FirstTimeSetup =
    "wait-menu Velmora.RegionSettingsMenu timeout=60\n" + Click("Region Settings Canvas/Panel/Save") +
    "wait-menu Velmora.ControlSettingsMenu\n" + Click("Control Settings Canvas/Panel/Save") +
    "wait-menu Velmora.PlayerProfileSettingsMenu\n" + Click("Player Profile Settings Canvas/Panel/Save") +
    "wait-menu Velmora.ConfirmDialogBox\n" + Click("Confirm Box/Canvas/Panel/Cancel") +
    "wait-menu Calyra.MainMenu\n";

TEST_F(SignInJourneyProgramTest, ANewLearnerRegistersConfirmsSignsInAndIsRememberedAfterwards) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    ASSERT_EQ(TestRoute("publish_agreement", {{"version", "v1"}, {"content", "Be kind."}})->status, 200);

    // Registering signs in at once: the agreement, then the e-mail confirmation.
    const std::string form = "Register Account Canvas/Panel/";
    EXPECT_EQ(Run("wait-menu Velmora.WebLoginMenu timeout=10\n" + Click("Login Canvas/Panel/Register") +
                  "wait-menu Velmora.RegisterAccountMenu\n" + Type(form + "Username", "ada") +
                  Type(form + "First Name", "Ada") + Type(form + "Last Name", "Lovelace") +
                  Type(form + "Email", "ada@example.org") + Type(form + "Password", "secret12") +
                  Type(form + "Repeat Password", "secret12") + Click(form + "Register") +
                  "wait-menu Velmora.EulaMenu timeout=60\n" +
                  "expect-text \"Game System/Main Menu/Eula Canvas/Panel/Agreement\" Be kind.\n" +
                  Click("Eula Canvas/Panel/Accept") + "wait-menu Velmora.EmailConfirmationMenu timeout=10\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, Not(HasSubstr("secret12")));

    // The address is confirmed from the mail; a registration leaves no sign-in token, so the next
    // start opens the login menu with the name filled in, and the password sign-in with "remember me" goes on
    // to the first-time setup.
    ASSERT_EQ(TestRoute("confirm_email", {{"email", "ada@example.org"}})->status, 200);
    const std::string login = "Login Canvas/Panel/";
    EXPECT_EQ(Run(std::string("wait-menu Velmora.WebLoginMenu timeout=10\nexpect-text \"") + Menus + login +
                  "Username\" ada\n" + Type(login + "Password", "secret12") + Click(login + "Remember Me") +
                  Click(login + "Login") + FirstTimeSetup),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, Not(HasSubstr("secret12")));
    const std::string token = DeviceSetting("persistent_login_token");
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(velmora.output, Not(HasSubstr(token)));

    // The next start signs in with the remembered token; neither the agreement nor the setup is shown again.
    EXPECT_EQ(Run("wait-menu Calyra.MainMenu timeout=30\n"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Persistent login success. Running post authentication startup"));
    EXPECT_THAT(
        velmora.output,
        HasSubstr("AuthenticateRequest::HandleResponse Setting preference FirstTimeSetupCompleted to 1"))
        << "the settings made during setup come back from the service";

    // A newer agreement, differing only in case, is shown again.
    ASSERT_EQ(TestRoute("publish_agreement", {{"version", "V1"}, {"content", "Be kinder."}})->status, 200);
    // Refusing it quits the program, so a script still waiting fails.
    EXPECT_EQ(Run("wait-menu Velmora.EulaMenu timeout=30\n" + Click("Eula Canvas/Panel/Quit") +
                  "wait-menu Calyra.MainMenu\n"),
              1)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Application::Quit::The application is quitting."));
    EXPECT_THAT(velmora.output,
                HasSubstr("script.txt:3: step 'wait-menu Calyra.MainMenu' failed: the program "
                          "quit while waiting for the menu Calyra.MainMenu to open"));
}

TEST_F(SignInJourneyProgramTest, ARejectedTokenOpensTheLoginMenuAndKeepsTheToken) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    StoreOnDevice({{"user", "ada"}, {"persistent_login_token", "unknown-token"}});
    EXPECT_EQ(Run("wait-menu Velmora.WebLoginMenu timeout=10\n"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("Persistent login failed. Opening login menu"));
    EXPECT_EQ(DeviceSetting("persistent_login_token"), "unknown-token");
    EXPECT_THAT(velmora.output, Not(HasSubstr("unknown-token")));

    // A user without a token sends nothing and opens the login menu.
    StoreOnDevice({{"user", "ada"}});
    EXPECT_EQ(Run("wait-menu Velmora.WebLoginMenu timeout=10\n"), 0) << velmora.output;
    EXPECT_THAT(velmora.output, Not(HasSubstr("Persistent login")));
}

} // namespace
} // namespace Testing
