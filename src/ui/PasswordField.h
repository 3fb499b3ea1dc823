#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class InputField;
}

namespace Velmora {

// The show-password switch of the text input field on its own object.
class PasswordField : public Engine::Behaviour {
public:
    void Awake() override;
    // Masked entry to plain text and back, redrawn at once.
    void ToggleContentType();

    Engine::InputField* Field() const { return field.Get(); }

private:
    Engine::Ref<Engine::InputField> field;
};

} // namespace Velmora
