/*
 * Plays the left and right tile footsteps through the object's AudioSource at a fixed low volume;
 * both go through PlayStep, which drops a step while the source is still busy.
 */
#include "world/WalkingSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(WalkingSounds, Engine::Behaviour, "WalkingSounds") {
    type.Field("footstepConcreteSoundL", &WalkingSounds::footstepConcreteSoundL)
        .Field("footstepFloorboardSoundL", &WalkingSounds::footstepFloorboardSoundL)
        .Field("footstepTilesSoundL", &WalkingSounds::footstepTilesSoundL)
        .Field("footstepGrassSoundL", &WalkingSounds::footstepGrassSoundL)
        .Field("footstepConcreteSoundR", &WalkingSounds::footstepConcreteSoundR)
        .Field("footstepFloorboardSoundR", &WalkingSounds::footstepFloorboardSoundR)
        .Field("footstepTilesSoundR", &WalkingSounds::footstepTilesSoundR)
        .Field("footstepGrassSoundR", &WalkingSounds::footstepGrassSoundR)
        .Method("playTilesLeft", &WalkingSounds::playTilesLeft)
        .Method("playTilesRight", &WalkingSounds::playTilesRight);
}

namespace {
constexpr float StepVolume = 0.15f;
}

void WalkingSounds::playTilesLeft() {
    PlayStep(footstepTilesSoundL);
}

void WalkingSounds::playTilesRight() {
    PlayStep(footstepTilesSoundR);
}

void WalkingSounds::PlayStep(const Engine::ClipHandle& clip) {
    auto* audio = GetComponent<Engine::AudioSource>();
    // A right step that comes while the left one still sounds is skipped, not queued; without a
    // source the steps stay silent.
    if (!audio || audio->isPlaying()) return;
    audio->clip = clip;
    // Set on every step played, so a volume given to the source elsewhere does not last.
    audio->volume = StepVolume;
    audio->Play();
}
