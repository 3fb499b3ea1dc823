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
// frame's Update and routines. HTTPS certificates and host names are always verified; redirects
// are followed to http and https addresses only.
class WebClient {
public:
    static void Send(std::shared_ptr<WebRequest> request);
    static void Abort(WebRequest& request);

    // Moves every transfer as far as it can go without blocking and ends the finished ones.
    static void Advance();
    static std::size_t InFlight();

    static void ClearCookies();

    // Applies to requests without their own time-outs.
    static void SetDefaultTimeouts(const WebTimeouts& timeouts);
    static WebTimeouts DefaultTimeouts();
};

} // namespace Engine
