/*
 * Posts a new e-mail address and passes the parsed reply to the callback given to Create. Create
 * only builds the request; once it is run, the base class sends the form and calls HandleResponse
 * with `status` already set. The callback hears of a 200 with a readable body and of nothing else,
 * so a caller that must learn of every outcome has to watch `finished` as well.
 */
#include "online/UpdateEmailAndResendConfirmationRequest.h"

#include "core/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace Velmora {

// Only text that is no JSON object gives nullopt. Missing fields keep their defaults: "{}" yields
// a record with both flags false and an empty message.
std::optional<UpdateEmailAndResendConfirmationRequest::ResponseDto>
UpdateEmailAndResendConfirmationRequest::ResponseDto::FromJson(std::string_view json) {
    using Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(json);
    if (!object) return std::nullopt;
    ResponseDto dto;
    dto.successful = JsonHelper::Flag(*object, "successful").value_or(false);
    if (auto message = JsonHelper::Text(*object, "message")) dto.message = std::move(*message);
    dto.email_changed = JsonHelper::Flag(*object, "email_changed").value_or(false);
    return dto;
}

std::shared_ptr<UpdateEmailAndResendConfirmationRequest>
UpdateEmailAndResendConfirmationRequest::Create(std::string url, const std::string& newEmail,
                                                Callback callback) {
    Engine::WebForm form;
    form.AddField(FormFieldNewEmail, newEmail);
    return std::make_shared<UpdateEmailAndResendConfirmationRequest>(std::move(url), std::move(form),
                                                                     std::move(callback));
}

UpdateEmailAndResendConfirmationRequest::UpdateEmailAndResendConfirmationRequest(std::string url,
                                                                                 Engine::WebForm form,
                                                                                 Callback callback)
    : SimWebRequest(std::move(url), std::string(EndpointPath), false, std::move(form)),
      callback(std::move(callback)) {}

void UpdateEmailAndResendConfirmationRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    if (status != 200) {
        DefaultHandler(reply);
        return;
    }
    const auto record = ResponseDto::FromJson(reply.body());
    if (!record) {
        Engine::Log::Error(
            "UpdateEmailAndResendConfirmationRequest::HandleResponse::The reply did not parse");
        return;
    }
    // The record may still say `successful` is false, as a 200 only means the service answered.
    // Calling an empty std::function would throw, hence the test.
    if (callback) callback(*record);
}

} // namespace Velmora
