#pragma once

#include <string_view>

namespace Engine {

// The GLSL of the forward renderer's lit surface, shared with programs that change only its vertex
// stage (a skinned vertex stage writes the same outputs).
struct ForwardShader {
    static std::string_view VertexSource();
    static std::string_view FragmentSource();
};

} // namespace Engine
