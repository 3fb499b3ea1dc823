#pragma once

#include <string>

struct sockaddr;

namespace Velmora::LocalService {

// A socket's address as text ("127.0.0.1", "::1") and port.
struct SocketAddress {
    std::string ip;
    int port = 0;

    static SocketAddress From(const sockaddr* address);
    static SocketAddress LocalOf(int socket);
};

} // namespace Velmora::LocalService
