#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Layout works on whole characters; these convert between UTF-8 text and its characters.
class CodePoints {
public:
    static std::u32string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u32string_view characters);
};

} // namespace Engine
