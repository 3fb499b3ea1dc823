#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

// A two-button question. Either answer goes back to the menu that opened the box and then runs its
// callback at once, while the box is still playing its closing animation.
class ConfirmDialogBox : public Menu {
public:
    inline static Engine::Ref<ConfirmDialogBox> instance;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Text> buttonLabelText;
    Engine::Ref<Engine::Text> cancelButtonLabelText;
    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Button> cancelButton;

    void Awake() override;
    // The four texts are localisation terms.
    void Setup(const std::string& title, const std::string& message, const std::string& okButtonLabel,
               const std::string& cancelButtonLabel, std::function<void()> OkCallback,
               std::function<void()> CancelCallback);
};

} // namespace Velmora
