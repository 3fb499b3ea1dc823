#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velmora {

enum class ReleaseType { Production = 0, Development = 1 };

class ReleaseTypeExtension {
public:
    static constexpr std::array<std::string_view, 2> ReleaseTypeNames{"production", "development"};
    static std::string GetName(ReleaseType releaseType);
    // Exact, case-sensitive match; on failure `parsed` is Production.
    static bool TryParseFromName(std::string_view name, ReleaseType& parsed);
};

} // namespace Velmora
