/*
 * Ties a button's interactable flag to whether the watched input field holds text.
 */
#include "ui/DisableButtonUntilFormContent.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DisableButtonUntilFormContent, Engine::Behaviour,
                     "Velmora.DisableButtonUntilFormContent") {
    type.Field("inputField", &DisableButtonUntilFormContent::inputField);
}

void DisableButtonUntilFormContent::Start() {
    button = GetComponent<Engine::Button>();
    if (!button || !inputField) {
        Engine::Log::Error("DisableButtonUntilFormContent::Start::No button or inputfield?");
        return;
    }
    // The listener reports only later changes, so the text already in the field is applied once
    // here.
    Follow(inputField->text());
    // Follows the field for as long as this component exists, enabled or not.
    inputField->onValueChanged.AddListener(
        [self = Engine::Ref<DisableButtonUntilFormContent>(this)](const std::string& text) {
            // The field may outlive this component, so the listener checks its own reference
            // instead of using a captured this.
            if (self) self->Follow(text);
        });
}

void DisableButtonUntilFormContent::Follow(const std::string& text) {
    if (button) button->interactable = !text.empty();
}

} // namespace Velmora
