#pragma once

#include "engine/net/WebTimeouts.h"

#include <cstddef>
#include <memory>

namespace Engine {

class WebRequest;

// The process's one HTTP client: every request in flight shares one transfer engine and one
// cookie store, so cookies the service sets come back with later requests until ClearCookies.
// Transfers move only in Advance, which the current World runs once per frame at the start of its
// Input phase (hooked when a request is sent), so replies land on the main thread before that
// frame's Update and routines. HTTPS certificates and host names are always verified. Redirects are
// followed here, hop by hop, to http and https addresses only (at most ten), each hop checked against
// the request's address rule and, for requests kept to their host, against the host it started on; a
// 307 or 308 posts the form again, the other redirects go on as a GET. Overall deadlines run on the
// machine's clock, as libcurl's own time-outs do.
class WebClient {
public:
    static void Send(std::shared_ptr<WebRequest> request);
    static void Abort(WebRequest& request);

    // Moves every transfer as far as it can go without blocking and ends the finished ones.
    static void Advance();
    static std::size_t InFlight();

    static void ClearCookies();
    // Closes the connections kept open for reuse, so a server that waits on them can stop.
    static void CloseIdleConnections();

    // Applies to requests without their own time-outs.
    static void SetDefaultTimeouts(const WebTimeouts& timeouts);
    static WebTimeouts DefaultTimeouts();
};

} // namespace Engine
