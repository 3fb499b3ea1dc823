/*
 * Holds the reply handling and user messages shared by guest and player registration.
 */
#include "online/RegistrationReply.h"

#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "online/RegisteredUser.h"
#include "online/SimWebRequest.h"

namespace Velmora {

// The word order is fixed: localized noun, user name, localized verb, then "!".
std::string RegistrationReply::AccountCreatedMessage(const std::string& username) {
    return SafeLocalize::Localize("Menus/Register/Account") + " " + username + " " +
           SafeLocalize::Localize("Menus/Register/created") + "!";
}

std::string RegistrationReply::FailureMessage(std::int64_t status) {
    return "The account could not be registered [" + std::to_string(status) + "]";
}

std::optional<RegisteredUser> RegistrationReply::ReadRecord(const Engine::WebRequest& reply) {
    auto user = RegisteredUser::FromJson(reply.body());
    // Logs a fixed text and not the body, which may hold a session id.
    if (!user) Engine::Log::Error(std::string("User registration failed: ") + UnreadableReplyMessage);
    return user;
}

std::string RegistrationReply::Refusal(const Engine::WebRequest& reply) {
    // The message can be empty; RegisterPlayerRequest then substitutes FailureMessage.
    std::string message = SimWebRequest::Response::FromJson(reply.body()).message;
    Engine::Log::Info("User registration failed: " + message);
    return message;
}

} // namespace Velmora
