/*
 * Decides which service addresses may be used and prepares addresses for logging and joining.
 * IsAcceptable takes off the scheme, cuts out the authority and lets HostOf and IsLoopbackHost
 * judge the rest; a step that finds nothing usable refuses the address. ForLog splits the text by
 * itself, so it also accepts addresses that IsAcceptable refuses.
 */
#include "online/ServerUrlPolicy.h"

#include "engine/text/CaseRules.h"

#include <cctype>

namespace Velmora {

namespace {

using Engine::CaseRules;

constexpr std::string_view Https = "https://";
constexpr std::string_view Http = "http://";

// The host of an authority ("host", "host:port", "[v6]:port").
std::string_view HostOf(std::string_view authority) {
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        // In "[::1]:8080" the closing bracket is at 4, so three characters from position 1 give
        // "::1". An unclosed bracket gives an empty host, which IsAcceptable refuses.
        return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool IsOctet(std::string_view part) {
    // The limit of three digits keeps value at 999 or below, so the sum below cannot overflow.
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
        // The cast is needed because std::isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    bool first127 = false;
    while (true) {
        const auto dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        if (!IsOctet(part)) return false;
        if (parts == 0) first127 = part == "127";
        ++parts;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    return parts == 4 && first127;
}

} // namespace

bool ServerUrlPolicy::IsLoopbackHost(std::string_view host) {
    return CaseRules::EqualsIgnoreCase(host, "localhost") || host == "::1" || IsLoopbackIpv4(host);
}

bool ServerUrlPolicy::IsAcceptable(std::string_view url) {
    // substr stops at the end of a shorter text, so a short address simply compares unequal. At
    // most one of the two flags can be true, since the schemes differ at their fifth character.
    const bool secure = CaseRules::EqualsIgnoreCase(url.substr(0, Https.size()), Https);
    const bool plain = CaseRules::EqualsIgnoreCase(url.substr(0, Http.size()), Http);
    if (!secure && !plain) return false;
    const std::string_view rest = url.substr(secure ? Https.size() : Http.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // With an at sign the real host follows it, but HostOf cuts at the first colon:
    // "localhost:x@other" would be judged as "localhost".
    for (char c : authority)
        if (c == '@' || std::isspace(static_cast<unsigned char>(c)) ||
            std::iscntrl(static_cast<unsigned char>(c)))
            return false;
    const std::string_view host = HostOf(authority);
    if (host.empty()) return false;
    return secure || IsLoopbackHost(host);
}

std::string ServerUrlPolicy::ForLog(std::string_view url) {
    std::string_view address = url.substr(0, url.find_first_of("?#"));
    const auto schemeEnd = address.find("://");
    const std::size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const auto authorityEnd = address.find('/', authorityStart);
    // The last at sign before the path counts, so a password that contains one is hidden whole,
    // and one in the path is left alone. "user:word@host/x" becomes "[hidden]@host/x".
    const auto at = address.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authorityStart) return std::string(address);
    return std::string(address.substr(0, authorityStart)) + "[hidden]" + std::string(address.substr(at));
}

std::string ServerUrlPolicy::WithTrailingSlash(std::string_view url) {
    std::string address(url);
    if (!address.ends_with('/')) address += '/';
    return address;
}

} // namespace Velmora
