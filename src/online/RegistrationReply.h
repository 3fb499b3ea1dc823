#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class WebRequest;
}

namespace Velmora {

class RegisteredUser;

// What both registrations do with the service's answer: a readable 201 record signs its user in, a
// 412 carries the refusal. Every other status stays with the request's default handler.
class RegistrationReply {
public:
    // The message the user sees on success.
    static std::string AccountCreatedMessage(const std::string& username);
    // The record of a 201 reply, or nothing (logged) when it does not parse.
    static std::optional<RegisteredUser> ReadRecord(const Engine::WebRequest& reply);
    // The service's reason for a 412, logged.
    static std::string Refusal(const Engine::WebRequest& reply);
    static constexpr const char* UnreadableReplyMessage = "The service's reply could not be read.";
    // What the user sees when a registration failed without a message from the service.
    static std::string FailureMessage(std::int64_t status);
};

} // namespace Velmora
