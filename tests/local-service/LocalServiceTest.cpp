/*
 * Runs a real service on a loopback port for each test and gives the tests short calls for talking
 * to it. Start creates the service, binds it, runs it on serverThread and points a new client at
 * its port; the destructor stops it and joins the thread. Requests go through Api, ApiGet and
 * TestRoute, and RegisterPlayer returns the session value that later calls pass back as a cookie.
 * The tests and the server thread share the service object and the fixture's now and log, so the
 * thread must be joined before these are destroyed.
 */
#include "local-service/LocalServiceTest.h"

#include <filesystem>

namespace Testing {

using namespace Velmora::LocalService;

LocalServiceTest::LocalServiceTest() {
    Start(DefaultSettings());
}

ServiceSettings LocalServiceTest::DefaultSettings() {
    ServiceSettings settings;
    // A database in memory starts empty with each service, so accounts don't carry over from one
    // start to the next.
    settings.databasePath = ":memory:";
    settings.testRoutes = true;
    settings.simulationIds = {SimulationId};
    settings.currentBuild = ClientBuild{42, "https://example.org/velmora"};
    return settings;
}

ServiceSettings LocalServiceTest::ProgramSettings() {
    ServiceSettings settings = DefaultSettings();
    settings.productsFolder = (std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "products").string();
    return settings;
}

void LocalServiceTest::Start(ServiceSettings settings) {
    // A running service has to be stopped and its thread joined first: assigning to a thread that
    // is still joinable ends the program.
    if (service) {
        service->Stop();
        serverThread.join();
    }
    // The service is given the fixture's now as its clock instead of the system's.
    service = LocalService::Create(std::move(settings), log, [this] { return now.load(); });
    ASSERT_TRUE(service);
    // Binding comes before the thread starts because the client needs the port that was chosen. A
    // restart may get another port, so the client is replaced as well.
    port = service->Bind();
    ASSERT_GT(port, 0);
    serverThread = std::thread([this] { service->Run(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
}

LocalServiceTest::~LocalServiceTest() {
    // The pointer is null when a test has already shut the service down itself, or when creating
    // it failed; there is then no thread to join.
    if (service) {
        service->Stop();
        serverThread.join();
    }
}

namespace {

httplib::Headers SessionHeaders(const std::optional<std::string>& session) {
    if (!session) return {};
    // Another cookie first: the service has to pick its own out of the header.
    return {{"Cookie", "theme=dark; ci_session_sg=" + *session}};
}

} // namespace

httplib::Result LocalServiceTest::Api(const std::string& method, const httplib::Params& form,
                                      const std::optional<std::string>& session) {
    return client->Post("/api/" + method, SessionHeaders(session), form);
}

httplib::Result LocalServiceTest::ApiGet(const std::string& method,
                                         const std::optional<std::string>& session) {
    return client->Get("/api/" + method, SessionHeaders(session));
}

httplib::Result LocalServiceTest::TestRoute(const std::string& name, const httplib::Params& form) {
    return client->Post("/test/" + name, form);
}

httplib::Params LocalServiceTest::RegistrationForm(const std::string& username, const std::string& email,
                                                   const std::string& password) {
    return {{"request", "createuser"}, {"player_name", username},
            {"email", email},          {"simulationID", std::to_string(SimulationId)},
            {"first_name", "Ada"},     {"last_name", "Lovelace"},
            {"password", password}};
}

httplib::Params LocalServiceTest::SignInForm(const std::string& username, const std::string& password,
                                             bool persistent) {
    httplib::Params form{{"player_name", username},
                         {"simulationID", std::to_string(SimulationId)},
                         {"password", password},
                         {"platform", "Android"}};
    // The field is left out, not sent as false, when the sign-in isn't persistent.
    if (persistent) form.emplace("persistent", "true");
    form.emplace("client_info[build_number]", "41");
    return form;
}

std::string LocalServiceTest::RegisterPlayer(const std::string& username, const std::string& email,
                                             const std::string& password) {
    const auto result = Api("register_player", RegistrationForm(username, email, password));
    EXPECT_TRUE(result);
    // EXPECT_TRUE doesn't end the function, so a missing reply has to return here before it is
    // dereferenced.
    if (!result) return {};
    EXPECT_EQ(result->status, 201) << result->body;
    return SetCookie(result, "ci_session_sg").value_or("");
}

httplib::Result LocalServiceTest::SignIn(const std::string& username, const std::string& password,
                                         bool persistent) {
    return Api("player_login", SignInForm(username, password, persistent));
}

std::optional<std::string> LocalServiceTest::SetCookie(const httplib::Result& result,
                                                       const std::string& name) {
    if (!result) return std::nullopt;
    const auto headers = result->headers.equal_range("Set-Cookie");
    for (auto header = headers.first; header != headers.second; ++header) {
        const std::string& cookie = header->second;
        // Searching backwards from position 0 matches only at the start of the cookie. For
        // "ci_session_sg=abc; Path=/" the value starts at 14 and the semicolon is at 17, so 17 -
        // 13 - 1 = 3 characters are taken. Without a semicolon the count becomes huge and substr
        // stops at the end.
        if (cookie.rfind(name + "=", 0) == 0)
            return cookie.substr(name.size() + 1, cookie.find(';') - name.size() - 1);
    }
    return std::nullopt;
}

nlohmann::json LocalServiceTest::Json(const httplib::Result& result) {
    // With exceptions turned off, a body that isn't JSON gives a discarded value; a request
    // without a reply gives null. Either way the test fails at its comparison instead of on an
    // exception here.
    return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
}

int LocalServiceTest::Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character on, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace Testing
