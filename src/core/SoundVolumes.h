#pragma once

namespace Velmora {

// The volume factors of the audio settings, kept here so that the sound players of the model read
// them without reaching into the menus; the audio settings menu edits these same values.
struct SoundVolumes {
    inline static float sfx = 0.7f;
    inline static float music = 0.35f;
    inline static float voice = 0.9f;
};

} // namespace Velmora
