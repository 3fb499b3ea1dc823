#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Velmora {

// Fills the dropdown beside it with the enabled languages and their flags, once.
class LanguageDropdown : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Dropdown> dropdown;
    bool isDrawn = false;

    void Awake() override;
    // Draws the list with the user's language selected, unless it is drawn already.
    void OnEnable() override;

    // Rebuilds the options and selects index `a` without reporting it as the user's choice.
    void DrawList(int a);
};

} // namespace Velmora
