#include "engine/render/FullScreenShaders.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
constexpr std::string_view ChannelMask = R"(
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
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

// Keywords come from scene files; only plain identifiers become defines.
bool IsIdentifier(const std::string& keyword) {
    return !keyword.empty() && !std::isdigit(static_cast<unsigned char>(keyword.front())) &&
           std::all_of(keyword.begin(), keyword.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
} // namespace

std::string FullScreenShaders::FragmentSource(std::string_view shader, const std::set<std::string>& keywords) {
    if (shader != "ChannelMask") return "";
    std::string source = "#version 330 core\n";
    for (const std::string& keyword : keywords)
        if (IsIdentifier(keyword)) source += "#define " + keyword + "\n";
    source += ChannelMask;
    return source;
}

} // namespace Engine
