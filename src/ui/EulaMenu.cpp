#include "ui/EulaMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::EulaMenu, Velmora::Menu, "Velmora.EulaMenu") {
    type.Field("acceptButton", &EulaMenu::acceptButton)
        .Field("quitButton", &EulaMenu::quitButton)
        .Field("textField", &EulaMenu::textField);
}

void EulaMenu::SetLicenseText(const std::string& text) {
    if (Engine::Text* label = textField.Get())
        label->SetText(text);
    else
        Engine::Log::Error("EulaMenu::SetLicenseText::The agreement menu has no text field.");
}

} // namespace Velmora
