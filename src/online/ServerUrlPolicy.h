#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// Which service addresses the client may talk to: https anywhere, plain http only to this machine
// (127.0.0.0/8, ::1, localhost), never with a user name or password in the address.
class ServerUrlPolicy {
public:
    static bool IsAcceptable(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);
    // The address without any user name, password or query, for log lines.
    static std::string ForLog(std::string_view url);
    // The address with the "/" that every base address ends with.
    static std::string WithTrailingSlash(std::string_view url);
};

} // namespace Velmora
