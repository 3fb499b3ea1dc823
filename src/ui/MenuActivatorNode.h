#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// A main-menu entry that decides, each time its menu is shown, whether it stays visible.
class MenuActivatorNode : public Engine::Behaviour {
public:
    // Called with the object already active; may hide it again.
    virtual void Activated();
};

} // namespace Velmora
