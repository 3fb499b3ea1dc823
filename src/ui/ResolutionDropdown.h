#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

#include <string>

namespace Velmora {

// Lists the screen's supported resolutions ("1920 * 1080") in the dropdown on its own object each
// time it is shown, with the chosen one selected. The choice reaches the graphics settings through
// the dropdown's own change binding.
class ResolutionDropdown : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Dropdown> dropdown;

    void Awake() override;
    void OnEnable() override;

    static std::string OptionText(int width, int height);
};

} // namespace Velmora
