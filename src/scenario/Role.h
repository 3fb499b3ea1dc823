#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The people a scenario, a dialogue option or the player can be. A role's index is its bit number;
// sets of roles are the flags or-ed together.
class Role {
public:
    enum class roles : std::int32_t {
        None = 1,
        Spectator = 2,
        Doctor = 4,
        Nurse = 8,
        Pharmacist = 16,
        Patient = 32,
        Torvik = 64,
    };

    // The name of the role with index `roleID` (taken mod 32); none for an index without a name.
    static std::optional<std::string> ToString(int roleID);
    // 1 shifted left by `index` mod 32. A negative index is logged and gives None.
    static roles IndexToEnum(int index);
    // The base-2 logarithm of `enu`, to the nearest whole number. 0 or below is logged and gives 0.
    static int EnumToIndex(std::int32_t enu);
    static std::vector<std::string> GetRoles();
    // Matched ignoring case; a name that is not a role is logged and gives None.
    static roles FromString(std::string_view r);
    static std::int32_t FromInt(std::int32_t r) { return r; }
    // Matched ignoring case; a name that is not a role is logged and gives 0, None's index.
    static int FromStringToIndex(std::string_view r);
};

} // namespace Velmora
