/*
 * Tests and sets bits on enums and plain integers alike, by converting both operands to their
 * underlying integer first.
 */
#pragma once

#include <type_traits>

namespace Velmora::Helpers {

// Bit operations over a flag enumeration such as Role::roles.
class FlagsHelper {
public:
    template <typename Flags> static bool IsSet(Flags flags, Flags flag) {
        // One shared bit is enough: flags 4 against flag 6 gives 4, so true. A flag of 0 is never
        // set.
        return (Bits(flags) & Bits(flag)) != 0;
    }
    template <typename Flags> static void Set(Flags& flags, Flags flag) {
        flags = static_cast<Flags>(Bits(flags) | Bits(flag));
    }

private:
    template <typename Flags> static auto Bits(Flags value) {
        // Scoped enums have no built-in bitwise operators, so they are converted; other types pass
        // through unchanged.
        if constexpr (std::is_enum_v<Flags>)
            return static_cast<std::underlying_type_t<Flags>>(value);
        else
            return value;
    }
};

} // namespace Velmora::Helpers
