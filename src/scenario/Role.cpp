/*
 * Converts a role between its name, its index and its flag. The name table ties the three
 * together: a name's position is the role's index, and the flag is 1 shifted left by that index.
 * Both lookups by name share one case-insensitive search and log a name it does not find.
 */
#include "scenario/Role.h"

#include "engine/core/Log.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Rounding.h"

#include <array>
#include <cmath>

namespace Velmora {

namespace {
// The order must follow the bits of Role::roles: "Nurse" stands at position 3, and its flag is 1
// << 3 = 8.
constexpr std::array<std::string_view, 7> names{"None", "Spectator", "Doctor", "Nurse", "Pharmacist", "Patient",
                                                "Torvik"};

std::optional<int> IndexOfName(std::string_view r) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Engine::CaseRules::EqualsIgnoreCase(names[i], r)) return static_cast<int>(i);
    return std::nullopt;
}

void LogUnknown(std::string_view operation, std::string_view r) {
    Engine::Log::Error("Role::" + std::string(operation) + "::Couldn't parse the role: " + std::string(r) +
                       ", has it been added to the list of roles in Role?");
}
} // namespace

std::optional<std::string> Role::ToString(int roleID) {
    if (roleID < 0) {
        Engine::Log::Error("Role::ToString::No role has the index " + std::to_string(roleID) + ".");
        return std::nullopt;
    }
    // Index 34 wraps to 2 and gives "Doctor"; 7 to 31 have no name and give nothing, without a log
    // entry.
    const auto index = static_cast<std::size_t>(roleID % 32);
    if (index >= names.size()) return std::nullopt;
    return std::string(names[index]);
}

Role::roles Role::IndexToEnum(int index) {
    if (index < 0) {
        Engine::Log::Error("Role::IndexToEnum::No role has the index " + std::to_string(index) + "; using None.");
        return roles::None;
    }
    // Shifted as unsigned because index 31 reaches the sign bit. Index 33 wraps to 1 and gives
    // Spectator.
    return static_cast<roles>(static_cast<std::int32_t>(std::uint32_t{1} << (index % 32)));
}

int Role::EnumToIndex(std::int32_t enu) {
    if (enu <= 0) {
        Engine::Log::Error("Role::EnumToIndex::" + std::to_string(enu) + " is no role; using index 0.");
        return 0;
    }
    // A single flag gives its exact index: 16 has the logarithm 4, Pharmacist.
    return static_cast<int>(Engine::Rounding::RoundToEven(std::log2(static_cast<double>(enu))));
}

std::vector<std::string> Role::GetRoles() { return {names.begin(), names.end()}; }

Role::roles Role::FromString(std::string_view r) {
    if (auto index = IndexOfName(r)) return IndexToEnum(*index);
    LogUnknown("FromString", r);
    return roles::None;
}

int Role::FromStringToIndex(std::string_view r) {
    if (auto index = IndexOfName(r)) return *index;
    LogUnknown("FromStringToIndex", r);
    return 0;
}

} // namespace Velmora
