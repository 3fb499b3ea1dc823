/*
 * Drives all sound of a world once per frame. Sources and listeners enrol themselves through Add,
 * and dead references are pruned here rather than removed by their owners. Step places the
 * listener first, then advances the sources against that position, and closes with EndFrame.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

void AudioSystem::Add(AudioSource& source) {
    sources.emplace_back(&source);
}

void AudioSystem::Add(AudioListener& listener) {
    // A listener calls this at every enabling, so a repeat must not add it twice; it also keeps
    // its original place in the order.
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) listeners.emplace_back(&listener);
}

AudioListener* AudioSystem::ActiveListener() {
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    for (const auto& listener : listeners)
        if (listener->isActiveAndEnabled()) return listener.Get();
    return nullptr;
}

void AudioSystem::Step() {
    // Stays at the origin for distance attenuation when no listener is active; the output is then
    // not sent a listener position.
    Vector3 heardFrom(0.f);
    AudioOutput& output = AudioDevice::Output();
    if (AudioListener* listener = ActiveListener()) {
        const Transform& at = listener->transform();
        heardFrom = at.position();
        output.SetListener(heardFrom, at.forward(), at.up());
    }
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source; });
    // A source may end its own object when its sound ends; that takes effect after the frame.
    const std::vector<Ref<AudioSource>> current = sources;
    const float seconds = Time::unscaledDeltaTime();
    // Each reference is tested again because the list was copied before any source advanced.
    for (const auto& source : current)
        if (source && source->isActiveAndEnabled()) source->Advance(seconds, heardFrom);
    output.EndFrame();
}

} // namespace Engine
