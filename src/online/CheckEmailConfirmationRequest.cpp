/*
 * Sends an empty form, reads two flags from a 200 reply and reports them through the callback,
 * which runs only when that reply parses.
 */
#include "online/CheckEmailConfirmationRequest.h"

#include "core/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace Velmora {

std::optional<CheckEmailConfirmationRequest::ResponseDto>
CheckEmailConfirmationRequest::ResponseDto::FromJson(std::string_view json) {
    using Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(json);
    if (!object) return std::nullopt;
    ResponseDto dto;
    // A missing flag counts as false: a reply holding only email_confirmed set to true reports
    // (true, false).
    dto.email_confirmed = JsonHelper::Flag(*object, "email_confirmed").value_or(false);
    dto.email_bouncy = JsonHelper::Flag(*object, "email_bouncy").value_or(false);
    return dto;
}

CheckEmailConfirmationRequest::CheckEmailConfirmationRequest(std::string url, Callback callback)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, Engine::WebForm()),
      callback(std::move(callback)) {}

void CheckEmailConfirmationRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    // Other statuses go to DefaultHandler and end here, so a caller must not wait on the callback
    // to learn of a failure.
    if (status != 200) {
        DefaultHandler(reply);
        return;
    }
    const auto record = ResponseDto::FromJson(reply.body());
    if (!record) {
        Engine::Log::Error("CheckEmailConfirmationRequest::HandleResponse::The reply did not parse");
        return;
    }
    if (callback) callback(record->email_confirmed, record->email_bouncy);
}

} // namespace Velmora
