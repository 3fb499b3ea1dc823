/*
 * Sends the logout call and, once a reply is handled, drops the client's cookies.
 */
#include "online/LogoutRequest.h"

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebRequest.h"
#include "online/LoggableReply.h"

namespace Velmora {

LogoutRequest::LogoutRequest(std::string url)
    : SimWebRequest(std::move(url), std::string(ApiMethod), false) {}

void LogoutRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    // Done before the status check, so a refused logout also leaves no cookies for later requests.
    Engine::WebClient::ClearCookies();
    if (status != 200) {
        DefaultHandler(reply);
        return;
    }
    Engine::Log::Info("Logged out successfully");
    Engine::Log::Info(LoggableReply::Mask(reply.body()));
}

} // namespace Velmora
