/*
 * Declares the request that submits a new e-mail address, together with the record its reply is
 * parsed into.
 */
#pragma once

#include "online/SimWebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// Changes the signed-in user's address and mails a new confirmation link.
class UpdateEmailAndResendConfirmationRequest : public SimWebRequest {
public:
    struct ResponseDto {
        bool successful = false;
        std::string message;
        // Kept apart from `successful`, so a receiver can tell whether the address itself changed.
        bool email_changed = false;
        static std::optional<ResponseDto> FromJson(std::string_view json);
    };
    using Callback = std::function<void(const ResponseDto&)>;

    static constexpr std::string_view FormFieldNewEmail = "new_email";
    static constexpr std::string_view EndpointPath = "update_email_and_resend_confirmation";

    // May be empty; it is not called for another status or an unreadable reply.
    Callback callback;

    static std::shared_ptr<UpdateEmailAndResendConfirmationRequest>
    Create(std::string url, const std::string& newEmail, Callback callback);
    // Public because std::make_shared needs access to it; Create is the way in that fills the
    // form.
    UpdateEmailAndResendConfirmationRequest(std::string url, Engine::WebForm form, Callback callback);
    void HandleResponse(const Engine::WebRequest& reply) override;
};

} // namespace Velmora
