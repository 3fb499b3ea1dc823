#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

class Dropdown;

// Covers the screen behind an open dropdown's list, so that a click anywhere else closes the list.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> dropdown;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace Engine
