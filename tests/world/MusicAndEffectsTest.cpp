/*
 * Checks which clip sounds, where and how loud, by reading audio sources and log lines after music
 * and effects are asked for by name. Music runs through one looping or non-looping source; effects
 * go to a pool of eight sources if there is one, or else to a one-off object at the camera.
 * Notices are redirected into a list for the fixture's lifetime, so a test can count error boxes.
 */
#include "core/GameSounds.h"
#include "core/Globals.h"
#include "core/Notices.h"
#include "core/SoundVolumes.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/DataFolder.h"
#include "support/EngineTest.h"
#include "world/AudioRoundRobin.h"
#include "world/AudioSourceRoundRobin.h"
#include "world/MusicPlayer.h"
#include "world/RoundRobinManager.h"
#include "world/SfxManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Velmora;
using Engine::AudioSource;
using Engine::GameObject;

namespace {

class MusicAndEffectsTest : public Testing::EngineTest {
protected:
    // Puts the earlier boxes back, since the installed one captures this fixture and must not be
    // called after it is gone.
    ~MusicAndEffectsTest() override { Notices::Install(std::move(boxes)); }

    // The source is kept from playing by itself, so that what is heard after the step is the music
    // player's doing.
    MusicPlayer& Player() {
        GameObject* object = GameObject::Create("Managers");
        object->AddComponent<AudioSource>()->playOnAwake = false;
        auto* player = object->AddComponent<MusicPlayer>();
        Step();
        return *player;
    }

    // Declared before `boxes`, so the list exists by the time the installed function can write to
    // it.
    std::vector<std::string> errorBoxes;
    // Install returns the boxes it replaces, which are kept here for the destructor.
    Notices::Boxes boxes = Notices::Install(
        {[this](const std::string& message, const std::string&, bool) { errorBoxes.push_back(message); }, {}, {}, {}});
};

TEST_F(MusicAndEffectsTest, SongsPlayByNameLoopingExactlyWhenTheirNameSaysSo) {
    MusicPlayer& player = Player();
    ASSERT_TRUE(MusicPlayer::audioSource);
    AudioSource& source = *MusicPlayer::audioSource;
    // No song has been asked for yet: the player starts this one by itself in its first frame.
    EXPECT_EQ(source.clip->name(), "Menu1-LOOPS");
    EXPECT_TRUE(source.isPlaying() && source.loop);
    EXPECT_FLOAT_EQ(source.volume, SoundVolumes::music);

    // The rows run in order on one player and depend on each other: "Jazz" is expected to leave
    // "Win1" playing from the row before. "Tense1" finds the clip named "Tense1-LOOPS" and loops;
    // "Win1" has no such ending and doesn't.
    const struct {
        const char* asked;
        const char* playing;
        bool loops;
        bool enabled;
    } cases[] = {
        {"Tense1", "Tense1-LOOPS", true, true},
        {"Win1", "Win1", false, true},
        {"Jazz", "Win1", false, false}, // unknown: the song so far goes on, the player is switched off
        {"Casual2-LOOPS", "Casual2-LOOPS", true, true}, // and a known one switches it on again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        GameSounds::PlayMusic(c.asked); // as the scenario and the score card ask
        EXPECT_EQ(source.clip->name(), c.playing);
        EXPECT_EQ(source.loop, c.loops);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(player.enabled(), c.enabled);
    }
    EXPECT_TRUE(logs.Contains("MusicPlayer::Play::Couldn't find song Jazz in library."));

    Step(60, 1.f / 30.f); // two seconds: a looping song plays on past its end
    EXPECT_TRUE(source.isPlaying());
    GameSounds::PlayMusic("Lose1");
    // Three seconds are enough for this song to end, and without the loop nothing starts it again.
    Step(90, 1.f / 30.f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MusicAndEffectsTest, AListedSongWithoutItsFileShowsTheMissingFilesBox) {
    // Has to come before Player(), whose step already tries to load the first song.
    Engine::DataFolder::SetContentRoot(dataDir); // no sounds there
    Player();
    EXPECT_TRUE(logs.Contains("MusicPlayer::Play::Trying to play a song id that doesn't exist Menu1-LOOPS",
                              Engine::LogLevel::Error));
    ASSERT_EQ(errorBoxes.size(), 1u);
    EXPECT_FALSE(MusicPlayer::audioSource->isPlaying());
}

class SoundEffectsTest : public MusicAndEffectsTest {
protected:
    SfxManager& Effects() { return *GameObject::Create("Managers")->AddComponent<SfxManager>(); }
    void AddCamera() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        // A place away from the origin, so that a sound made at the camera can be told from one
        // left at the default position.
        camera->transform().SetPosition(Engine::Vector3(1.f, 2.f, 3.f));
        camera->AddComponent<Engine::Camera>();
    }
};

TEST_F(SoundEffectsTest, EffectsPlayAtTheCameraOrNotAtAll) {
    SfxManager& effects = Effects();
    EXPECT_EQ(effects.effects.size(), 11u);
    EXPECT_TRUE(effects.GetClip("Take"));

    GameSounds::PlaySfx("ScorePositive"); // no camera: logged, nothing made
    EXPECT_TRUE(logs.Contains("SfxManager::PlaySfx::No clip attached to entry for ScorePositive"));
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

    AddCamera();
    // The entry stays but loses its clip, a different case from a name that isn't listed: that one
    // is passed over without a log line.
    effects.effects["Take"] = nullptr;
    // Emptied so that the single line counted below covers both calls.
    logs.Clear();
    effects.PlaySfx("Equip_Weapon"); // not an effect: silent
    effects.PlaySfx("Take");         // no clip: logged
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("SfxManager::PlaySfx::No clip attached to entry for Take"));
    EXPECT_FALSE(effects.GetClip("Take"));
    EXPECT_TRUE(logs.Contains("SfxManager::GetClip::Trying to get Take which doesn't exist."));
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

