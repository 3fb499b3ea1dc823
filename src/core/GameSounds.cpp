/*
 * Routes sound requests by name to two replaceable players held in one static. PlayMusic and
 * PlaySfx share a single guard, and the setters swap either both players or just one.
 */
#include "core/GameSounds.h"

#include "engine/core/StaticResets.h"

namespace Velmora {

namespace {
GameSounds::Output& Current() {
    static GameSounds::Output output;
    return output;
}

// Registers a reset that empties both players, after which requests are ignored until an output is
// installed again.
Engine::StaticReset reset{[] { Current() = {}; }};

void Play(const GameSounds::Player& player, std::string_view name) {
    // An empty name never reaches a player. The view is copied into a string because that is what
    // a Player takes.
    if (player && !name.empty()) player(std::string(name));
}
} // namespace

const std::vector<std::string>& GameSounds::SongIds() {
    static const std::vector<std::string> songs{
        "Menu1-LOOPS",  "Casual1-LOOPS", "Casual2-LOOPS", "Casual3-LOOPS", "Casual4-LOOPS", "Casual5-LOOPS",
        "Tense1-LOOPS", "Tense2-LOOPS",  "Combat1-LOOPS", "Win1",          "Lose1"};
    return songs;
}

void GameSounds::PlayMusic(std::string_view songId) {
    Play(Current().playMusic, songId);
}

void GameSounds::PlaySfx(std::string_view effect) {
    Play(Current().playSfx, effect);
}

bool GameSounds::HasSfx() {
    return static_cast<bool>(Current().playSfx);
}

// Replaces both players, so a member left empty in `output` silences that kind of sound.
void GameSounds::SetOutput(Output output) {
    Current() = std::move(output);
}

void GameSounds::SetMusicOutput(Player player) {
    Current().playMusic = std::move(player);
}

void GameSounds::SetSfxOutput(Player player) {
    Current().playSfx = std::move(player);
}

} // namespace Velmora
