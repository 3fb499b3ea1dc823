#pragma once

#include "ui/SettingsMenu.h"

namespace Velmora {

// The volume factors every player of sound reads when it starts a sound. No limits are applied.
class AudioSettingsMenu : public SettingsMenu {
public:
    inline static float sfxVolume = 0.7f;
    inline static float musicVolume = 0.35f;
    inline static float voiceVolume = 0.9f;
    // The whole program's volume; with no audio output of its own yet, this is the listener's.
    inline static float masterVolume = 1.f;

    void OnInit() override;
    void LoadPreferences() override;
    void Save() override;

    void SetMasterVolume(float f) { masterVolume = f; }
    void SetMusicVolume(float s) { musicVolume = s; }
    void SetSfxVolume(float s) { sfxVolume = s; }
    void SetVoiceVolume(float s) { voiceVolume = s; }
};

} // namespace Velmora
