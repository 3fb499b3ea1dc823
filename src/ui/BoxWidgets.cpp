/*
 * Works on the labels, buttons and text fields its callers pass in and keeps no state of its own.
 * SetLabel and Rebind report a null piece, whereas FocusInputField ends quietly.
 */
#include "ui/BoxWidgets.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Velmora {

void BoxWidgets::ReportMissing(std::string_view where, std::string_view field) {
    Engine::Log::Error(std::string(where) + "::" + std::string(field) + " not set.");
}

void BoxWidgets::SetLabel(Engine::Text* label, std::string text, std::string_view where,
                          std::string_view field) {
    if (!label) {
        ReportMissing(where, field);
        return;
    }
    label->SetText(std::move(text));
}

void BoxWidgets::Rebind(Engine::Button* button, std::function<void()> action, std::string_view where,
                        std::string_view field) {
    if (!button) {
        ReportMissing(where, field);
        return;
    }
    // Without this, a button used again would run its earlier action along with the new one.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

Engine::Routine BoxWidgets::FocusInputField(Engine::Ref<Engine::InputField> field) {
    while (field && !field->isFocused()) {
        co_await Engine::EndOfFrame();
        // The field can be destroyed while the coroutine is suspended, so it is tested again after
        // the wait, before it is used.
        if (!field) co_return;
        field->ActivateInputField();
        field->Select();
        if (field->isFocused()) co_return;
        co_await Engine::NextFrame();
    }
}

} // namespace Velmora
