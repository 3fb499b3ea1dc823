/*
 * Decides from the bytes gathered so far whether a request can be handed over. It finds the end of
 * the headers, reads the body length from them and compares that with what has arrived. Nothing is
 * kept between calls, so each call scans again from the first byte.
 */
#include "localservice/http/RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Velmora::LocalService {

namespace {

// Header names match in any letter case. The casts matter because tolower is undefined for
// negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The end of the header block (after its blank line), also for clients that end lines with "\n" only.
std::optional<std::size_t> HeaderEnd(std::string_view received) {
    for (std::size_t at = received.find('\n'); at != std::string_view::npos;
         at = received.find('\n', at + 1)) {
        // In "A\r\n\r\n" the first newline is at 2 and the "\r\n" after it gives 5. A blank line
        // that has only partly arrived matches nothing yet.
        const std::size_t next = at + 1;
        if (next < received.size() && received[next] == '\n') return next + 1;
        if (next + 1 < received.size() && received[next] == '\r' && received[next + 1] == '\n')
            return next + 2;
    }
    return std::nullopt;
}

struct BodyLength {
    bool valid = true;
    bool chunked = false;
    std::size_t length = 0;
};

BodyLength ReadBodyLength(std::string_view headers) {
    BodyLength body;
    bool seenLength = false;
    // The request line comes first and has no colon that matters.
    for (std::size_t start = headers.find('\n'); start != std::string_view::npos;) {
        const std::size_t end = headers.find('\n', start + 1);
        const std::string_view line = headers.substr(
            start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
        start = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (SameName(name, "Transfer-Encoding")) body.chunked = true;
        if (!SameName(name, "Content-Length")) continue;
        std::size_t length = 0;
        // Parsing must use up the whole value: "12x" stops at the x, "-1" fails at the sign, and a
        // number too large for size_t reports an error.
        const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // Two lengths could frame the request two ways; refuse rather than guess.
        if (value.empty() || error != std::errc() || stop != value.data() + value.size() ||
            (seenLength && length != body.length))
            body.valid = false;
        seenLength = true;
        body.length = length;
    }
    return body;
}

} // namespace

RequestFraming RequestFraming::Of(std::string_view received, std::size_t maxHeaderBytes,
                                  std::size_t bufferedBodyBytes) {
    const auto headerEnd = HeaderEnd(received.substr(0, maxHeaderBytes));
    if (!headerEnd) {
        // Below the limit more bytes may still complete the headers; at the limit they cannot,
        // hence 431.
        if (received.size() < maxHeaderBytes) return {};
        return {State::Malformed, 0, 431};
    }
    const BodyLength body = ReadBodyLength(received.substr(0, *headerEnd));
    if (!body.valid) return {State::Malformed, 0, 400};
    // A chunked body's end is for the request reader to find.
    if (body.chunked) return {State::Ready, 0, 0};
    const std::size_t arrived = received.size() - *headerEnd;
    if (arrived >= body.length) return {State::Ready, 0, 0};
    // With 100 header bytes, 120 received and a length of 50, 20 body bytes have arrived: a
    // buffered size of 40 gives Ready with 30 to read, one of 64 gives Incomplete.
    if (body.length > bufferedBodyBytes) return {State::Ready, body.length - arrived, 0};
    return {};
}

} // namespace Velmora::LocalService
