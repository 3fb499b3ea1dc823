#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// A control the user can select and operate while it is interactable.
class Selectable : public Behaviour {
public:
    bool interactable = true;
};

} // namespace Engine
