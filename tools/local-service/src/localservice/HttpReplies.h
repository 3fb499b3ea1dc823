#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace httplib {
struct Response;
}

namespace Velmora::LocalService {

// Record fields go out in the order the clients' records list them.
void ReplyJson(httplib::Response& response, int status, const nlohmann::ordered_json& body);
// The error reply the clients read: an object with the one field "message".
void ReplyMessage(httplib::Response& response, int status, std::string_view message);
// A reply that is one JSON string (the password reset answers so).
void ReplyJsonString(httplib::Response& response, int status, std::string_view text);

} // namespace Velmora::LocalService
