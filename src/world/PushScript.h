#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// On the player's avatar: loose physics objects the avatar walks into are pushed along its facing,
// harder the faster it moves ("ActualSpeed" of its animator). The avatar walks on the navigation
// mesh rather than through a character controller, so what it touches is what overlaps its body
// each physics step.
class PushScript : public Engine::Behaviour {
public:
    static constexpr float BodyRadius = 0.4f;
    static constexpr float BodyHeight = 0.5f; // where the body meets loose objects, above its feet

    float pushPower = 20.f;

    void FixedUpdate() override;
};

} // namespace Velmora
