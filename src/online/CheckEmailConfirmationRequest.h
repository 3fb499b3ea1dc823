/*
 * Declares a request whose reply is reduced to two booleans and handed to a caller-supplied
 * function.
 */
#pragma once

#include "online/SimWebRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace Velmora {

// Asks whether the signed-in user's address is confirmed or bouncing.
class CheckEmailConfirmationRequest : public SimWebRequest {
public:
    struct ResponseDto {
        bool email_confirmed = false;
        bool email_bouncy = false;
        static std::optional<ResponseDto> FromJson(std::string_view json);
    };
    using Callback = std::function<void(bool emailConfirmed, bool emailBouncy)>;

    static constexpr std::string_view ApiMethod = "check_email_confirmation";

    // May be empty. It is not told of failures: a refused or unreadable reply leaves it uncalled.
    Callback callback;

    CheckEmailConfirmationRequest(std::string url, Callback callback);
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
