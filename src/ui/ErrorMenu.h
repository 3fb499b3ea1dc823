#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

// The error box. It collects lines while it is showing; the next error after it closed starts afresh.
// Messages come from services and scenario content, so they are shown with markup off.
class ErrorMenu : public Menu {
public:
    std::string message;
    Engine::Ref<Engine::Text> textLabel;
    Engine::Ref<Engine::Text> headingLabel;
    Engine::Ref<Engine::Button> okButton;

    // `heading` is a term, shown as written when it has no translation.
    void SetMessage(const std::string& s, const std::string& heading);
    // Appends a line, unless the box shows exactly `s` already.
    void AddMessage(std::string s);
};

} // namespace Velmora
