#pragma once

#include <string_view>

namespace Engine {

// Keywords switched on for every shader of the process; the renderer picks shader variants by them.
class ShaderKeywords {
public:
    static void Enable(std::string_view keyword);
    static void Disable(std::string_view keyword);
    static bool IsEnabled(std::string_view keyword);
};

} // namespace Engine
