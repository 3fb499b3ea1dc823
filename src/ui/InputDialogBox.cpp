/*
 * Prepares a dialog that asks for a line of text and hands it to a callback. Awake publishes the
 * box as the shared instance; Setup then empties and focuses the field, fills the labels and
 * rebinds the OK button to a handler for the current question.
 */
#include "ui/InputDialogBox.h"

#include "core/SafeLocalize.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BoxWidgets.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InputDialogBox, Velmora::Menu, "Velmora.InputDialogBox") {
    type.Field("titleText", &InputDialogBox::titleText)
        .Field("messageText", &InputDialogBox::messageText)
        .Field("buttonLabelText", &InputDialogBox::buttonLabelText)
        .Field("okButton", &InputDialogBox::okButton)
        .Field("inputField", &InputDialogBox::inputField);
}

namespace {
Engine::StaticReset reset{[] { InputDialogBox::instance = nullptr; }};
constexpr std::string_view Where = "InputDialogBox::Setup";
} // namespace

void InputDialogBox::Awake() {
    instance = this;
    Menu::Awake();
}

void InputDialogBox::Setup(const std::string& title, const std::string& message,
                           const std::string& buttonLabel, Engine::InputField::ContentType inputValidation,
                           std::function<void(std::string)> Callback) {
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
        field->contentType = inputValidation;
        // Setup can run again while an earlier focusing routine is still pending; stopping that
        // one leaves a single routine working on the field.
        if (focusing) StopCoroutine(focusing);
        focusing = StartCoroutine(BoxWidgets::FocusInputField(inputField));
    } else {
        BoxWidgets::ReportMissing(Where, "inputField");
    }
    BoxWidgets::SetLabel(titleText.Get(), SafeLocalize::Localize(title), Where, "titleText");
    BoxWidgets::SetLabel(messageText.Get(), SafeLocalize::Localize(message), Where, "messageText");
    BoxWidgets::SetLabel(buttonLabelText.Get(), SafeLocalize::Localize(buttonLabel), Where,
                         "buttonLabelText");
    BoxWidgets::Rebind(
        okButton.Get(),
        [self = Engine::Ref<InputDialogBox>(this), callback = std::move(Callback)] {
            InputDialogBox* box = self.Get();
            if (!box) return;
            // The text is copied before the box goes back, and the callback runs last, so a menu
            // that the callback opens is not undone by openLastMenu. Without a field the callback
            // receives an empty string.
            const std::string typed = box->inputField ? box->inputField->text() : std::string();
            box->openLastMenu();
            if (callback) callback(typed);
        },
        Where, "okButton");
}

} // namespace Velmora
