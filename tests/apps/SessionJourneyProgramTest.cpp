#include "apps/JourneyProgramTest.h"
#include "engine/io/Zip.h"
#include "engine/net/LoopbackServer.h"
#include "localservice/Database.h"
#include "support/ScriptLines.h"
#include "support/VelmoraProgram.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>
#include <vector>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string Menus = "Game System/Main Menu/";
const std::string Login = Menus + "Login Canvas/Panel/";
const std::string Register = Menus + "Register Account Canvas/Panel/";
const std::string ErrorBoxOk = Menus + "Error Box/Canvas/Panel/OK";
const fs::path& Samples = SampleScenarios;
const char* const Pharmacy = SamplePharmacy;
const char* const CoughAdvice = SampleCoughAdvice;

// Does something to the service while the program runs: once the program's log file holds each of
// `lines` in turn, written after the watch began.
class LogWatch {
public:
    LogWatch(fs::path logFile, std::vector<std::string> lines, std::function<void()> action)
        : thread([this, logFile = std::move(logFile), lines = std::move(lines), action = std::move(action)] {
              std::error_code error;
              const auto start = fs::exists(logFile, error) ? fs::file_size(logFile, error) : 0;
              std::size_t next = 0;
              while (!stop) {
                  const std::string text = ReadText(logFile);
                  std::size_t at = std::min<std::size_t>(start, text.size());
                  for (next = 0; next < lines.size(); ++next) {
                      at = text.find(lines[next], at);
                      if (at == std::string::npos) break;
                  }
                  if (next == lines.size()) {
                      action();
                      acted = true;
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~LogWatch() {
        stop = true;
        thread.join();
    }
    bool Acted() const { return acted; }

private:
    std::atomic<bool> stop = false;
    std::atomic<bool> acted = false;
    std::thread thread;
};

// The local service behind a front that passes every request on until one for `firstRefused`
// comes; from then on it answers all but the sign-out with 401, as a service whose session for the
// learner has ended.
class RefusingFront {
public:
    RefusingFront(int servicePort, std::string firstRefused)
        : servicePort(servicePort), firstRefused(std::move(firstRefused)),
          front([this](const ReceivedRequest& request) { return Answer(request); }) {}
    std::string Url() const { return front.Url("/"); }

private:
    ServerReply Answer(const ReceivedRequest& request) {
        if (request.target.starts_with(firstRefused)) refusing = true;
        if (refusing && !request.target.starts_with("/api/logout"))
            return {401, {}, R"({"message":"Not logged in"})"};
        httplib::Client service("127.0.0.1", servicePort);
        httplib::Headers headers;
        if (request.HasHeader("Cookie")) headers.emplace("Cookie", request.Header("Cookie"));
        const auto result = request.method == "GET" ? service.Get(request.target, headers)
                                                    : service.Post(request.target, headers, request.body,
                                                                   request.Header("Content-Type"));
        if (!result) return {502, {}, ""};
        ServerReply::Headers replyHeaders;
        for (const auto& [name, value] : result->headers)
            if (name == "Set-Cookie" || name == "Content-Type") replyHeaders.emplace_back(name, value);
        return {result->status, std::move(replyHeaders), result->body};
    }

    const int servicePort;
    const std::string firstRefused;
    std::atomic<bool> refusing = false;
    LoopbackServer front;
};

// The real program against the local service, driven as a learner would through sign-in, the e-mail
// confirmation, play and every way of being signed out.
class SessionJourneyProgramTest : public JourneyProgramTest {
protected:
    SessionJourneyProgramTest() { fs::create_directories(catalogue); }

    // Restarts the service with a catalogue and the given inactivity limit.
    void StartService(std::int64_t maxInactivitySeconds = 900) {
        auto settings = ProgramSettings();
        settings.catalogueFolder = catalogue.string();
        settings.maxInactivitySeconds = maxInactivitySeconds;
        Start(std::move(settings));
    }

    int Run(const std::string& script, const std::string& server) {
        return velmora.RunScript(script, "--server '" + server + "'");
    }
    int Run(const std::string& script) { return Run(script, ServiceUrl()); }
    int RunScenario(const std::string& simsId, const std::string& script) {
        return velmora.RunScript(script, "--server '" + ServiceUrl() +
                                             "' --link 'calyra://?scenarioID=" + simsId + "'");
    }

    fs::path LogFile() const { return velmora.dataFolder / "velmora.log"; }

    std::string DeviceSetting(const std::string& key) const {
        std::ifstream file(velmora.dataFolder / "device_prefs.json");
        const auto store = nlohmann::json::parse(file, nullptr, false);
        if (!store.is_object() || !store.contains(key)) return {};
        return store[key].value("value", "");
    }

    // Packs a sample scenario into the catalogue with the meta values given replaced; its catalogue id.
    std::string Offer(const std::string& folderName, const std::map<std::string, std::string>& meta) {
        const fs::path copy = velmora.folder / "edited" / folderName;
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(Samples / folderName, copy, fs::copy_options::recursive);
        std::string xml = ReadText(copy / "scenario.xml");
        for (const auto& [element, value] : meta)
            xml = std::regex_replace(xml, std::regex("<" + element + ">[^<]*</" + element + ">"),
                                     "<" + element + ">" + value + "</" + element + ">");
        std::ofstream(copy / "scenario.xml", std::ios::trunc) << xml;
        if (!Engine::Zip::CreateFromDirectory(copy, catalogue / (folderName + ".zip"), true)) return {};
        const auto manifest = Api("manifest", {{"simulationID", std::to_string(SimulationId)}});
        pugi::xml_document document;
        if (!manifest || !document.load_string(manifest->body.c_str())) return {};
        for (const pugi::xpath_node& found : document.select_nodes("//scenario")) {
            const pugi::xml_node scenario = found.node();
            if (scenario.attribute("name").value() + std::string("_") +
                    scenario.attribute("language").value() + "_" + scenario.attribute("region").value() ==
                folderName)
                return scenario.attribute("sims_id").value();
        }
        return {};
    }

    std::size_t StoredScoreCount() {
        std::size_t count = 0;
        service->Inspect(
            [&](Velmora::LocalService::ServiceContext& context) { count = context.scores.All().size(); });
        return count;
    }

    VelmoraProgram velmora{"session-journey"};
    const fs::path catalogue = velmora.folder / "catalogue";
};

TEST_F(SessionJourneyProgramTest, TheConfirmationMenuCancelsToTheLoginMenuAndMovesOnByItselfOnceConfirmed) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    const std::string email = "ada@example.org";
    // Cancelling signs out to the login menu and forgets the account details typed on the device; the
    // names stay. Signed in again with the password, the learner confirms the address from the mail
    // while the menu is open, and the menu notices at its next check.
    LogWatch confirm(LogFile(),
                     {"Script: clicked \"" + Login + "Login\"",
                      "Sending request to " + ServiceUrl() + "api/check_email_confirmation"},
                     [&] {
                         TestRoute("confirm_email", {{"email", email}});
                     });
    EXPECT_EQ(Run("wait-menu Velmora.WebLoginMenu timeout=10\n" + ClickLine(Login + "Register") +
                  "wait-menu Velmora.RegisterAccountMenu\n" + TypeLine(Register + "Username", "ada") +
                  TypeLine(Register + "First Name", "Ada") + TypeLine(Register + "Last Name", "Lovelace") +
                  TypeLine(Register + "Email", email) + TypeLine(Register + "Password", "secret12") +
                  TypeLine(Register + "Repeat Password", "secret12") + ClickLine(Register + "Register") +
                  "wait-menu Velmora.EmailConfirmationMenu timeout=60\n" +
                  ClickLine(Menus + "Email Confirmation Canvas/Panel/Cancel") +
                  "wait-menu Velmora.WebLoginMenu timeout=10\n" + ClickLine(Login + "Register") +
                  "wait-menu Velmora.RegisterAccountMenu\n" + "expect-text \"" + Register +
                  "Username\" \"\"\n" + "expect-text \"" + Register + "Email\" \"\"\n" + "expect-text \"" +
                  Register + "First Name\" Ada\n" + ClickLine(Register + "Register") + "expect-text \"" +
                  Register + "Feedback\" You must enter a username.\n" + ClickLine(Register + "Back") +
                  "wait-menu Velmora.WebLoginMenu\n" + TypeLine(Login + "Username", "ada") +
                  TypeLine(Login + "Password", "secret12") + ClickLine(Login + "Login") +
                  "wait-menu Velmora.EmailConfirmationMenu timeout=60\n" +
                  "wait-menu Velmora.RegionSettingsMenu timeout=30\n"),
              0)
        << velmora.output;
    EXPECT_TRUE(confirm.Acted());
    EXPECT_EQ(DeviceSetting("persistent_login_token"), "") << "cancelling forgot the remembered sign-in";
}

TEST_F(SessionJourneyProgramTest, SigningOutFromTheMainMenuOpensTheLoginMenuAndForgetsTheSignIn) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    RememberGuest(velmora.dataFolder);
    EXPECT_EQ(Run("wait-menu Calyra.MainMenu timeout=30\n" +
                  ClickLine(Menus + "Main Menu Canvas/Panel/Buttons/Sign Out") +
                  "wait-menu Velmora.WebLoginMenu timeout=10\n" + "expect-log Logged out successfully\n"),
              0)
        << velmora.output;
    EXPECT_EQ(DeviceSetting("user"), "");
    EXPECT_EQ(DeviceSetting("persistent_login_token"), "");
}

// The remembered sign-in meets no service at the address (404): the box says so, and once the learner
// has read it the login menu offers a way on.
TEST_F(SessionJourneyProgramTest, ARememberedSignInAnsweredWithNotFoundShowsTheBoxThenTheLoginMenu) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    RememberGuest(velmora.dataFolder);
    EXPECT_EQ(Run("wait-menu Velmora.ErrorMenu timeout=30\n"
                  "expect-log Persistent login failed. Opening login menu\n"
                  "wait 3\nwait-menu Velmora.ErrorMenu timeout=1\n" +
                      ClickLine(ErrorBoxOk) + "wait-menu Velmora.WebLoginMenu timeout=10\n",
                  ServiceUrl() + "elsewhere/"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, HasSubstr("There was a webserver error - file not found:"));
    EXPECT_NE(DeviceSetting("persistent_login_token"), "") << "the remembered sign-in is kept";
}

// The service fails while checking the agreement (its table is gone): the box names where to report
// it and stays until dismissed; then the learner, signed out with the remembered sign-in kept, gets
// the login menu.
TEST_F(SessionJourneyProgramTest, AFailedAgreementCheckShowsItsBoxUntilDismissedThenTheLoginMenu) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    RememberGuest(velmora.dataFolder);
    service->Inspect([](Velmora::LocalService::ServiceContext& context) {
        context.database.Execute("DROP TABLE agreements");
    });
    EXPECT_EQ(
        Run("wait-menu Velmora.ErrorMenu timeout=30\n"
            "expect-log Displaying Error Message Server has suffered an error - if this error persists, "
            "please report this to the developers at support@velmora.example\n"
            "expect-log Logged out successfully timeout=10\n"
            "wait 3\nwait-menu Velmora.ErrorMenu timeout=1\n" +
            ClickLine(ErrorBoxOk) + "wait-menu Velmora.WebLoginMenu timeout=10\n"),
        0)
        << velmora.output;
    EXPECT_NE(DeviceSetting("persistent_login_token"), "");
}

// With the service's limit of 5 s, learned from the first keep-alive (after 675 s of real time), a
// learner who keeps typing stays signed in, and one who stops is signed out and forgotten on the
// device. The typing runs from the start past that moment, however much of the real time a slow
// (sanitized, loaded) machine spends before it.
TEST_F(SessionJourneyProgramTest, TypingKeepsALearnerSignedInAndIdlingPastTheLimitSignsThemOut) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    StartService(5);
    RememberGuest(velmora.dataFolder);
    const std::string search = Menus + "Scenario Browser Canvas/Panel/Search";
    std::string typing;
    for (int seconds = 0; seconds < 720; seconds += 2)
        typing += TypeLine(search, "a") + "wait 2\n";
    EXPECT_EQ(Run("wait-menu Calyra.MainMenu timeout=30\n" +
                  ClickLine(Menus + "Main Menu Canvas/Panel/Buttons/Scenarios") +
                  "wait-menu Velmora.LoadScenarioMenu\n" + typing +
                  "expect-log Sending keep_alive request\n"
                  "wait-menu Velmora.LoadScenarioMenu timeout=1\n"
                  "expect-log Logging out due to inactivity period of timeout=30\n"
                  "wait-menu Velmora.WebLoginMenu timeout=10\n"),
              0)
        << velmora.output;
    EXPECT_EQ(DeviceSetting("persistent_login_token"), "");
}

