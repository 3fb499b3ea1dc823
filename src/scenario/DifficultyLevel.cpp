/*
 * Converts between difficulty values and their names through a single table, in which the position
 * of a name is its value.
 */
#include "scenario/DifficultyLevel.h"

#include "engine/text/CaseRules.h"

#include <array>

namespace Velmora {

namespace {
// Must stay in the order of the enumerators: index 2 is Intermediate in both.
constexpr std::array<std::string_view, 5> names{"Novice", "Easy", "Intermediate", "Hard", "Advanced"};
}

std::optional<std::string> DifficultyLevel::ToString(int difficultyID) {
    // Tested while still signed, since -1 cast to std::size_t would become a huge index.
    if (difficultyID < 0 || difficultyID >= static_cast<int>(names.size())) return std::nullopt;
    return std::string(names[static_cast<std::size_t>(difficultyID)]);
}

std::vector<std::string> DifficultyLevel::GetDifficultyLevels() { return {names.begin(), names.end()}; }

std::optional<DifficultyLevel::difficulty> DifficultyLevel::FromString(std::string_view r) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Engine::CaseRules::EqualsIgnoreCase(names[i], r)) return static_cast<difficulty>(i);
    return std::nullopt;
}

} // namespace Velmora
