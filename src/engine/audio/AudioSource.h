#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// Plays clips from its object. Its play time is kept from the world's unscaled clock whatever the
// output, so isPlaying and time are true behaviour also when nothing can be heard. Disabling the
// source or deactivating its object stops it.
class AudioSource final : public Behaviour {
public:
    ClipHandle clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1.f;
    float pitch = 1.f; // rate of play; 0 or less holds the sound where it is
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // 0: heard as is, wherever it is; 1: fully positional, attenuated and panned from its object.
    float spatialBlend = 0.f;
    float minDistance = 1.f; // full level up to here, then falling off as minDistance / distance
    float maxDistance = 500.f; // silent beyond

    // Plays `clip` from the start, stopping what it played; with no clip nothing starts.
    void Play();
    // As Play, `delay` seconds from now; isPlaying is true while it waits.
    void PlayDelayed(float delay);
    // Plays `shot` once over whatever else plays, at volume x volumeScale. Stop ends it too; it
    // does not count for isPlaying.
    void PlayOneShot(const ClipHandle& shot, float volumeScale = 1.f);
    void Stop();
    bool isPlaying() const { return main.has_value(); }
    // Seconds into the clip being played (0 while waiting or stopped).
    float time() const { return main ? main->time : 0.f; }
    void SetTime(float seconds);

    // Plays `shot` once from a new object at `position`, fully positional; the object goes when
    // the sound ends.
    static void PlayClipAtPoint(const ClipHandle& shot, const Vector3& position, float volume = 1.f);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The frame's step, called by the audio system: advances every playback by `seconds` and
    // tells the output where each stands. `listenerPosition` is where it is heard from.
    void Advance(float seconds, const Vector3& listenerPosition);
    // The gain heard at `listenerPosition` for a playback at `volumeScale`.
    float GainAt(const Vector3& listenerPosition, float volumeScale) const;

private:
    struct Playback {
        ClipHandle clip;
        float time = 0.f;
        float delay = 0.f;
        float volumeScale = 1.f;
        std::uint64_t voice = 0;
        bool onOutput = false;
        bool fresh = true; // made this frame: its time starts with the next frame
    };
    static Playback Make(const ClipHandle& what, float delay, float volumeScale);
    // False once the playback has ended. `loops` is read each frame, so a loop can be switched on
    // or off while it plays.
    bool Step(Playback& playback, float seconds, const Vector3& listenerPosition, bool loops);
    AudioVoice VoiceOf(const Playback& playback, const Vector3& listenerPosition, bool loops) const;
    void End(Playback& playback);
    bool CanPlay() const;

    std::optional<Playback> main;
    std::vector<Playback> oneShots;
    bool destroyWhenDone = false;
};

} // namespace Engine
