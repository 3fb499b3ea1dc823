#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Dropdown;

// An entry of an open dropdown's list; choosing it selects its option. As a control of its own it
// takes the press, and the keyboard moves between entries.
class DropdownItem : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Dropdown> dropdown;
    int index = 0;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

} // namespace Engine
