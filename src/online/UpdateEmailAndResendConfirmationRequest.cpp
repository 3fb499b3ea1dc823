#include "online/UpdateEmailAndResendConfirmationRequest.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace Velmora {

std::optional<UpdateEmailAndResendConfirmationRequest::ResponseDto>
UpdateEmailAndResendConfirmationRequest::ResponseDto::FromJson(std::string_view json) {
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    ResponseDto dto;
    dto.successful = object.value("successful", false);
    if (const auto message = object.find("message"); message != object.end() && message->is_string())
        dto.message = message->get<std::string>();
    dto.email_changed = object.value("email_changed", false);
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
    if (callback) callback(*record);
}

} // namespace Velmora
