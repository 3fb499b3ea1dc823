/*
 * Builds the form for a token sign-in, parses a 200 reply into record and passes that record,
 * present or not, to the caller's callback once the request finishes.
 */
#include "online/AuthenticateTokenRequest.h"

#include "core/BuildInfo.h"
#include "engine/net/WebRequest.h"

namespace Velmora {

std::shared_ptr<AuthenticateTokenRequest>
AuthenticateTokenRequest::Create(std::string url, std::string_view platform, std::int32_t simId,
                                 const std::string& token, Callback onComplete) {
    Engine::WebForm form;
    form.AddField(FormFieldLoginToken, token);
    form.AddField(FormFieldSimulationId, std::to_string(simId));
    form.AddField(FormFieldPlatform, platform);
    BuildInfo::AddBuildInfoToFormData(form);
    return std::make_shared<AuthenticateTokenRequest>(std::move(url), std::move(form), std::move(onComplete));
}

AuthenticateTokenRequest::AuthenticateTokenRequest(std::string url, Engine::WebForm form, Callback onComplete)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)),
      onComplete(std::move(onComplete)) {}

void AuthenticateTokenRequest::HandleResponse(const Engine::WebRequest& reply) {
    // The reply goes to CompleteRequest before status is tested. A 200 body that does not parse
    // leaves record empty, just as a refusal does.
    CompleteRequest(reply);
    if (status == 200)
        record = AuthenticationResponseDto::FromJson(reply.body());
    else
        DefaultHandler(reply);
}

// Here rather than in the handler, which a 404 skips: start-up must always go on to a menu.
void AuthenticateTokenRequest::OnFinished() {
    // An empty callback is allowed for; calling an empty std::function would throw.
    if (onComplete) onComplete(*this, record);
}

} // namespace Velmora
