#pragma once

#include "online/SimWebRequest.h"

#include <memory>
#include <string>

namespace Velmora {

// Asks the service to mail a password reset to an address.
class ForgotPasswordRequest : public SimWebRequest {
public:
    static constexpr std::string_view ApiMethod = "iforgot";

    const std::string email;

    static std::shared_ptr<ForgotPasswordRequest> Create(std::string url, std::string email);
    ForgotPasswordRequest(std::string url, std::string email, Engine::WebForm form);
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
