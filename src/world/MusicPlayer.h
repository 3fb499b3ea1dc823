#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Velmora {

// Plays one background song at a time by name from the known songs; a name with "-LOOPS" loops.
// Callers may leave that suffix out.
class MusicPlayer : public Engine::Behaviour {
public:
    Engine::ClipHandle currentSong;
    std::vector<std::string> song_ids;
    // The source every music player plays on: the first one found.
    inline static Engine::Ref<Engine::AudioSource> audioSource;

    // Installs itself as the program's music output.
    void Awake() override;
    void Start() override;

    void Play(std::string songID);
    // Restarts currentSong from its beginning, heard as is (not positional).
    void Play();
};

} // namespace Velmora
