#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Engine {

// The fragment stages of the full-screen passes, by the shader names materials give: "ChannelMask"
// (the channels its keywords name), and the consumption filters "BloodVision", "FocusBlur",
// "EyeWave" and "BloomGlow", each driven by the material's number "uStrength". Each reads `uSource`
// at `vUv` (with `uTexel`, one pixel, and `uTime`) and writes `fragColor`; a material's keywords
// become `#define`s, so one source yields a variant per keyword set.
struct FullScreenShaders {
    static constexpr std::string_view VertexSource = R"(#version 330 core
out vec2 vUv;
void main() {
    // One triangle covering the screen, with no vertex buffer.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
    // Empty when there is no shader of that name.
    static std::string FragmentSource(std::string_view shader, const std::set<std::string>& keywords);
};

} // namespace Engine
