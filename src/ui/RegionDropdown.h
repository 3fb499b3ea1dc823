#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Dropdown;
}

namespace Velmora {

// Fills the dropdown beside it with the known region codes when it wakes, the user's region
// selected.
class RegionDropdown : public Engine::Behaviour {
public:
    // Adds a last option "All".
    bool includeAllRegionsOption = false;
    // With the "All" option, selects it at start.
    bool defaultToAll = false;
    Engine::Ref<Engine::Dropdown> dropdown;

    void Awake() override;
};

} // namespace Velmora
