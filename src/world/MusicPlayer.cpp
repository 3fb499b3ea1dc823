/*
 * Awake makes this player the output for song requests, and Start finds the source, sets its
 * volume, loads the known names and plays the menu song. Play by name resolves the name, loads the
 * clip and hands over to the Play without arguments. Names are checked against song_ids, which
 * Start fills, so Start must have run first.
 */
#include "world/MusicPlayer.h"

#include "core/GameSounds.h"
#include "core/Notices.h"
#include "core/SoundVolumes.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::MusicPlayer, Engine::Behaviour, "Velmora.MusicPlayer") {
    // The cast picks the overload that takes a name.
    type.Method("Play", static_cast<void (MusicPlayer::*)(std::string)>(&MusicPlayer::Play));
}

namespace {
// Dropping the shared source makes the next Start look for one again.
Engine::StaticReset reset{[] { MusicPlayer::audioSource.Reset(); }};

bool Knows(const std::vector<std::string>& songs, const std::string& name) {
    return std::find(songs.begin(), songs.end(), name) != songs.end();
}
} // namespace

void MusicPlayer::Awake() {
    const Engine::Ref<MusicPlayer> self(this);
    // Holds a reference that is tested on each request, so a request that comes after the player
    // is gone does nothing.
    GameSounds::SetMusicOutput([self](const std::string& song) {
        if (self) self->Play(song);
    });
}

void MusicPlayer::Start() {
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource) Engine::Log::Info("MusicPlayer::Start::No audio source found to play music with.");
    if (audioSource && audioSource->volume != SoundVolumes::music) audioSource->volume = SoundVolumes::music;
    song_ids = GameSounds::SongIds();
    Play("Menu1-LOOPS");
}

void MusicPlayer::Play(std::string songID) {
    // "Menu1" becomes "Menu1-LOOPS" when only the longer name is known; an exact match is kept as
    // it is.
    if (!Knows(song_ids, songID) && Knows(song_ids, songID + "-LOOPS")) songID += "-LOOPS";
    if (!Knows(song_ids, songID)) {
        Engine::Log::Info("MusicPlayer::Play::Couldn't find song " + songID + " in library.");
        // Switches the component off but leaves currentSong alone; the next song that loads
        // switches it on again.
        SetEnabled(false);
        return;
    }
    Engine::ClipHandle song = Engine::AudioClipLibrary::Load(songID);
    if (!song) {
        Engine::Log::Error("MusicPlayer::Play::Trying to play a song id that doesn't exist " + songID);
        Notices::DisplayErrorTerm("ErrorMessage/Required files missing");
        return;
    }
    SetEnabled(true);
    currentSong = std::move(song);
    Play();
    // Tests the resolved name, so a song asked for without the suffix loops as well.
    if (audioSource) audioSource->loop = songID.find("-LOOPS") != std::string::npos;
}

void MusicPlayer::Play() {
    if (!audioSource) return;
    audioSource->spatialBlend = 0.f;
    audioSource->clip = currentSong;
    audioSource->Play();
}

} // namespace Velmora
