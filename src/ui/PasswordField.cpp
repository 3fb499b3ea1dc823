#include "ui/PasswordField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PasswordField, Engine::Behaviour, "Velmora.PasswordField") {
    type.Method("ToggleContentType", &PasswordField::ToggleContentType);
}

void PasswordField::Awake() {
    field = GetComponent<Engine::InputField>();
    if (!field)
        Engine::Log::Error("PasswordField::Awake::No InputField on " + gameObject().name +
                           "; the password can't be shown or hidden.");
}

void PasswordField::ToggleContentType() {
    Engine::InputField* input = field.Get();
    if (!input) return;
    using ContentType = Engine::InputField::ContentType;
    input->contentType =
        input->contentType == ContentType::Password ? ContentType::Standard : ContentType::Password;
    // The field's start step draws its text from the value and the content type; the value and
    // the caret are left as they are.
    input->Start();
}

} // namespace Velmora
