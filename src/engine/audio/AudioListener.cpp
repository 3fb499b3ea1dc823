/*
 * Enrols each listener with the current world's AudioSystem whenever it is enabled, leaving the
 * choice of the active one to that system, and restores the static volume on reset.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorldService.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::AudioListener, Engine::Behaviour, "Engine.AudioListener") {}

namespace {
StaticReset reset{[] { AudioListener::volume = 1.f; }};
} // namespace

AudioListener* AudioListener::Active() {
    return WorldService<AudioSystem>::Current().ActiveListener();
}

void AudioListener::OnEnable() {
    WorldService<AudioSystem>::Current().Add(*this);
}

} // namespace Engine
