#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Menu.h"

#include <string>

namespace Engine {
class Button;
class InputField;
} // namespace Engine

namespace Velmora {

// Shows a text in a focused field so that the user can select and copy it.
class CopyableTextfieldBox : public Menu {
public:
    inline static Engine::Ref<CopyableTextfieldBox> instance;

    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::InputField> inputField;

    void Awake() override;
    void Setup(const std::string& text);

private:
    Engine::Coroutine focusing;
};

} // namespace Velmora
