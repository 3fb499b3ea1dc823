#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "ui/Menu.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

// Asks for one line of text; OK goes back and passes the text as typed (the field's filter has
// already restricted what could be typed). It has no cancel button.
class InputDialogBox : public Menu {
public:
    inline static Engine::Ref<InputDialogBox> instance;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Text> buttonLabelText;
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::InputField> inputField;

    void Awake() override;
    // The three texts are localisation terms.
    void Setup(const std::string& title, const std::string& message, const std::string& buttonLabel,
               Engine::InputField::ContentType inputValidation, std::function<void(std::string)> Callback);

private:
    Engine::Coroutine focusing;
};

} // namespace Velmora
