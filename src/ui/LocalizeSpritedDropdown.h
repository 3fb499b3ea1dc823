#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

// A picture dropdown whose entries are localisation terms, built when it wakes.
class LocalizeSpritedDropdown : public Engine::Behaviour {
public:
    std::vector<std::string> terms;
    // Picture names, one per term.
    std::vector<std::string> sprites;
    Engine::Ref<Engine::Dropdown> dropdown;
    // The option selected after building.
    std::int32_t defaultValue = 0;

    void Awake() override;
};

} // namespace Velmora
