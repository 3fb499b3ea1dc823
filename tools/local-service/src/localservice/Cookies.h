#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace Velmora::LocalService::Cookies {

constexpr std::string_view SessionName = "ci_session_sg";
constexpr std::string_view LoginTokenName = "sg_persistent_login";

// The value of one cookie the client sent, nothing when it sent none by that name.
std::optional<std::string> Read(const httplib::Request& request, std::string_view name);
// An HttpOnly cookie for the whole site; without a lifetime it lasts as long as the client's session.
void Set(httplib::Response& response, std::string_view name, std::string_view value,
         std::optional<std::int64_t> maxAgeSeconds = std::nullopt);
// Tells the client to drop the cookie. Clients look for "deleted" in the value to tell this apart.
void Expire(httplib::Response& response, std::string_view name);

} // namespace Velmora::LocalService::Cookies
