#include "ui/ErrorMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ErrorMenu, Velmora::Menu, "Velmora.ErrorMenu") {
    type.Field("message", &ErrorMenu::message)
        .Field("textLabel", &ErrorMenu::textLabel)
        .Field("headingLabel", &ErrorMenu::headingLabel)
        .Field("okButton", &ErrorMenu::okButton)
        .Method("AddMessage", &ErrorMenu::AddMessage);
}

void ErrorMenu::SetMessage(const std::string& s, const std::string& heading) {
    message = s;
    if (Engine::Text* label = headingLabel.Get()) {
        const std::string translated = Engine::Localization::GetTranslation(heading);
        label->SetText(translated.empty() ? heading : translated);
    } else {
        Engine::Log::Error("ErrorMenu::SetMessage::headingLabel not set.");
    }
    if (Engine::Text* label = textLabel.Get()) {
        label->richText = false;
        label->SetText(s);
    } else {
        Engine::Log::Error("ErrorMenu::SetMessage::textLabel not set.");
    }
}

void ErrorMenu::AddMessage(std::string s) {
    Engine::Text* label = textLabel.Get();
    if (!label) {
        Engine::Log::Error("ErrorMenu::AddMessage::textLabel not set.");
        return;
    }
    if (label->text == s) return;
    label->richText = false;
    label->SetText(label->text + "\n" + s);
}

} // namespace Velmora
