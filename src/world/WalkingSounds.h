#pragma once

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Behaviour.h"

// Step sounds called by the animation events of the walking clips.
class WalkingSounds : public Engine::Behaviour {
public:
    Engine::ClipHandle footstepConcreteSoundL, footstepFloorboardSoundL, footstepTilesSoundL, footstepGrassSoundL;
    Engine::ClipHandle footstepConcreteSoundR, footstepFloorboardSoundR, footstepTilesSoundR, footstepGrassSoundR;

    void playTilesLeft();
    void playTilesRight();

private:
    void PlayStep(const Engine::ClipHandle& clip);
};