// An idle learner is signed out in the middle of a scenario: it is unloaded, so its time limit never
// ends it and no score goes up for nobody.
TEST_F(SessionJourneyProgramTest, SigningOutDuringAScenarioUnloadsItAndSendsNothingForNobody) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    StartService(5);
    RememberGuest(velmora.dataFolder);
    const std::string id = Offer(Pharmacy, {{"timeLimit", "700"}});
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(RunScenario(id, "expect-log Event fired: scenario.loaded timeout=120\n"
                              "wait 680\n"
                              "expect-log Logging out due to inactivity period of timeout=30\n"
                              "expect-log Scenario::UnloadScenario::Called. timeout=10\n"
                              "wait-menu Velmora.WebLoginMenu timeout=10\n"
                              "wait 60\n"),
              0)
        << velmora.output;
    EXPECT_THAT(velmora.output, Not(HasSubstr("Event fired: scenario.ended")));
    EXPECT_EQ(StoredScoreCount(), 0u);
}

// The learner's session ends on the service while they play: from the score on, the service in
// front answers 401. The score sent at the end is refused, which signs the learner out
// with the remembered sign-in kept; the scenario is unloaded and the login menu opens.
TEST_F(SessionJourneyProgramTest, ASessionRefusedDuringPlaySignsOutToTheLoginMenu) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    StartService();
    RememberGuest(velmora.dataFolder);
    const std::string id = Offer(CoughAdvice, {});
    ASSERT_FALSE(id.empty());
    RefusingFront front(port, "/api/add_score");
    EXPECT_EQ(velmora.RunScript("expect-log Event fired: scenario.loaded timeout=120\n"
                                "notify customer.advice.given\n"
                                "expect-log Web request received response with code 401 timeout=30\n"
                                "expect-log Scenario::UnloadScenario::Called. timeout=10\n"
                                "wait-menu Velmora.WebLoginMenu timeout=10\n",
                                "--server '" + front.Url() + "' --link 'calyra://?scenarioID=" + id + "'"),
              0)
        << velmora.output;
    EXPECT_NE(DeviceSetting("persistent_login_token"), "");
}

