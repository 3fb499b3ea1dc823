#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// Music and sound effects asked for by name: the music player and the effects manager install their
// output here. Until one is installed nothing plays, as on a machine without sound.
class GameSounds {
public:
    using Player = std::function<void(const std::string& name)>;
    struct Output {
        Player playMusic;
        Player playSfx;
    };

    // The songs the music player knows, in its order.
    static const std::vector<std::string>& SongIds();

    static void PlayMusic(std::string_view songId);
    static void PlaySfx(std::string_view effect);
    // True once an effects output is installed.
    static bool HasSfx();
    static void SetOutput(Output output);
    // Installs one player and keeps the other.
    static void SetMusicOutput(Player player);
    static void SetSfxOutput(Player player);
};

} // namespace Velmora
