#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

class SavePreferenceRequest;
class SaveScoreRequest;
class SimWebRequest;

// Sends every request to the online service and knows its address. One per process, on the managers
// object; each edition supplies its own service address.
class WebserverManager : public Engine::Behaviour {
public:
    static constexpr std::string_view Platform = "Android";
    static constexpr std::string_view ApiPath = "api/";

    // Taken from each sign-in reply; kept after sign-out.
    std::string playerID;
    // Cleared by every sign-in, which reached the service.
    bool offline = false;
    // The edition's id on the service; set in the edition's scene data.
    std::int32_t simulationID = 0;
    // Where users report server errors; a setting of the edition's scene data.
    std::string supportAddress;

    // The edition's https address of the service, ending with "/".
    virtual std::string ProductionServerUrl() const = 0;
    // The address in use: the command-line option, else the device's "server_url", else the edition's
    // own. An address that is neither https nor plain http to this machine is refused and logged.
    std::string ServerUrl() const;
    std::string ApiCallBaseUrl() const { return ServerUrl() + std::string(ApiPath); }

    // Starts the request's send routine on the registry's web server manager and returns at once.
    static void RunWebRequest(std::shared_ptr<SimWebRequest> webRequest);
    // Sends the pair only while a user is signed in; nothing otherwise.
    std::shared_ptr<SavePreferenceRequest> SavePreference(const std::string& name, const std::string& value);
    // Sends a scenario version's score; nothing without a version id.
    std::shared_ptr<SaveScoreRequest> SaveScore(std::optional<std::int32_t> simv_id, std::int32_t score);

    // The service address the program was started with ("--server-url"); empty for none.
    static void SetCommandLineServerUrl(std::string url);

private:
    std::string ResolveServerUrl() const;

    mutable std::optional<std::string> resolvedServerUrl;
};

} // namespace Velmora
