/*
 * Asks for the current user agreement and reads the JSON reply. `Create` packs the form,
 * `HandleResponse` parses a 200 body and passes the record to `onSuccess`, and `OnFinished` calls
 * `onFailure` when no record was accepted. The `succeeded` flag is the link between the last two,
 * so a path that yields no record must leave it false.
 */
#include "online/EulaCheckRequest.h"

#include "core/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace Velmora {

std::optional<EulaCheckRequest::SuccessfulResponse>
EulaCheckRequest::SuccessfulResponse::FromJson(std::string_view json) {
    using Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(json);
    if (!object) return std::nullopt;
    // `latest` is required, while a missing `eula_content` becomes empty text: {"latest":"3"}
    // parses, {"eula_content":"..."} does not.
    auto latest = JsonHelper::Text(*object, "latest");
    if (!latest) return std::nullopt;
    return SuccessfulResponse{std::move(*latest), JsonHelper::Text(*object, "eula_content").value_or("")};
}

std::shared_ptr<EulaCheckRequest>
EulaCheckRequest::Create(std::string url, const std::string& currentEulaVersion, Callback onSuccess) {
    Engine::WebForm form;
    form.AddField(FormFieldCurrentEulaVersion, currentEulaVersion);
    return std::make_shared<EulaCheckRequest>(std::move(url), std::move(form), std::move(onSuccess));
}

EulaCheckRequest::EulaCheckRequest(std::string url, Engine::WebForm form, Callback onSuccess)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)),
      onSuccess(std::move(onSuccess)) {}

// A 404 never reaches HandleResponse, so the outcome is judged here.
void EulaCheckRequest::OnFinished() {
    if (!succeeded && onFailure) onFailure();
}

void EulaCheckRequest::HandleResponse(const Engine::WebRequest& reply) {
    if (status != 200) {
        DefaultHandler(reply);
        return;
    }
    const auto record = SuccessfulResponse::FromJson(reply.body());
    if (!record) {
        Engine::Log::Error("EulaCheckRequest::HandleResponse::The agreement reply did not parse");
        return;
    }
    // Set even when `onSuccess` is empty, because `OnFinished` would otherwise report an accepted
    // reply as a failure.
    succeeded = true;
    if (onSuccess) onSuccess(*record);
}

} // namespace Velmora