    effects.PlaySfx("ScoreNegative"); // no pool: a one-off at the camera
    GameObject* shot = GameObject::Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position(), Engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_FLOAT_EQ(shot->GetComponent<AudioSource>()->volume, SoundVolumes::sfx);
}

TEST_F(SoundEffectsTest, EightEffectsOverlapOnThePoolAndTheNinthReusesTheFirstSource) {
    GameObject* poolObject = GameObject::Create("AudioSourceRoundRobin");
    // If this source were kept, the object would have nine instead of the eight expected.
    poolObject->AddComponent<AudioSource>(); // replaced by the pool's own
    auto* pool = poolObject->AddComponent<AudioSourceRoundRobin>();
    Globals::audioSourceRoundRobin = poolObject;
    ASSERT_EQ(poolObject->GetComponents<AudioSource>().size(), 8u);
    SfxManager& effects = Effects();
    AddCamera();

    for (int i = 0; i < 8; ++i) {
        effects.PlaySfx("ScorePositive");
        // The short step keeps the effects overlapping and gives each source a different start
        // time.
        Step(1, 0.01f);
    }
    for (const auto& source : pool->roundRobin) EXPECT_TRUE(source->isPlaying());
    // Eight steps follow the first effect, yet its time is expected at seven of them, 0.07 s; the
    // tolerance leaves 0.08 out.
    EXPECT_NEAR(pool->roundRobin[0]->time(), 0.07f, 0.005f);
    effects.PlaySfx("Take");
    // The index points to the source for the next effect: nine effects on eight sources wrap round
    // to 1.
    EXPECT_EQ(pool->currentSource, 1);
    EXPECT_EQ(pool->roundRobin[0]->clip->name(), "Take");
    // No step has passed since the call, so zero shows that the reused source started over.
    EXPECT_EQ(pool->roundRobin[0]->time(), 0.f);
    EXPECT_FLOAT_EQ(pool->roundRobin[0]->volume, SoundVolumes::sfx);
    EXPECT_FALSE(pool->roundRobin[0]->loop);
    EXPECT_EQ(pool->roundRobin[0]->spatialBlend, 0.f);
}

TEST_F(MusicAndEffectsTest, FootstepSetsGiveTheirClipsInTurnAndTheManagerFindsTheDefault) {
    GameObject* floor = GameObject::Create("Footsteps");
    auto* set = floor->AddComponent<AudioRoundRobin>();
    for (const char* clip : {"Footstep1", "Footstep2", "Footstep3"}) set->clips.push_back(Engine::AudioClipLibrary::Load(clip));
    std::vector<std::string> given;
    // Asking for the clip also moves on to the next, so five calls on three clips wrap round after
    // the third.
    for (int i = 0; i < 5; ++i) given.push_back(set->GetCurrentClip()->name());
    EXPECT_EQ(given, (std::vector<std::string>{"Footstep1", "Footstep2", "Footstep3", "Footstep1", "Footstep2"}));

    auto* grass = GameObject::Create("Grass")->AddComponent<AudioRoundRobin>();
    grass->surfaceName = "grass";
    // Made after both sets, so that it finds them when it is added. The first set counts as the
    // default with the surface name it was created with.
    auto* manager = GameObject::Create("Managers")->AddComponent<RoundRobinManager>();
    EXPECT_EQ(manager->defaultFootstepRoundRobin.Get(), set);
    EXPECT_EQ(manager->roundRobin.size(), 2u);

    set->surfaceName = "tiles";
    // Renaming alone isn't enough: the manager searches again here, finds no default and drops its
    // earlier reference.
    manager->RerunSetup();
    EXPECT_FALSE(manager->defaultFootstepRoundRobin);
    EXPECT_TRUE(logs.Contains("Could not find a 'default' ground surface round robin."));
}

} // namespace
