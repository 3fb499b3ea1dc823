/*
 * Shows a text in an input field, with an OK button that goes back to the last menu. Setup fills
 * and focuses the field and binds the button, but does not open the box.
 */
#include "ui/CopyableTextfieldBox.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/BoxWidgets.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::CopyableTextfieldBox, Velmora::Menu, "Velmora.CopyableTextfieldBox") {
    type.Field("okButton", &CopyableTextfieldBox::okButton)
        .Field("inputField", &CopyableTextfieldBox::inputField);
}

namespace {
Engine::StaticReset reset{[] { CopyableTextfieldBox::instance = nullptr; }};
constexpr std::string_view Where = "CopyableTextfieldBox::Setup";
} // namespace

void CopyableTextfieldBox::Awake() {
    instance = this;
    Menu::Awake();
}

void CopyableTextfieldBox::Setup(const std::string& text) {
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText(text);
        // Stops the focusing started by an earlier Setup, so two of them do not run side by side.
        if (focusing) StopCoroutine(focusing);
        focusing = StartCoroutine(BoxWidgets::FocusInputField(inputField));
    } else {
        BoxWidgets::ReportMissing(Where, "inputField");
    }
    BoxWidgets::Rebind(
        okButton.Get(),
        [self = Engine::Ref<Menu>(this)] {
            // Does nothing if the box is gone by the time of the click.
            if (Menu* box = self.Get()) box->openLastMenu();
        },
        Where, "okButton");
}

} // namespace Velmora
