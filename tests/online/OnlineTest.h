#pragma once

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "localservice/LocalService.h"
#include "localservice/ServiceLog.h"
#include "online/SessionManager.h"
#include "online/SimWebRequest.h"
#include "online/WebserverManager.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace Testing {

// A web server manager whose own address is whatever the test gives it.
class TestWebserverManager : public Velmora::WebserverManager {
public:
    std::string productionUrl = "https://service.example/";
    std::string ProductionServerUrl() const override { return productionUrl; }
};

// A request of any API method that remembers whether its handler ran; statuses other than 200 and
// 201 get the standard reaction.
class ProbeRequest : public Velmora::SimWebRequest {
public:
    using SimWebRequest::SimWebRequest;
    bool handled = false;
    std::string body;
    void HandleResponse(const Engine::WebRequest& reply) override;
};

// A fresh world with the local service on 127.0.0.1 and a managers object (kept across scene loads)
// holding the web server manager, pointed at the service, and the session manager.
class OnlineTest : public EngineTest {
protected:
    static constexpr std::int64_t SimulationId = 7;

    OnlineTest();
    ~OnlineTest() override;

    std::string ServiceUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    std::string ApiUrl() const { return ServiceUrl() + "api/"; }
    // The folder of scenario packages the service's catalogue offers; absent until a test fills it.
    std::filesystem::path CatalogueFolder() const { return dataDir / "service-catalogue"; }
    // The folder of avatar files the service's avatar catalogue offers; absent until a test fills it.
    std::filesystem::path AvatarFolder() const { return dataDir / "service-avatars"; }
    // The product catalogue files the service serves; absent until a test fills it.
    std::filesystem::path ProductsFolder() const { return dataDir / "service-products"; }

    // Steps frames until the request has finished; the deadline only stops a hung test.
    void RunUntilFinished(const Velmora::SimWebRequest& request);
    void RunUntil(const std::function<bool()>& done, float frameSeconds = 1.f / 30.f);
    std::shared_ptr<ProbeRequest> Send(const std::string& apiMethod, const Engine::WebForm* form = nullptr);

    // Registers an account and signs it in as the client's chain does; the reply's session id.
    std::string SignIn(const std::string& username, bool persistent);

    // Whether a captured log line reads exactly `text`.
    bool Logged(std::string_view text) const { return logs.Contains(text); }
    bool AnyLineContains(std::string_view part) const {
        for (const auto& line : logs.Lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::ostringstream notices;
    std::ostringstream errors;
    Velmora::LocalService::ServiceLog serviceLog{notices, errors};
    std::unique_ptr<Velmora::LocalService::LocalService> service;
    std::thread serverThread;
    int port = 0;
    Engine::GameObject* managers = nullptr;
    TestWebserverManager* webserver = nullptr;
    Velmora::SessionManager* session = nullptr;
};

} // namespace Testing
