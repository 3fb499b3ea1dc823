/*
 * Sends one JSON body with the service's key and turns whatever comes back into a single call of
 * `done`, with either a value or an error text. Post returns once the request is sent;
 * RequestWatcher keeps it and runs the handler when it is done. The handler checks the transfer
 * first, then the status, then the field, as each check relies on the one before.
 */
#include "engine/speech/CloudJsonCall.h"

#include "engine/core/WorldService.h"
#include "engine/net/WebRequest.h"
#include "engine/speech/RequestWatcher.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// A text field at the top of a JSON reply; empty when there is none.
std::string FieldOf(const std::string& body, const std::string& field) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    // A body that is not JSON parses to a discarded value, not an exception, and is_object is
    // false for it. The field must be known to exist before a const object is indexed.
    if (!reply.is_object() || !reply.contains(field) || !reply[field].is_string()) return {};
    return reply[field].get<std::string>();
}

std::string ServiceMessage(const std::string& body) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    // With status 429, {"error":{"message":"quota exceeded"}} ends as "the service answered 429:
    // quota exceeded".
    if (reply.is_object() && reply.contains("error") && reply["error"].is_object() &&
        reply["error"].contains("message") && reply["error"]["message"].is_string())
        return ": " + reply["error"]["message"].get<std::string>();
    return "";
}

} // namespace

void CloudJsonCall::Post(const CloudService& service, const WebTimeouts& timeouts, std::string body,
                         std::string field, Done done) {
    WebForm form;
    form.SetRawBody(std::move(body));
    auto request = WebRequest::Post(service.url, std::move(form));
    request->SetRequestHeader("Content-Type", "application/json; charset=utf-8");
    request->SetRequestHeader("X-Api-Key", service.key);
    request->SetTimeouts(timeouts);
    // The key goes with this request only to the host it was configured for.
    request->SetRedirectsToOtherHosts(false);
    // 32 MiB of reply holds about 24 MiB of Base64 audio.
    request->SetMaxBodySize(32 * 1024 * 1024);
    WorldService<RequestWatcher>::Current().Watch(
        request, [field = std::move(field), done = std::move(done)](const WebRequest& reply) {
            if (reply.failed()) return done("", "no reply from the service (" + reply.error() + ")");
            if (reply.status() != 200)
                return done("", "the service answered " + std::to_string(reply.status()) + ServiceMessage(reply.body()));
            const std::string value = FieldOf(reply.body(), field);
            if (value.empty()) return done("", "the service's reply has no " + field);
            done(value, "");
        });
    request->Send();
}

} // namespace Engine
