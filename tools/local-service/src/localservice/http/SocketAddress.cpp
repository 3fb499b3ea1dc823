/*
 * Turns the system's binary socket addresses into text and port. Another family than IPv4 or IPv6,
 * or a failed lookup, gives an empty text and port 0.
 */
#include "localservice/http/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Velmora::LocalService {

SocketAddress SocketAddress::From(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        // The port is stored in network byte order and must be converted.
        return {text, ntohs(v4->sin_port)};
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        return {text, ntohs(v6->sin6_port)};
    }
    return {};
}

SocketAddress SocketAddress::LocalOf(int socket) {
    // Large enough for either family, which is known only after the call.
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return {};
    return From(reinterpret_cast<const sockaddr*>(&storage));
}

} // namespace Velmora::LocalService
