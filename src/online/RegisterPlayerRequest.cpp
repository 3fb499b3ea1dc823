/*
 * Registers an account with the values the user typed, signs it in and reports the outcome to a
 * callback. HandleResponse stores the parsed record and the message; OnFinished runs later and
 * derives the outcome from both. The presence of registeredUser, not the status alone, marks
 * success.
 */
#include "online/RegisterPlayerRequest.h"

#include "core/BuildInfo.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "online/RegistrationReply.h"
#include "online/SignInChain.h"

namespace Velmora {

std::shared_ptr<RegisterPlayerRequest>
RegisterPlayerRequest::Create(std::string url, std::string username, const std::string& firstName,
                              const std::string& lastName, const std::string& email, std::string password,
                              std::int32_t simulationId, Callback callback) {
    // Username and password are copied into the form first, because the return statement moves
    // them into the request.
    Engine::WebForm form;
    form.AddField("request", "createuser");
    form.AddField("player_name", username);
    form.AddField("email", email);
    form.AddField("simulationID", std::to_string(simulationId));
    form.AddField("first_name", firstName);
    form.AddField("last_name", lastName);
    form.AddField("password", password);
    BuildInfo::AddBuildInfoToFormData(form);
    return std::make_shared<RegisterPlayerRequest>(std::move(url), std::move(username), std::move(password),
                                                   std::move(callback), std::move(form));
}

RegisterPlayerRequest::RegisterPlayerRequest(std::string url, std::string username, std::string password,
                                             Callback callback, Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), true, std::move(form)),
      username(std::move(username)), password(std::move(password)), callback(std::move(callback)) {}

void RegisterPlayerRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 201:
        registeredUser = RegistrationReply::ReadRecord(reply);
        if (!registeredUser) {
            // Leaving registeredUser empty is what makes OnFinished report 0 in place of 201.
            responseMessage = RegistrationReply::UnreadableReplyMessage;
            break;
        }
        // Closed before SignIn, whose follow-up menus would otherwise open while the login menu is
        // still up.
        SignInChain::CloseLoginMenu();
        responseMessage = RegistrationReply::AccountCreatedMessage(username);
        registeredUser->SignIn();
        SessionActions::Log("registered new player", username);
        Engine::Log::Info("User " + username + " registered!");
        break;
    case 412:
        responseMessage = RegistrationReply::Refusal(reply);
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

// Here rather than in the handler, which a 404 skips: the registration menu must always hear back.
void RegisterPlayerRequest::OnFinished() {
    // A 201 whose record could not be read signed nobody in.
    const std::int64_t outcome = registeredUser ? 201 : status == 201 ? 0 : status;
    // Covers replies that set no message, such as a 404 that never reached the handler. With
    // status 500 and no message, the user reads "The account could not be registered [500]". An
    // unreadable 201 already has its message and keeps it.
    if (outcome != 201 && responseMessage.empty())
        responseMessage = RegistrationReply::FailureMessage(status);
    // On success the sign-in has already run by now. The callback may be empty, and then the
    // outcome is just logged.
    if (callback) callback(outcome, responseMessage);
    Engine::Log::Info("RegisterPlayerRequest::HandleResponse Account registration attempt complete: " +
                      responseMessage);
}

} // namespace Velmora
