/*
 * Sends an address to the password reset call and keeps the service's answer as `responseMessage`.
 * The answer is stored and the attempt logged whatever the status, before the status decides
 * whether the standard reaction is needed as well.
 */
#include "online/ForgotPasswordRequest.h"

#include "core/SessionActions.h"
#include "engine/net/WebRequest.h"

namespace Velmora {

namespace {

// The service answers with a JSON string; its escapes are shown as they are.
std::string WithoutSurroundingQuotes(const std::string& text) {
    // Strips whole runs of quotes at both ends: for "Sent" in quotes, `first` is 1, the last other
    // character is at 4, and 4 characters are kept. An empty or all-quote body returns early,
    // since `substr` would throw on npos.
    const auto first = text.find_first_not_of('"');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of('"') - first + 1);
}

} // namespace

std::shared_ptr<ForgotPasswordRequest> ForgotPasswordRequest::Create(std::string url, std::string email) {
    Engine::WebForm form;
    // The form must take the address before it is moved into the request below.
    form.AddField("email", email);
    return std::make_shared<ForgotPasswordRequest>(std::move(url), std::move(email), std::move(form));
}

ForgotPasswordRequest::ForgotPasswordRequest(std::string url, std::string email, Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false, std::move(form)), email(std::move(email)) {
}

void ForgotPasswordRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    responseMessage = WithoutSurroundingQuotes(reply.body());
    SessionActions::Log("password reset attempt", email);
    if (status != 200 && status != 202 && status != 400) DefaultHandler(reply);
}

} // namespace Velmora
