/*
 * Plays the two tile clips in turn through the object's audio source while w, s, a or d is held,
 * and cuts the step short when one of these keys is let go. The pace comes from lastStep together
 * with the source's playing state, and stepCount picks the foot. Without an audio source, Update
 * does nothing.
 */
#include "world/PlayerFootsteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

ENGINE_REGISTER_TYPE(PlayerFootsteps, Engine::Behaviour, "PlayerFootsteps") {
    type.Field("footstepConcreteSoundL", &PlayerFootsteps::footstepConcreteSoundL)
        .Field("footstepConcreteSoundR", &PlayerFootsteps::footstepConcreteSoundR)
        .Field("footstepConcreteVolume", &PlayerFootsteps::footstepConcreteVolume)
        .Field("footstepFloorboardSoundL", &PlayerFootsteps::footstepFloorboardSoundL)
        .Field("footstepFloorboardSoundR", &PlayerFootsteps::footstepFloorboardSoundR)
        .Field("footstepFloorboardVolume", &PlayerFootsteps::footstepFloorboardVolume)
        .Field("footstepTilesSoundL", &PlayerFootsteps::footstepTilesSoundL)
        .Field("footstepTilesSoundR", &PlayerFootsteps::footstepTilesSoundR)
        .Field("footstepTilesVolume", &PlayerFootsteps::footstepTilesVolume)
        .Field("footstepGrassSoundL", &PlayerFootsteps::footstepGrassSoundL)
        .Field("footstepGrassSoundR", &PlayerFootsteps::footstepGrassSoundR)
        .Field("footstepGrassVolume", &PlayerFootsteps::footstepGrassVolume)
        .Field("timeBetweenSteps", &PlayerFootsteps::timeBetweenSteps);
}

namespace {
constexpr std::array<const char*, 4> MovementKeys{"w", "s", "a", "d"};
constexpr std::int32_t StepCountWrap = 1000;
} // namespace

void PlayerFootsteps::Update() {
    auto* audio = GetComponent<Engine::AudioSource>();
    if (!audio) return;
    const float now = static_cast<float>(Engine::Time::time());
    const bool held = std::any_of(MovementKeys.begin(), MovementKeys.end(),
                                  [](const char* key) { return Engine::Input::GetKey(key); });
    // Both conditions limit the pace: the source must be silent and more than timeBetweenSteps
    // must have passed since the last step began. With 0.5 between steps, a clip of 0.7 seconds
    // still gives a step only about every 0.7 seconds.
    if (held && !audio->isPlaying() && now - lastStep > timeBetweenSteps) {
        // Even counts play the left foot and odd ones the right, so the first step, at 0, is left.
        audio->clip = stepCount % 2 == 1 ? footstepTilesSoundR : footstepTilesSoundL;
        audio->volume = footstepTilesVolume;
        audio->Play();
        if (++stepCount > StepCountWrap) stepCount = 0;
        lastStep = now;
    }
    const bool released = std::any_of(MovementKeys.begin(), MovementKeys.end(),
                                      [](const char* key) { return Engine::Input::GetKeyUp(key); });
    // The clip comparison keeps this from stopping another sound on the same source. Letting go of
    // one key is enough, even while another is still held.
    if (released && audio->isPlaying() &&
        (audio->clip == footstepTilesSoundL || audio->clip == footstepTilesSoundR))
        audio->Stop();
}
