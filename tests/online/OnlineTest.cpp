/*
 * Runs a local service on its own thread while the test's thread drives the client frame by frame.
 * The constructor binds the port before it starts that thread, because the client's addresses are
 * built from the port, and then creates the managers and publishes them in the globals. The
 * destructor takes the client down before it stops the service. Requests are awaited by stepping
 * frames in RunUntil, on which Send and SignIn rest.
 */
#include "core/LoadGameSystem.h"
#include "online/OnlineTest.h"

#include "core/BuildInfo.h"
#include "core/Globals.h"
#include "engine/core/StaticResets.h"
#include "online/AuthenticationInfo.h"
#include "online/SessionManager.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Testing {

using namespace Velmora;

void ProbeRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    handled = true;
    // The body is kept for every status, so a test can also read a refusal after the standard
    // reaction has run.
    body = reply.body();
    if (status != 200 && status != 201) DefaultHandler(reply);
}

OnlineTest::OnlineTest() {
    LocalService::ServiceSettings settings;
    settings.databasePath = ":memory:";
    settings.testRoutes = true;
    settings.simulationIds = {SimulationId};
    settings.catalogueFolder = CatalogueFolder().string();
    settings.avatarFolder = AvatarFolder().string();
    settings.productsFolder = ProductsFolder().string();
    service = LocalService::LocalService::Create(std::move(settings), serviceLog);
    // Without a service the port is -1 and no thread starts, which is why the destructor tests the
    // service and the thread separately.
    port = service ? service->Bind() : -1;
    if (port > 0) serverThread = std::thread([this] { service->Run(); });

    managers = Engine::GameObject::Create("Managers");
    Engine::Object::DontDestroyOnLoad(managers);
    // These managers stand in for the game-system object, so reloading the first scene (sign-out)
    // must not build a second one.
    LoadGameSystem::isLoaded = true;
    webserver = managers->AddComponent<TestWebserverManager>();
    webserver->productionUrl = ServiceUrl();
    webserver->simulationID = static_cast<std::int32_t>(SimulationId);
    webserver->supportAddress = "support@velmora.test";
    session = managers->AddComponent<SessionManager>();
    Globals::webserverManager = webserver;
    Globals::sessionManager = session;
}

OnlineTest::~OnlineTest() {
    world.reset();
    // The client's kept-alive connections go before the service, which would otherwise wait on them.
    Engine::StaticResets::ResetAll();
    // join waits for Run to return, so Stop has to come first. A thread still joinable when its
    // member is destroyed would end the whole test program.
    if (service) service->Stop();
    if (serverThread.joinable()) serverThread.join();
}

void OnlineTest::RunUntil(const std::function<bool()>& done, float frameSeconds) {
    // The limit is 20 seconds of real time, whatever frame length the world is given. Reaching it
    // is not reported here, so callers must check their condition afterwards.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        Step(1, frameSeconds);
        // Without the pause the loop would race through frames while the service's thread is still
        // working on its answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void OnlineTest::RunUntilFinished(const SimWebRequest& request) {
    RunUntil([&] { return request.finished; });
    // The assertion leaves only this function. After a timeout the calling test goes on with a
    // failure recorded and an unfinished request.
    ASSERT_TRUE(request.finished) << request.apiMethod << " never finished";
}

std::shared_ptr<ProbeRequest> OnlineTest::Send(const std::string& apiMethod, const Engine::WebForm* form) {
    auto request = form ? std::make_shared<ProbeRequest>(ApiUrl(), apiMethod, false, *form)
                        : std::make_shared<ProbeRequest>(ApiUrl(), apiMethod, false);
    WebserverManager::RunWebRequest(request);
    RunUntilFinished(*request);
    return request;
}

// The client's state is filled in by hand after two plain requests. Registration must answer 201,
// so a username can be used once per test.
std::string OnlineTest::SignIn(const std::string& username, bool persistent) {
    Engine::WebForm registration;
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"request", "createuser"},
             {"player_name", username},
             {"email", username + "@example.org"},
             {"simulationID", std::to_string(SimulationId)},
             {"first_name", "Ada"},
             {"last_name", "Lovelace"},
             {"password", "secret-pass-1"}})
        registration.AddField(name, value);
    BuildInfo::AddBuildInfoToFormData(registration);
    EXPECT_EQ(Send("register_player", &registration)->status, 201);

    Engine::WebForm login;
    login.AddField("player_name", username);
    login.AddField("password", "secret-pass-1");
    login.AddField("simulationID", std::to_string(SimulationId));
    login.AddField("platform", std::string(WebserverManager::Platform));
    if (persistent) login.AddField("persistent", "true");
    BuildInfo::AddBuildInfoToFormData(login);
    const auto reply = Send("player_login", &login);
    EXPECT_EQ(reply->status, 200);
    const auto json = nlohmann::json::parse(reply->body, nullptr, false);
    const std::string sessionId = json.value("session_id", "");
    session->username = username;
    Globals::authenticationInfo = std::make_shared<AuthenticationInfo>(username, "", sessionId, false);
    return sessionId;
}

} // namespace Testing
