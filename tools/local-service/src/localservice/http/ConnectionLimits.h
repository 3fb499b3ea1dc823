#pragma once

#include <chrono>
#include <cstddef>

namespace Velmora::LocalService {

// How much of the service one client can hold. Requests are read by one thread that waits on every
// connection at once, and handed to a worker only when they have arrived, so a client that sends slowly
// costs a buffer, not a worker; the deadlines count from a request's first byte, so sending a byte now
// and then does not keep a connection forever.
struct ConnectionLimits {
    using Milliseconds = std::chrono::milliseconds;

    // From a request's first byte until its headers (and a body of up to `bufferedBodyBytes`) are in.
    Milliseconds requestTime{10'000};
    // A larger body is read by its worker, within this time plus its length at `minimumBodyRate`.
    Milliseconds bodyTime{10'000};
    std::size_t minimumBodyRate = 64 * 1024; // bytes a second
    std::size_t bufferedBodyBytes = 256 * 1024;
    std::size_t maxHeaderBytes = 64 * 1024;
    // A connection without a request in progress is closed after this.
    Milliseconds idleTime{5'000};
    // Each wait for the client to take more of a reply.
    Milliseconds writeTime{5'000};
    // Open connections from one client address, and in all.
    std::size_t perAddress = 64;
    std::size_t total = 1000;
    // Threads running the routes; 0 for one per processor (sign-ins hash passwords, which is processor
    // work).
    std::size_t workers = 0;
};

} // namespace Velmora::LocalService
