#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Velmora {

// A sliding door that stands open while an object tagged "NPC" is within `doorOpeningRange` of
// it, through its animator's "open". Without an animator it switches itself off.
class AutomaticSlidingDoor : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    bool triggerCount = false;
    float doorOpeningRange = 2.5f;
    bool personNearby = false;

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Velmora
