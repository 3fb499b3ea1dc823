/*
 * Asks the service for a guest account and, on a readable 201, signs the new user in. Create packs
 * the form, and HandleResponse turns the status into a sign-in, a refusal message or the default
 * handling. Each path ends in the same closing log line, which reports the resulting
 * responseMessage.
 */
#include "online/RegisterGuestRequest.h"

#include "core/BuildInfo.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "online/RegisteredUser.h"
#include "online/RegistrationReply.h"
#include "online/SignInChain.h"

namespace Velmora {

std::shared_ptr<RegisterGuestRequest> RegisterGuestRequest::Create(std::string url,
                                                                   std::int32_t simulationId) {
    Engine::WebForm form;
    form.AddField("simulationID", std::to_string(simulationId));
    BuildInfo::AddBuildInfoToFormData(form);
    return std::make_shared<RegisterGuestRequest>(std::move(url), std::move(form));
}

RegisterGuestRequest::RegisterGuestRequest(std::string url, Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), true, std::move(form)) {}

void RegisterGuestRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 201:
        // The form sends no user name, so the name shown and logged has to come from the reply's
        // record.
        if (const auto user = RegistrationReply::ReadRecord(reply)) {
            responseMessage = RegistrationReply::AccountCreatedMessage(user->username);
            // Before the sign-in chain opens its menus, so the first-time setup is not shown over it.
            SignInChain::CloseLoginMenu();
            user->SignIn();
            SessionActions::Log("registered new guest", user->username);
            Engine::Log::Info("User " + user->username + " registered!");
        } else {
            // Without a record there is no session id to sign in with, so the login menu is left
            // open.
            responseMessage = RegistrationReply::UnreadableReplyMessage;
        }
        break;
    case 412:
        // A 412 bypasses the default handler; the service's own reason becomes the message.
        responseMessage = RegistrationReply::Refusal(reply);
        break;
    default:
        DefaultHandler(reply);
        break;
    }
    Engine::Log::Info("RegisterPlayerRequest::HandleResponse Account registration attempt complete: " +
                      responseMessage);
}

} // namespace Velmora
