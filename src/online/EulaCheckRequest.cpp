#include "online/EulaCheckRequest.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace Velmora {

std::optional<EulaCheckRequest::SuccessfulResponse>
EulaCheckRequest::SuccessfulResponse::FromJson(std::string_view json) {
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    const auto latest = object.find("latest");
    const auto content = object.find("eula_content");
    if (latest == object.end() || !latest->is_string()) return std::nullopt;
    return SuccessfulResponse{latest->get<std::string>(), content != object.end() && content->is_string()
                                                              ? content->get<std::string>()
                                                              : ""};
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
    succeeded = true;
    if (onSuccess) onSuccess(*record);
}

} // namespace Velmora