// A long run's log, left on the device from an earlier offline run, goes up at the next scenario
// start of the signed-in learner and is deleted once the service has it.
TEST_F(SessionJourneyProgramTest, ASessionLogOf500ActionsIsUploaded) {
    ASSERT_TRUE(VelmoraProgram::IsBuilt());
    StartService();
    RememberGuest(velmora.dataFolder);
    const std::string id = Offer(CoughAdvice, {});
    ASSERT_FALSE(id.empty());
    const std::string uid = "1_device_20261201090000";
    nlohmann::ordered_json log = {
        {"uid", uid}, {"serverReceived", false}, {"loggedActions", nlohmann::json::array()}};
    for (int i = 0; i < 500; ++i)
        log["loggedActions"].push_back({{"action", "opened menu"},
                                        {"value", "Velmora.MainMenu #" + std::to_string(i)},
                                        {"timeLogged", "2026-12-01 09:00:00 AM UTC"}});
    const fs::path file = velmora.dataFolder / "PlayerLogs" / "20261201090000";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << log.dump();

    // The upload starts with the scenario's load.
    EXPECT_EQ(RunScenario(id, "expect-log Session logs saved timeout=60\n"), 0) << velmora.output;
    bool uploaded = false;
    for (const std::string& payload : StoredSessionLogs()) {
        const auto stored = nlohmann::json::parse(payload, nullptr, false);
        if (stored.is_object() && stored.value("uid", "") == uid) {
            uploaded = true;
            EXPECT_EQ(stored["loggedActions"].size(), 500u);
        }
    }
    EXPECT_TRUE(uploaded);
    EXPECT_FALSE(fs::exists(file)) << "the acknowledged log is deleted";
}

} // namespace
} // namespace Testing
