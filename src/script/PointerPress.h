#pragma once

#include "engine/core/GameObject.h"
#include "script/ScriptObjects.h"

#include <string>
#include <string_view>

namespace Engine {
class Selectable;
}

namespace Velmora {

// Presses a control the way the pointer does: down and up through the event system at the centre
// of its rectangle, so that only what a pointer there would reach is pressed.
class PointerPress {
public:
    // "" when the press reached `object`; otherwise why a pointer there would not reach it
    // (another menu is current, something is in front, nothing takes the pointer there).
    static std::string AtCentre(Engine::GameObject& object);

    // Turns the wheel over the scroll view holding `object`, a step at a time, until its centre shows
    // through the view, as a learner does before clicking it. "" once it shows (or no scroll view holds
    // it); otherwise why the wheel does not bring it into view.
    static std::string WheelIntoView(Engine::GameObject& object);

    // Presses the `Control` of the active object at `path` at its centre, as a click step does.
    // nullptr, with why in `error`, when the object is missing or inactive, carries no such control
    // (`kind` names it in the message), the control is not interactable or the press would not reach it.
    template <typename Control>
    static Control* PressControl(std::string_view path, std::string_view kind, std::string& error) {
        Engine::GameObject* object = ScriptObjects::FindActive(path, error);
        if (!object) return nullptr;
        Control* control = object->GetComponent<Control>();
        error = Press(control, path, kind);
        return error.empty() ? control : nullptr;
    }

private:
    // "" once `control` was pressed; otherwise why it was not.
    static std::string Press(Engine::Selectable* control, std::string_view path, std::string_view kind);
};

} // namespace Velmora
