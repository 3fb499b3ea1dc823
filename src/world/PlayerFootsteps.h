#pragma once

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Behaviour.h"

#include <cstdint>

// The player's own steps, left and right in turn, while a movement key is held.
class PlayerFootsteps : public Engine::Behaviour {
public:
    Engine::ClipHandle footstepConcreteSoundL, footstepConcreteSoundR;
    float footstepConcreteVolume = 0.15f;
    Engine::ClipHandle footstepFloorboardSoundL, footstepFloorboardSoundR;
    float footstepFloorboardVolume = 0.15f;
    Engine::ClipHandle footstepTilesSoundL, footstepTilesSoundR;
    float footstepTilesVolume = 0.15f;
    Engine::ClipHandle footstepGrassSoundL, footstepGrassSoundR;
    float footstepGrassVolume = 0.15f;
    float timeBetweenSteps = 0.5f;
    float lastStep = 0;
    std::int32_t stepCount = 0;

    void Update() override;
};
