/*
 * Copies a bound value into a text control on each enabling. FindScript runs first, then
 * ReadBoundValue fills the string, and the control to write is picked here. Later changes of the
 * value show only after the next enabling.
 */
#include "ui/TextFromScript.h"

#include "engine/core/Log.h"
#include "engine/ui/TextAnchor.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TextFromScript, Velmora::ReflectionValueGrabber, "Velmora.TextFromScript") {
    type.Field("uiInput", &TextFromScript::uiInput)
        .Field("uiText", &TextFromScript::uiText)
        .Field("tmpUIText", &TextFromScript::tmpUIText);
}

void TextFromScript::OnEnable() {
    FindScript();
    std::string value;
    // When the read fails, the control keeps what it was showing.
    if (!ReadBoundValue(value)) return;
    if (Engine::InputField* field = uiInput.Get()) {
        field->SetText(value);
    } else if (Engine::Text* label = uiText.Get()) {
        label->SetText(value);
    } else if (Engine::Text* rich = tmpUIText.Get()) {
        rich->SetText(value);
        // Replaces whatever alignment this label had; the plain label keeps its own.
        rich->alignment = Engine::TextAnchor::MiddleCenter;
    } else {
        Engine::Log::Warning(gameObject().name +
                             "::TextFromScript::OnEnable::No input field or label set to show " +
                             nameOfProperty + " in.");
    }
}

} // namespace Velmora
