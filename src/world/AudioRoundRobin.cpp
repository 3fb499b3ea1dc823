/*
 * Hands out a surface's clips one after another, starting over after the last.
 */
#include "world/AudioRoundRobin.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::AudioRoundRobin, Engine::Behaviour, "Velmora.AudioRoundRobin") {
    type.Field("surfaceName", &AudioRoundRobin::surfaceName)
        .Field("volume", &AudioRoundRobin::volume)
        .Field("clips", &AudioRoundRobin::clips);
}

Engine::ClipHandle AudioRoundRobin::GetCurrentClip() {
    if (clips.empty()) return nullptr;
    // The index is public and the list can change, so a stale value restarts at the first clip
    // instead of reading outside the list.
    if (currentClip < 0 || currentClip >= static_cast<int>(clips.size())) currentClip = 0;
    Engine::ClipHandle clip = clips[static_cast<std::size_t>(currentClip)];
    // Steps after the clip is taken: with three clips the calls return 0, 1, 2, then 0 again.
    if (++currentClip >= static_cast<int>(clips.size())) currentClip = 0;
    return clip;
}

} // namespace Velmora
