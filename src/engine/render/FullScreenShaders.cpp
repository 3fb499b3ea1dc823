#include "engine/render/FullScreenShaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {

namespace {
// What every pass reads: the picture, one pixel's size in it, the time and the material's numbers.
constexpr std::string_view Common = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uTime;
uniform float uStrength;
out vec4 fragColor;
)";

constexpr std::string_view ChannelMask = R"(
void main() {
    vec4 colour = texture(uSource, vUv);
    vec3 kept = vec3(0.0);
#ifdef ENABLE_RED_CHANNEL
    kept.r = 1.0;
#endif
#ifdef ENABLE_GREEN_CHANNEL
    kept.g = 1.0;
#endif
#ifdef ENABLE_BLUE_CHANNEL
    kept.b = 1.0;
#endif
    fragColor = vec4(colour.rgb * kept, colour.a);
}
)";

// Blood closing in from the edges: uStrength is the clear hole's size, 1 leaving the whole picture
// clear (the corners are at 1 from the centre).
constexpr std::string_view BloodVision = R"(
void main() {
    vec4 colour = texture(uSource, vUv);
    float fromCentre = length((vUv - 0.5) * 2.0) / sqrt(2.0);
    float blood = smoothstep(uStrength, uStrength + 0.25, fromCentre);
    fragColor = vec4(mix(colour.rgb, vec3(0.45, 0.0, 0.02), blood * 0.9), colour.a);
}
)";

// Out of focus: the mean of a 5 x 5 grid of samples uStrength pixels apart.
constexpr std::string_view FocusBlur = R"(
void main() {
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            sum += texture(uSource, vUv + vec2(x, y) * uTexel * uStrength);
    fragColor = sum / 25.0;
}
)";

// The picture wavers as through watering eyes, uStrength deciding how far.
constexpr std::string_view EyeWave = R"(
void main() {
    vec2 offset = vec2(sin(vUv.y * 18.0 + uTime * 2.5), cos(vUv.x * 14.0 + uTime * 1.9)) * uStrength * 0.0008;
    fragColor = texture(uSource, vUv + offset);
}
)";

// Light parts glow over their surroundings, uStrength deciding how much.
constexpr std::string_view BloomGlow = R"(
void main() {
    vec4 colour = texture(uSource, vUv);
    vec3 glow = vec3(0.0);
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y) {
            vec3 near = texture(uSource, vUv + vec2(x, y) * uTexel * 3.0).rgb;
            glow += max(near - vec3(0.6), vec3(0.0));
        }
    fragColor = vec4(colour.rgb + glow / 49.0 * uStrength, colour.a);
}
)";

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Shaders{{
    {"ChannelMask", ChannelMask},
    {"BloodVision", BloodVision},
    {"FocusBlur", FocusBlur},
    {"EyeWave", EyeWave},
    {"BloomGlow", BloomGlow},
}};

// Keywords come from scene files; only plain identifiers become defines.
bool IsIdentifier(const std::string& keyword) {
    return !keyword.empty() && !std::isdigit(static_cast<unsigned char>(keyword.front())) &&
           std::all_of(keyword.begin(), keyword.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
} // namespace

std::string FullScreenShaders::FragmentSource(std::string_view shader, const std::set<std::string>& keywords) {
    const auto found = std::find_if(Shaders.begin(), Shaders.end(), [&](const auto& entry) { return entry.first == shader; });
    if (found == Shaders.end()) return "";
    std::string source = "#version 330 core\n";
    for (const std::string& keyword : keywords)
        if (IsIdentifier(keyword)) source += "#define " + keyword + "\n";
    source += Common;
    source += found->second;
    return source;
}

} // namespace Engine
