#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class EventSystem;
}

namespace Velmora {

// Moves the keyboard focus down the controls with Tab, up with Shift+Tab, wrapping at the ends.
class TabBehaviour : public Engine::Behaviour {
public:
    Engine::Ref<Engine::EventSystem> system;
    // The last one started; forms that cycle focus themselves switch it off while they show.
    inline static Engine::Ref<TabBehaviour> instance;

    void Start() override;
    void Update() override;
    void DoSelection();
};

} // namespace Velmora
