#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/Clickable.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Velmora {

// Swings its object's door open or shut on each click by playing the animator's state.
class DoorOpener : public Engine::Behaviour, public Clickable {
public:
    Engine::Ref<Engine::Animator> animator;
    bool open = false;
    bool OpenOtherWay = false;
    std::string openString;
    std::string closeString;

    void Start() override;
    void Click() override;
};

} // namespace Velmora
