#pragma once

#include <cstdint>

namespace Velmora {

// The region settings the rest of the program reads.
class RegionSettingsMenu {
public:
    // Index of the user's language in the localisation service's language list.
    static std::int32_t language;
};

} // namespace Velmora
