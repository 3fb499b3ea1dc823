/*
 * Clicks and submits both end in Press, so the same conditions guard onClick whichever way the
 * button is activated; the event data is ignored.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Button, Engine::Selectable, "Engine.Button") {
    type.Field("onClick", &Button::onClick);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

} // namespace Engine
