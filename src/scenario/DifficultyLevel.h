#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class DifficultyLevel {
public:
    enum class difficulty { Novice = 0, Easy = 1, Intermediate = 2, Hard = 3, Advanced = 4 };

    // None for a value without a name.
    static std::optional<std::string> ToString(int difficultyID);
    static std::vector<std::string> GetDifficultyLevels();
    // Matched ignoring case; none when `r` names no level (the caller decides how to recover).
    static std::optional<difficulty> FromString(std::string_view r);
};

} // namespace Velmora
