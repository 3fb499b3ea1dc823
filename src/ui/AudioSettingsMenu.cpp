/*
 * Holds the volume factors, loads and stores them as preferences, and passes on those that must be
 * heard at once. The master volume goes to the audio listener and the music volume to the music
 * player's source, while effects and voice are only kept in shared fields. OnInit reads the
 * listener first and the preferences second, so a stored master volume wins over the current one.
 */
#include "ui/AudioSettingsMenu.h"

#include "engine/core/StaticFields.h"
#include "engine/core/StaticResets.h"
#include "online/Preference.h"
#include "world/MusicPlayer.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::AudioSettingsMenu, Velmora::SettingsMenu, "Velmora.AudioSettingsMenu") {
    type.Method("SetMasterVolume", &AudioSettingsMenu::SetMasterVolume)
        .Method("SetMusicVolume", &AudioSettingsMenu::SetMusicVolume)
        .Method("SetSfxVolume", &AudioSettingsMenu::SetSfxVolume)
        .Method("SetVoiceVolume", &AudioSettingsMenu::SetVoiceVolume);
    Engine::StaticFields::Add<AudioSettingsMenu>("sfxVolume", &AudioSettingsMenu::sfxVolume);
    Engine::StaticFields::Add<AudioSettingsMenu>("musicVolume", &AudioSettingsMenu::musicVolume);
    Engine::StaticFields::Add<AudioSettingsMenu>("voiceVolume", &AudioSettingsMenu::voiceVolume);
    Engine::StaticFields::Add<AudioSettingsMenu>("masterVolume", &AudioSettingsMenu::masterVolume);
}

namespace {
// All but masterVolume are references, so these assignments also reset the values in SoundVolumes.
Engine::StaticReset reset{[] {
    AudioSettingsMenu::sfxVolume = 0.7f;
    AudioSettingsMenu::musicVolume = 0.35f;
    AudioSettingsMenu::voiceVolume = 0.9f;
    AudioSettingsMenu::masterVolume = 1.f;
}};
} // namespace

void AudioSettingsMenu::ApplyMusicVolume() {
    // Without a source the new value simply stays in musicVolume.
    if (MusicPlayer::audioSource) MusicPlayer::audioSource->volume = musicVolume;
}

void AudioSettingsMenu::SetMasterVolume(float f) {
    masterVolume = f;
    Engine::AudioListener::volume = f;
}

void AudioSettingsMenu::SetMusicVolume(float s) {
    musicVolume = s;
    ApplyMusicVolume();
}

void AudioSettingsMenu::OnInit() {
    // If no master volume is stored, the field then still agrees with what is heard.
    masterVolume = Engine::AudioListener::volume;
    LoadPreferences();
}

void AudioSettingsMenu::LoadPreferences() {
    // The listener is touched only when a stored value was actually read.
    if (ReadPreference(Preference::PrefAudioVolume, masterVolume)) Engine::AudioListener::volume = masterVolume;
    ReadPreference(Preference::PrefSfxVolume, sfxVolume);
    if (ReadPreference(Preference::PrefMusicVolume, musicVolume)) ApplyMusicVolume();
    ReadPreference(Preference::PrefVoiceVolume, voiceVolume);
}

void AudioSettingsMenu::Save() {
    // The listener's own volume is stored rather than masterVolume, so a change made directly on
    // the listener is kept.
    SavePreference(Preference::PrefAudioVolume, Engine::AudioListener::volume);
    SavePreference(Preference::PrefSfxVolume, sfxVolume);
    SavePreference(Preference::PrefMusicVolume, musicVolume);
    SavePreference(Preference::PrefVoiceVolume, voiceVolume);
    // Brings the music source into line even if musicVolume was changed without its setter.
    ApplyMusicVolume();
}

} // namespace Velmora
