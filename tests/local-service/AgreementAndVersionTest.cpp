/*
 * Checks what the service answers about the user agreement, the current client build and the
 * confirmation of email addresses. Tests change the service's state in two ways: through the test
 * routes, which stand in for events such as a bounced mail, or by calling Start again with other
 * settings. The fixture has a running service before a test body begins, so a second Start
 * replaces that one. With the in-memory database of the default settings this also drops the
 * accounts registered before; only the test with a database file carries data over.
 */
#include "local-service/LocalServiceTest.h"

#include <filesystem>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceAgreementAndVersionTest : public LocalServiceTest {};

TEST_F(LocalServiceAgreementAndVersionTest, AgreementCheckAnswersTheVersionPublishedLast) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    const auto check = [&] { return Json(Api("check_eula", {{"current_eula_version", ""}}, session)); };
    // Before anything is published the reply still has both fields, as empty strings.
    EXPECT_EQ(check(), nlohmann::json::parse(R"({"latest":"","eula_content":""})"));

    TestRoute("publish_agreement", {{"version", "1"}, {"content", "<b>One</b>"}});
    TestRoute("publish_agreement", {{"version", "2"}, {"content", "Two"}});
    EXPECT_EQ(check(), nlohmann::json::parse(R"({"latest":"2","eula_content":"Two"})"));
    // Version 1 is published again after version 2 and becomes the latest: the order of publishing
    // decides, not the larger number.
    TestRoute("publish_agreement", {{"version", "1"}, {"content", "One again"}});
    EXPECT_EQ(check()["latest"], "1");

    EXPECT_EQ(Api("check_eula", {{"current_eula_version", ""}})->status, 403);
    EXPECT_EQ(TestRoute("publish_agreement", {{"content", "no version"}})->status, 400);
}

