/*
 * Reads cookies from a request's Cookie headers and adds Set-Cookie headers to a response, with
 * values taken as raw text, neither quoted nor decoded.
 */
#include "localservice/Cookies.h"

#include <httplib.h>

namespace Velmora::LocalService::Cookies {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<std::string> Read(const httplib::Request& request, std::string_view name) {
    const auto headers = request.headers.equal_range("Cookie");
    for (auto header = headers.first; header != headers.second; ++header) {
        std::string_view rest = header->second;
        while (!rest.empty()) {
            const auto end = rest.find(';');
            // For "a=1; b=x=y" the first pass takes "a=1" and the second "b=x=y", which is cut at
            // its first equals sign, so b has the value "x=y". A piece without an equals sign is
            // skipped, and the first match wins.
            const std::string_view pair = Trim(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            const auto equals = pair.find('=');
            if (equals != std::string_view::npos && Trim(pair.substr(0, equals)) == name)
                return std::string(Trim(pair.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

void Set(httplib::Response& response, std::string_view name, std::string_view value,
         std::optional<std::int64_t> maxAgeSeconds) {
    // The value goes in as it is, so callers must pass one without a semicolon, which would end it
    // early.
    std::string cookie = std::string(name) + "=" + std::string(value) + "; Path=/; HttpOnly; SameSite=Lax";
    if (maxAgeSeconds) cookie += "; Max-Age=" + std::to_string(*maxAgeSeconds);
    // The headers are a multimap: emplace adds a line beside earlier ones, which lets one reply
    // set two cookies.
    response.headers.emplace("Set-Cookie", cookie);
}

void Expire(httplib::Response& response, std::string_view name) {
    // The path repeats the one in Set, because clients match the cookie to drop by its path as
    // well as its name.
    response.headers.emplace("Set-Cookie", std::string(name) +
                                               "=deleted; Path=/; HttpOnly; SameSite=Lax; Max-Age=0; "
                                               "Expires=Thu, 01 Jan 1970 00:00:01 GMT");
}

} // namespace Velmora::LocalService::Cookies
