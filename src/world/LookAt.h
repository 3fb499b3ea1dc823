#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Velmora {

// Sends a click of the primary mouse button along the view of a head to what it meets within 5 m:
// the first clickable object (a door or curtain opener) on the object met or above it.
class LookAt : public Engine::Behaviour {
public:
    static constexpr float reach = 5.f;

    Engine::Ref<Engine::Transform> Head;

    void Update() override;
};

} // namespace Velmora
