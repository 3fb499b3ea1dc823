#pragma once

#include "online/AuthenticationResponseDto.h"
#include "online/SimWebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Signs in with a user name and password.
class AuthenticateRequest : public SimWebRequest {
public:
    // Runs once per request, whatever the outcome; the record only for a readable 200 reply.
    using Callback =
        std::function<void(AuthenticateRequest&, const std::optional<AuthenticationResponseDto>&)>;

    static constexpr std::string_view ApiMethod = "player_login";
    static constexpr std::string_view FormFieldUsername = "player_name";
    static constexpr std::string_view FormFieldSimulationId = "simulationID";
    static constexpr std::string_view FormFiledPassword = "password";
    static constexpr std::string_view FormFieldPlatform = "platform";
    static constexpr std::string_view FormFieldPersistent = "persistent";

    // Game time at which the current user signed in.
    inline static float sessionStartTime = 0;

    // Kept for the session actions of a refused sign-in.
    const std::string username;
    Callback onComplete;

    static std::shared_ptr<AuthenticateRequest> Create(std::string url, const std::string& username,
                                                       const std::string& password, bool persistent,
                                                       std::int32_t simulationId, Callback onComplete);
    AuthenticateRequest(std::string url, std::string username, Engine::WebForm form, Callback onComplete);
    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void OnFinished() override;
    void Refuse(const std::string& logLine, std::string_view term, const std::string& action,
                const std::string& value);

    std::optional<AuthenticationResponseDto> record;
};

} // namespace Velmora
