#pragma once

#include "world/InteractiveObject.h"

#include <string>

namespace Velmora {

// The player's avatar as an interactive object; scene data (controls, animation events) can turn
// the player's view to a named target through it.
class InteractivePlayer : public InteractiveObject {
public:
    // Turns the view to the character, scene object or interactive object of that name; "" or
    // "none" clears the avatar walker's head-look.
    void SetWalkerLookAtTarget(const std::string& lookAtTarget);
};

} // namespace Velmora
