#pragma once

#include "core/SoundVolumes.h"
#include "engine/audio/AudioListener.h"
#include "ui/SettingsMenu.h"

namespace Velmora {

// The volume factors every player of sound reads when it starts a sound. No limits are applied.
class AudioSettingsMenu : public SettingsMenu {
public:
    inline static float& sfxVolume = SoundVolumes::sfx;
    inline static float& musicVolume = SoundVolumes::music;
    inline static float& voiceVolume = SoundVolumes::voice;
    // The whole program's volume, applied to the listener.
    inline static float masterVolume = 1.f;

    // Takes the listener's volume before the stored settings are read.
    void OnInit() override;
    void LoadPreferences() override;
    void Save() override;

    void SetMasterVolume(float f);
    void SetMusicVolume(float s);
    void SetSfxVolume(float s) { sfxVolume = s; }
    void SetVoiceVolume(float s) { voiceVolume = s; }

private:
    static void ApplyMusicVolume();
};

} // namespace Velmora
