#include "online/KeepAliveRequest.h"

#include "core/JsonHelper.h"
#include "engine/net/WebRequest.h"

namespace Velmora {

KeepAliveRequest::KeepAliveRequest(std::string url, Completion onComplete)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false), onComplete(std::move(onComplete)) {}

// Here rather than in the handler, which a 404 skips: the caller must always hear back.
void KeepAliveRequest::OnFinished() {
    if (onComplete) onComplete(*this, reply);
}

void KeepAliveRequest::HandleResponse(const Engine::WebRequest& web) {
    CompleteRequest(web);
    if (status != 200) return;
    reply = SuccessfulResponse::FromJson(web.body());
}

KeepAliveRequest::SuccessfulResponse KeepAliveRequest::SuccessfulResponse::FromJson(std::string_view json) {
    const auto object = Helpers::JsonHelper::ParseObject(json);
    return {object ? Helpers::JsonHelper::Int32(*object, "max_inactivity_seconds") : std::nullopt};
}

} // namespace Velmora
