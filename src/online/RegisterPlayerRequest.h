#pragma once

#include "online/RegisteredUser.h"
#include "online/SimWebRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Creates an account from the registration menu's values and signs it in.
class RegisterPlayerRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "register_player";
    // Receives the outcome status and `responseMessage` once per request, whatever happened: the
    // reply's status (-1 for 404), or 0 when a 201 reply could not be read, since then nobody was
    // signed in. Only 201 is a registration; every other outcome comes with a message.
    using Callback = std::function<void(std::int64_t status, const std::string& responseMessage)>;

    const std::string username;
    // The parsed reply; absent until a readable 201 reply arrived.
    std::optional<RegisteredUser> registeredUser;

    static std::shared_ptr<RegisterPlayerRequest>
    Create(std::string url, std::string username, const std::string& firstName, const std::string& lastName,
           const std::string& email, std::string password, std::int32_t simulationId, Callback callback);
    RegisterPlayerRequest(std::string url, std::string username, std::string password, Callback callback,
                          Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;

private:
    void OnFinished() override;

    const std::string password;
    Callback callback;
};

} // namespace Velmora