TEST_F(LocalServiceAgreementAndVersionTest, CurrentVersionNeedsAKnownSimulationAndPlatform) {
    const auto current =
        Api("current_version", {{"simulationID", std::to_string(SimulationId)}, {"platform", "Android"}});
    ASSERT_TRUE(current);
    EXPECT_EQ(current->status, 200);
    EXPECT_EQ(Json(current),
              nlohmann::json::parse(R"({"currentBuild":"42","url":"https://example.org/velmora"})"));
    // An unknown simulation is answered with 412, a platform without a build with 400.
    EXPECT_EQ(Api("current_version", {{"simulationID", "8"}, {"platform", "Android"}})->status, 412);
    EXPECT_EQ(
        Api("current_version", {{"simulationID", std::to_string(SimulationId)}, {"platform", "iOS"}})->status,
        400);
}

TEST_F(LocalServiceAgreementAndVersionTest, SimulationNamedWithoutABuildStartsAtBuildZero) {
    auto settings = DefaultSettings();
    settings.currentBuild.reset();
    // Simulation 9 is listed but no build is given for it, so the service has to supply the "0"
    // itself.
    settings.simulationIds.push_back(9);
    settings.agreement = Agreement{"3", "Three"};
    Start(settings);
    const auto version = [&](int simulation) {
        return Json(
            Api("current_version", {{"simulationID", std::to_string(simulation)}, {"platform", "Android"}}));
    };
    EXPECT_EQ(version(9)["currentBuild"], "0");
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    EXPECT_EQ(Json(Api("check_eula", {}, session))["latest"], "3");
}

TEST_F(LocalServiceAgreementAndVersionTest, DatabaseFileKeepsItsDataAcrossRestarts) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("velmora-local-service-" + std::to_string(::getpid()) + ".sqlite");
    // A file left by an earlier process with the same id would already hold the player, and the
    // registration below would fail.
    std::filesystem::remove(file);
    auto settings = DefaultSettings();
    settings.databasePath = file.string();
    Start(settings);
    RegisterPlayer("ada", "ada@example.org");

    // The second start opens the same file without naming a build, so the 42 expected below can
    // only come from what the first start stored.
    settings.currentBuild.reset();
    Start(settings);
    EXPECT_EQ(SignIn("ada", "secret1")->status, 200);
    EXPECT_EQ(Json(Api("current_version", {{"simulationID", std::to_string(SimulationId)},
                                           {"platform", "Android"}}))["currentBuild"],
              "42")
        << "a start that names no build keeps the stored one";
    // The service is stopped, joined and destroyed before its file is removed. Resetting the
    // pointer also tells the fixture's destructor that there is nothing left to stop; joining the
    // thread a second time would throw.
    service->Stop();
    serverThread.join();
    service.reset();
    std::filesystem::remove(file);
}

class LocalServiceEmailConfirmationTest : public LocalServiceTest {
protected:
    // The base constructor has already started the service, so a player can be registered while
    // the members are initialised.
    LocalServiceEmailConfirmationTest() : session(RegisterPlayer("ada", "ada@example.org")) {}

    nlohmann::json Check() { return Json(Api("check_email_confirmation", {}, session)); }
    nlohmann::json Update(const std::string& email) {
        return Json(Api("update_email_and_resend_confirmation", {{"new_email", email}}, session));
    }

    std::string session;
};

TEST_F(LocalServiceEmailConfirmationTest, ConfirmingAndBouncingShowInTheCheck) {
    EXPECT_EQ(Check(), nlohmann::json::parse(R"({"email_confirmed":false,"email_bouncy":false})"));
    EXPECT_EQ(TestRoute("bounce_email", {{"email", "ada@example.org"}})->status, 200);
    EXPECT_EQ(Check()["email_bouncy"], true);
    // The address is matched without regard to case, and confirming it also clears the bounce
    // recorded above.
    EXPECT_EQ(TestRoute("confirm_email", {{"email", "ADA@example.org"}})->status, 200);
    EXPECT_EQ(Check(), nlohmann::json::parse(R"({"email_confirmed":true,"email_bouncy":false})"));
    EXPECT_EQ(Json(SignIn("ada", "secret1"))["confirmed_email"], true);

    EXPECT_EQ(TestRoute("confirm_email", {{"email", "nobody@example.org"}})->status, 404);
    EXPECT_EQ(Api("check_email_confirmation", {})->status, 403);
}

TEST_F(LocalServiceEmailConfirmationTest, UpdatingTheAddressStartsItsConfirmationAgain) {
    TestRoute("confirm_email", {{"email", "ada@example.org"}});
    RegisterPlayer("bob", "bob@example.org");

    // The player's own address is not refused as already registered; it counts as a resend, so
    // email_changed is false and the confirmation stays.
    EXPECT_EQ(Update("ada@example.org"),
              nlohmann::json::parse(R"({"successful":true,"message":"","email_changed":false})"));
    EXPECT_EQ(Check()["email_confirmed"], true) << "resending to the same address changes nothing";

    const auto invalid = Update("ada@");
    EXPECT_EQ(invalid["successful"], false);
    EXPECT_EQ(invalid["message"], "You must enter a valid email address.");
    EXPECT_EQ(Update("bob@example.org")["message"], "That email address is already registered.");

    // A new address takes effect at once: sign-in shows it, and it starts out unconfirmed.
    EXPECT_EQ(Update("ada@example.net"),
              nlohmann::json::parse(R"({"successful":true,"message":"","email_changed":true})"));
    EXPECT_EQ(Check()["email_confirmed"], false);
    EXPECT_EQ(Json(SignIn("ada", "secret1"))["email_address"], "ada@example.net");
    EXPECT_EQ(Api("update_email_and_resend_confirmation", {{"new_email", "x@example.org"}})->status, 403);
}

TEST_F(LocalServiceEmailConfirmationTest, TestRoutesAreAbsentUnlessAskedFor) {
    auto settings = DefaultSettings();
    settings.testRoutes = false;
    Start(settings);
    // The restart emptied the database. With the address registered again, the 404 means that the
    // route is absent; an unknown address would give the same status.
    RegisterPlayer("ada", "ada@example.org");
    EXPECT_EQ(TestRoute("confirm_email", {{"email", "ada@example.org"}})->status, 404);
}

} // namespace
} // namespace Testing
