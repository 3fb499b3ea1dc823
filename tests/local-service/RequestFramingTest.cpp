/*
 * Feeds the bytes received so far to the framing check and compares its verdict: wait for more,
 * hand the request on, or refuse it with a status. It needs no socket, since each case is just a
 * string.
 */
#include "localservice/http/RequestFraming.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {
namespace {

using Velmora::LocalService::RequestFraming;
using State = RequestFraming::State;

TEST(RequestFramingTest, ARequestGoesToAWorkerOnceItHasArrived) {
    // Both limits are small so that short strings can cross them: 200 bytes for the headers and 10
    // for a body that is waited for.
    constexpr std::size_t maxHeader = 200;
    constexpr std::size_t buffered = 10;
    const std::string post = "POST /api/x HTTP/1.1\r\nHost: h\r\n";
    struct Case {
        const char* name;
        std::string received;
        State state;
        // Rows that leave these out expect no body left to read and no error status.
        std::size_t bodyToRead = 0;
        int errorStatus = 0;
    };
    // A length of 5 fits the limit of 10, so the request waits for all five bytes. A length of 50
    // does not: it is ready at once, and with "abc" already in, 47 bytes remain to be read. In the
    // last row the headers have not ended, but 238 bytes already exceed 200.
    const Case cases[] = {
        {"headers still arriving", "GET /api/x HTTP/1.1\r\nHost: h\r\n", State::Incomplete},
        {"a request without a body", "GET /api/x HTTP/1.1\r\nHost: h\r\n\r\n", State::Ready},
        {"lines ending in a line feed only", "GET /api/x HTTP/1.1\nHost: h\n\n", State::Ready},
        {"a short body still arriving", post + "content-length: 5\r\n\r\nab", State::Incomplete},
        {"a short body in", post + "Content-Length:  5 \r\n\r\nabcde", State::Ready},
        {"the next request already behind it", post + "Content-Length: 2\r\n\r\nabGET / HTTP/1.1\r\n",
         State::Ready},
        {"a long body follows", post + "Content-Length: 50\r\n\r\nabc", State::Ready, 47},
        {"a chunked body follows", post + "Transfer-Encoding: chunked\r\n\r\n", State::Ready},
        {"a length that is no number", post + "Content-Length: 5x\r\n\r\n", State::Malformed, 0, 400},
        {"two lengths", post + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", State::Malformed, 0, 400},
        {"headers past the limit", post + "X-Pad: " + std::string(maxHeader, 'p'), State::Malformed, 0, 431},
    };
    for (const Case& c : cases) {
        const RequestFraming framing = RequestFraming::Of(c.received, maxHeader, buffered);
        EXPECT_EQ(framing.state, c.state) << c.name;
        EXPECT_EQ(framing.bodyToRead, c.bodyToRead) << c.name;
        EXPECT_EQ(framing.errorStatus, c.errorStatus) << c.name;
    }
}

} // namespace
} // namespace Testing
