#pragma once

#include "online/SimWebRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Asks which build of the application is current; a newer one opens the new-version menu.
class CurrentVersionRequest : public SimWebRequest {
public:
    struct SuccessfulResponse {
        std::string currentBuild;
        std::string url;
        static std::optional<SuccessfulResponse> FromJson(std::string_view json);
    };

    static constexpr std::string_view ApiMethod = "current_version";

    bool newVersionAvailable = false;
    // The service's build number exactly as sent.
    std::string newVersion;
    std::string newVersionURL;

    static std::shared_ptr<CurrentVersionRequest> Create(std::string url, std::int32_t simulationId,
                                                         std::string_view platform);
    CurrentVersionRequest(std::string url, Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;

    // A build number that is not a whole decimal number is never newer.
    static bool IsNewerBuild(std::string_view currentBuild, std::int32_t buildInUse);

private:
    void ReceiveVersion(const SuccessfulResponse& record);
};

} // namespace Velmora
