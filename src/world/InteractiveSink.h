#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/InteractiveObject.h"

namespace Velmora {

// A sink or hand sanitiser: the player washes hands at it, and a cup is filled at it.
class InteractiveSink : public InteractiveObject {
public:
    // The running water's effect object, shown while the water runs.
    Engine::Ref<Engine::GameObject> waterParticle;
    // Seconds the water runs.
    float particleTime = 3.f;
    Engine::Ref<Engine::AudioSource> sinkAudioSource;

    VerbTable getMenuOptions(bool fetchAll) override;

    // Clean hands for the player; a character washing leaves the player's hands as they are.
    virtual std::string wash_hands(InteractiveObject* target);
    virtual void Run_Tap();

private:
    Engine::Routine RunTap();
};

} // namespace Velmora
