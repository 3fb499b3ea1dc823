#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// What draws something of its object in a window: switched off, it draws nothing; `castShadows`
// says whether it darkens what lies behind it from the sun.
class Renderer : public Behaviour {
public:
    bool castShadows = true;
};

} // namespace Engine
