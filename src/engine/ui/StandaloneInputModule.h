#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <string>

namespace Engine {

// Feeds the event system on its object from the player's devices each frame: the mouse as the
// pointer (left button), the wheel, and the named submit and cancel buttons and move axes.
class StandaloneInputModule : public Behaviour {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";

    void Update() override;

private:
    // A move goes out when the axes leave the rest position, not again while they are held.
    bool moveHeld = false;
};

} // namespace Engine
