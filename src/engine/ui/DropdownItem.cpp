/*
 * Routes a pointer click and a submit on a list entry to the same call, SelectOption with the
 * entry's index, and does nothing when its dropdown reference is empty.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::DropdownItem, Engine::Selectable, "Engine.DropdownItem") {
    type.Field("dropdown", &DropdownItem::dropdown).Field("index", &DropdownItem::index);
}

void DropdownItem::OnPointerClick(PointerEventData&) {
    if (auto* owner = dropdown.Get()) owner->SelectOption(index);
}

void DropdownItem::OnSubmit(BaseEventData&) {
    if (auto* owner = dropdown.Get()) owner->SelectOption(index);
}

} // namespace Engine
