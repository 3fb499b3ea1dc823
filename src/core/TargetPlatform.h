#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velmora {

enum class TargetPlatform { Windows = 0, Osx = 1, Android = 2, Ios = 3, Editor = 4, WebGL = 5 };

// The platform names the online service knows.
class TargetPlatformExtension {
public:
    static constexpr std::array<std::string_view, 6> BuildTargetNames{"Standalone", "OSXUniversal", "Android",
                                                                      "iOS",        "Editor",       "WebGL"};
    static std::string GetName(TargetPlatform targetPlatform);
    // Exact, case-sensitive match; on failure `parsed` is the first platform.
    static bool TryParseFromName(std::string_view name, TargetPlatform& parsed);
};

} // namespace Velmora
