#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The header lines of one HTTP reply, in the order received. Names compare without regard to case.
class WebHeaders {
public:
    struct Header {
        std::string name;
        std::string value;
    };

    // Reads one raw header line as it comes off the wire (the trailing CR LF included). A status
    // line starts a new reply (after a redirect or an interim reply) and drops what came before.
    void AddRawLine(std::string_view line);
    void Add(std::string_view name, std::string_view value);
    void Clear() { headers.clear(); }

    // Every value under `name` joined by ", " (so several Set-Cookie lines read as one text);
    // nothing when no such header came.
    std::optional<std::string> Find(std::string_view name) const;
    const std::vector<Header>& All() const { return headers; }

private:
    std::vector<Header> headers;
};

} // namespace Engine
