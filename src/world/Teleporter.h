#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <limits>

namespace Engine {
class Transform;
}

namespace Velmora {

// Moves the player's avatar behind a fade to black and back: fade out, move and re-centre the view,
// fade in. Without a screen fader the avatar still moves, only unseen fades are skipped.
class Teleporter : public Engine::Behaviour {
public:
    float fadeSpeed = 0.5f;
    Engine::Ref<Engine::Transform> destination;
    float startTime = std::numeric_limits<float>::max();
    // -2 before a teleport, 1 while fading out, 2 once moved and fading in.
    int phase = -2;
    int lastPhase = -1;

    void Awake() override;
    void FixedUpdate() override;

    void SetupTeleporter(Engine::Transform* dest, float fadeSp);
    int teleportingPhase() const { return phase; }

private:
    Engine::Routine Phase(int p);
    void Fade(bool toBlack);
};

} // namespace Velmora
