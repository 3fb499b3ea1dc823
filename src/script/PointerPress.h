#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Velmora {

// Presses a control the way the pointer does: down and up through the event system at the centre
// of its rectangle, so that only what a pointer there would reach is pressed.
class PointerPress {
public:
    // "" when the press reached `object`; otherwise why a pointer there would not reach it
    // (another menu is current, something is in front, nothing takes the pointer there).
    static std::string AtCentre(Engine::GameObject& object);
};

} // namespace Velmora
