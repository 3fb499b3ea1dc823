#pragma once

#include "online/SimWebRequest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velmora {

// Creates a guest account and signs it in; sent from the login menu after the user confirms.
class RegisterGuestRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "register_guest";

    static std::shared_ptr<RegisterGuestRequest> Create(std::string url, std::int32_t simulationId);
    RegisterGuestRequest(std::string url, Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
