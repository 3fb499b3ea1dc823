#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"

namespace Engine {

class Dropdown;

// An entry of an open dropdown's list; choosing it selects its option.
class DropdownItem : public Behaviour, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Dropdown> dropdown;
    int index = 0;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

} // namespace Engine
