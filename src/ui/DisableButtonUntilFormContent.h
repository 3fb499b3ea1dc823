#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class Button;
class InputField;
} // namespace Engine

namespace Velmora {

// Keeps the button on this object disabled while the input field it watches is empty.
class DisableButtonUntilFormContent : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::InputField> inputField;

    void Start() override;

private:
    void Follow(const std::string& text);
};

} // namespace Velmora
