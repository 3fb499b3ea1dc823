/*
 * Passes a click on to its dropdown's Hide, which also destroys this cover; with no dropdown set,
 * the click does nothing.
 */
#include "engine/ui/DropdownBlocker.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::DropdownBlocker, Engine::Behaviour, "Engine.DropdownBlocker") {
    type.Field("dropdown", &DropdownBlocker::dropdown);
}

void DropdownBlocker::OnPointerClick(PointerEventData&) {
    if (auto* owner = dropdown.Get()) owner->Hide();
}

} // namespace Engine
