#include "online/AuthenticateRequest.h"

#include "core/BuildInfo.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/net/WebRequest.h"
#include "online/WebserverManager.h"

namespace Velmora {

namespace {
Engine::StaticReset reset{[] { AuthenticateRequest::sessionStartTime = 0; }};
} // namespace

std::shared_ptr<AuthenticateRequest> AuthenticateRequest::Create(std::string url, const std::string& username,
                                                                 const std::string& password, bool persistent,
                                                                 std::int32_t simulationId,
                                                                 Callback onComplete) {
    Engine::WebForm form;
    form.AddField(FormFieldUsername, username);
    form.AddField(FormFieldSimulationId, std::to_string(simulationId));
    form.AddField(FormFiledPassword, password);
    form.AddField(FormFieldPlatform, WebserverManager::Platform);
    if (persistent) form.AddField(FormFieldPersistent, "true");
    BuildInfo::AddBuildInfoToFormData(form);
    return std::make_shared<AuthenticateRequest>(std::move(url), username, std::move(form),
                                                 std::move(onComplete));
}

AuthenticateRequest::AuthenticateRequest(std::string url, std::string username, Engine::WebForm form,
                                         Callback onComplete)
    : SimWebRequest(std::move(url), std::string(ApiMethod), true, std::move(form)),
      username(std::move(username)), onComplete(std::move(onComplete)) {}

void AuthenticateRequest::Refuse(const std::string& logLine, std::string_view term, const std::string& action,
                                 const std::string& value) {
    Engine::Log::Info(logLine);
    responseMessage = SafeLocalize::Localize(term);
    SessionActions::Log(action, value);
}

void AuthenticateRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 200:
        record = AuthenticationResponseDto::FromJson(reply.body());
        responseMessage =
            SafeLocalize::Localize(record ? "Menus/Login/Logged in" : "Menus/Login/Login Failure");
        if (!record)
            Engine::Log::Warning("AuthenticateRequest::HandleResponse::The sign-in reply did not parse");
        break;
    case 202:
        Refuse("Password reset.", "Menus/Login/Password Reset", "password reset", username);
        break;
    case 401:
        Refuse("Did not supply enough information", "Menus/Login/Login Failure", "login failure", username);
        break;
    case 403:
        Refuse("Login failed", "Menus/Login/Login Failure", "login failure", username);
        break;
    case 412:
        Refuse("Simulation not recognised", "Menus/Login/Unknown Simulation", "login failure",
               "unknown simulation!");
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

// Here rather than in the handler, which a 404 skips: the login menu must always hear back.
void AuthenticateRequest::OnFinished() {
    if (onComplete) onComplete(*this, record);
}

} // namespace Velmora
