#pragma once

#include "localservice/LocalService.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace Testing {

// The service on an ephemeral port of 127.0.0.1, served from its own thread, with an in-memory database,
// the test routes, one known simulation and a clock the test moves.
class LocalServiceTest : public ::testing::Test {
protected:
    static constexpr std::int64_t SimulationId = 7;
    static constexpr std::int64_t StartTime = 1'700'000'000;

    LocalServiceTest();
    ~LocalServiceTest() override;

    // A form POST (or a GET) of an API method, sending the session cookie when one is given.
    httplib::Result Api(const std::string& method, const httplib::Params& form,
                        const std::optional<std::string>& session = std::nullopt);
    httplib::Result ApiGet(const std::string& method,
                           const std::optional<std::string>& session = std::nullopt);
    httplib::Result TestRoute(const std::string& name, const httplib::Params& form);

    // Registers an account through the API and returns its session id.
    std::string RegisterPlayer(const std::string& username, const std::string& email,
                               const std::string& password = "secret1");
    httplib::Result SignIn(const std::string& username, const std::string& password, bool persistent = false);
    // The forms the two send, for tests with clients of their own.
    static httplib::Params RegistrationForm(const std::string& username, const std::string& email,
                                            const std::string& password);
    static httplib::Params SignInForm(const std::string& username, const std::string& password,
                                      bool persistent);

    static std::optional<std::string> SetCookie(const httplib::Result& result, const std::string& name);
    static nlohmann::json Json(const httplib::Result& result);
    static int Occurrences(const std::string& text, const std::string& part);

    std::atomic<std::int64_t> now = StartTime;
    std::ostringstream notices;
    std::ostringstream errors;
    Velmora::LocalService::ServiceLog log{notices, errors};
    std::unique_ptr<Velmora::LocalService::LocalService> service;
    std::thread serverThread;
    std::unique_ptr<httplib::Client> client;
    int port = 0;
    // The base address clients are given.
    std::string ServiceUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    static Velmora::LocalService::ServiceSettings DefaultSettings();
    // The settings the real program is run against: the defaults serving the shipped product catalogue,
    // which the pharmacy registry fetches after every sign-in.
    static Velmora::LocalService::ServiceSettings ProgramSettings();
    void Start(Velmora::LocalService::ServiceSettings settings);
};

} // namespace Testing
