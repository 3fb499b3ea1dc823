#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

// Shows the user agreement; the sign-in chain wires its buttons each time it opens.
class EulaMenu : public Menu {
public:
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> quitButton;
    Engine::Ref<Engine::Text> textField;

    Engine::Button* AcceptButton() const { return acceptButton.Get(); }
    Engine::Button* QuitButton() const { return quitButton.Get(); }
    // The agreement is the service's rich text.
    void SetLicenseText(const std::string& text);
};

} // namespace Velmora
