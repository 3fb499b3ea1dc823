/*
 * Declares the request that trades a stored login token for an account record: Create fills the
 * form, HandleResponse parses the reply into record, and OnFinished gives it to onComplete.
 */
#pragma once

#include "online/AuthenticationResponseDto.h"
#include "online/SimWebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Signs in with the token remembered on the device.
class AuthenticateTokenRequest : public SimWebRequest {
public:
    // Runs once per request, whatever the outcome; the record only for a readable 200 reply.
    using Callback =
        std::function<void(AuthenticateTokenRequest&, const std::optional<AuthenticationResponseDto>&)>;

    static constexpr std::string_view ApiMethod = "login_token";
    static constexpr std::string_view FormFieldLoginToken = "persistent_login_token";
    static constexpr std::string_view FormFieldSimulationId = "simulationID";
    static constexpr std::string_view FormFieldPlatform = "platform";

    Callback onComplete;

    static std::shared_ptr<AuthenticateTokenRequest> Create(std::string url, std::string_view platform,
                                                            std::int32_t simId, const std::string& token,
                                                            Callback onComplete);
    // Expects a form that is already filled, so a request built without Create carries only the
    // fields its caller added.
    AuthenticateTokenRequest(std::string url, Engine::WebForm form, Callback onComplete);
    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void OnFinished() override;

    // Stays empty until a 200 body parses, so an empty value in OnFinished covers refusals and
    // unreadable replies alike.
    std::optional<AuthenticationResponseDto> record;
};

} // namespace Velmora
