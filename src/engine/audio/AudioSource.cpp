/*
 * Runs the playbacks of one source: a main sound and any number of one-shots. Play calls only
 * create a Playback; the output first hears of it when Advance, called once a frame by
 * AudioSystem, runs Step on it. Step moves the time on, ends or wraps the sound, and then starts
 * or updates its voice with a freshly computed gain. The onOutput flag records whether the output
 * knows the voice, so each Start is matched by one Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorldService.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::AudioSource, Engine::Behaviour, "Engine.AudioSource") {
    type.Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

namespace {
// Shared by all sources, so that voice ids do not collide on the common output.
std::uint64_t nextVoice = 0;
} // namespace

void AudioSource::Awake() {
    WorldService<AudioSystem>::Current().Add(*this);
}

void AudioSource::Start() {
    // Skips a source that a script already started, which Play would otherwise restart.
    if (playOnAwake && clip && !isPlaying()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Harmless after OnDisable: the first Stop leaves no playback behind for the second to end.
    Stop();
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source on \"" + name() + "\".");
    return false;
}

AudioSource::Playback AudioSource::Make(const ClipHandle& what, float delay, float volumeScale) {
    Playback playback;
    playback.clip = what;
    playback.delay = std::max(delay, 0.f);
    playback.volumeScale = volumeScale;
    playback.voice = ++nextVoice;
    return playback;
}

void AudioSource::Play() {
    PlayDelayed(0.f);
}

void AudioSource::PlayDelayed(float delay) {
    // The old sound ends before the checks, so Play without a clip or on a disabled source still
    // silences what was playing.
    if (main) End(*main);
    main.reset();
    if (!clip || !CanPlay()) return;
    main = Make(clip, delay, 1.f);
}

void AudioSource::PlayOneShot(const ClipHandle& shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    oneShots.push_back(Make(shot, 0.f, volumeScale));
}

void AudioSource::Stop() {
    if (main) End(*main);
    main.reset();
    for (Playback& shot : oneShots) End(shot);
    oneShots.clear();
}

void AudioSource::SetTime(float seconds) {
    if (!main || !main->clip) return;
    // A time at or past the end is clamped to the length, so the next step ends the sound, or
    // wraps it to 0 when looping.
    main->time = std::clamp(seconds, 0.f, main->clip->length());
    if (main->onOutput) {
        // The output is told of a jump by starting the voice again where it now stands.
        AudioDevice::Output().Stop(main->voice);
        // Makes the next Step call Start, which carries the new time, instead of Update.
        main->onOutput = false;
    }
}

void AudioSource::PlayClipAtPoint(const ClipHandle& shot, const Vector3& position, float volume) {
    if (!shot) return;
    GameObject* object = GameObject::Create("One shot audio");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = shot;
    source->volume = volume;
    source->spatialBlend = 1.f;
    // Play is called below, so Start must not begin the sound a second time if it has already
    // ended by then.
    source->playOnAwake = false;
    source->destroyWhenDone = true;
    source->Play();
}

float AudioSource::GainAt(const Vector3& listenerPosition, float volumeScale) const {
    // Mute only zeroes the gain; the playback's time runs on, so unmuting resumes further into the
    // clip.
    if (mute) return 0.f;
    float gain = volume * volumeScale * AudioListener::volume;
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->Gain();
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    if (blend > 0.f) {
        const float distance = glm::length(transform().position() - listenerPosition);
        // The floor keeps the division below from becoming 0 / 0 when minDistance and distance are
        // both 0.
        const float nearest = std::max(minDistance, 1e-3f);
        const float attenuation = distance > maxDistance ? 0.f : nearest / std::max(distance, nearest);
        // Mixes unattenuated and attenuated level. With minDistance 1, distance 4 and blend 0.5,
        // attenuation is 0.25 and the factor 0.5 + 0.5 x 0.25 = 0.625. Beyond maxDistance the
        // unattenuated half still sounds; only blend 1 goes fully silent.
        gain *= (1.f - blend) + blend * attenuation;
    }
    return std::max(gain, 0.f);
}

AudioVoice AudioSource::VoiceOf(const Playback& playback, const Vector3& listenerPosition, bool loops) const {
    AudioVoice voice;
    voice.clip = playback.clip;
    voice.time = playback.time;
    voice.gain = GainAt(listenerPosition, playback.volumeScale);
    voice.pitch = pitch;
    voice.loop = loops;
    // Panning is on or off, unlike attenuation, which follows spatialBlend gradually.
    voice.positional = spatialBlend >= 0.5f;
    voice.position = transform().position();
    return voice;
}

void AudioSource::End(Playback& playback) {
    if (playback.onOutput) AudioDevice::Output().Stop(playback.voice);
    playback.onOutput = false;
}

bool AudioSource::Step(Playback& playback, float seconds, const Vector3& listenerPosition, bool loops) {
    // The current frame's time passed before the sound was made, so it is not counted against the
    // delay or the clip.
    if (playback.fresh) {
        playback.fresh = false;
        seconds = 0.f;
    }
    if (playback.delay > 0.f) {
        // With 0.01 s left and a frame of 0.016 s, delay becomes -0.006 and the clip starts 0.006
        // s in. While still waiting, the early return keeps the voice off the output.
        playback.delay -= seconds;
        if (playback.delay > 0.f) return true;
        seconds = -playback.delay; // what is left of the frame after the wait
        playback.delay = 0.f;
    }
    playback.time += seconds * std::max(pitch, 0.f);
    const float length = playback.clip->length();
    if (playback.time >= length) {
        // A clip of zero length ends even when looping, since fmod by 0 would give NaN.
        if (!loops || length <= 0.f) {
            End(playback);
            return false;
        }
        // Keeps the overshoot so the loop stays in time: 2.5 s into a 2 s clip becomes 0.5 s, and
        // a frame spanning several loops also lands correctly.
        playback.time = std::fmod(playback.time, length);
    }
    AudioOutput& output = AudioDevice::Output();
    const AudioVoice voice = VoiceOf(playback, listenerPosition, loops);
    if (playback.onOutput) {
        output.Update(playback.voice, voice);
    } else {
        output.Start(playback.voice, voice);
        playback.onOutput = true;
    }
    return true;
}

void AudioSource::Advance(float seconds, const Vector3& listenerPosition) {
    if (main && !Step(*main, seconds, listenerPosition, loop)) main.reset();
    // One-shots get false for loops, so they end even on a looping source.
    std::erase_if(oneShots, [&](Playback& shot) { return !Step(shot, seconds, listenerPosition, false); });
    if (destroyWhenDone && !main && oneShots.empty()) Object::Destroy(&gameObject());
}

} // namespace Engine
