#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Standard Base64 with "=" padding. Decoding refuses any other character (line breaks and blanks
// are skipped) and a length that is not whole groups.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace Engine
