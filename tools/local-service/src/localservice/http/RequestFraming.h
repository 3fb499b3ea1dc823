#pragma once

#include <cstddef>
#include <string_view>

namespace Velmora::LocalService {

// Whether the bytes received on a connection hold a request that a worker can take.
struct RequestFraming {
    enum class State {
        // More bytes are needed.
        Incomplete,
        // The headers and any body up to the buffered size are in; a longer or chunked body follows
        // on the connection (`bodyToRead` is then non-zero).
        Ready,
        // Headers too long, or a length that cannot be read: answered and closed.
        Malformed,
    };

    State state = State::Incomplete;
    // The bytes of the body still to arrive after the handover, when it is known (Content-Length).
    std::size_t bodyToRead = 0;
    int errorStatus = 0;

    static RequestFraming Of(std::string_view received, std::size_t maxHeaderBytes,
                             std::size_t bufferedBodyBytes);
};

} // namespace Velmora::LocalService
