/*
 * Subscribes to the state events of the animator on the same object and plays one clip when the
 * watched state is entered and another when it is left. Without an animator nothing is subscribed
 * and no sound plays.
 */
#include "world/PlaySound.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlaySound, Engine::Behaviour, "Velmora.PlaySound") {
    type.Field("state", &PlaySound::state)
        .Field("soundEnter", &PlaySound::soundEnter)
        .Field("soundExit", &PlaySound::soundExit)
        .Field("volume", &PlaySound::volume);
}

void PlaySound::OnEnable() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    animator->stateEntered.Subscribe(*this, [this](const std::string& entered, int) {
        if (entered == state) PlayAtObject(soundEnter);
    });
    animator->stateExited.Subscribe(*this, [this](const std::string& left, int) {
        if (left == state) PlayAtObject(soundExit);
    });
}

void PlaySound::PlayAtObject(const Engine::ClipHandle& clip) const {
    // An empty handle plays nothing, so either the enter or the exit sound can be left unset.
    if (clip) Engine::AudioSource::PlayClipAtPoint(clip, transform().position(), volume);
}

} // namespace Velmora
