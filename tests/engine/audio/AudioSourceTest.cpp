/*
 * Plays short clips through audio sources and checks playback state, position, gain and the voices
 * an output receives. Time moves only when a test steps the engine in 10 ms frames, so the results
 * do not depend on the real clock, and time tolerances near 0.011 s allow for one such frame. Most
 * tests watch the source itself; the last one installs a recording output that shows the voices in
 * a map.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/RecordingAudioOutput.h"

#include <gmock/gmock.h>

#include <map>

using namespace Engine;

namespace {

class AudioSourceTest : public Testing::EngineTest {
protected:
    // Each call makes a new object with the same name, so one test can hold several sources. The
    // reference is to a component of that object and is valid only while the object exists.
    AudioSource& Source(const char* clipName) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioClipLibrary::Load(clipName);
        return *source;
    }
    // Steps in 10 ms frames until `seconds` have passed.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 100.f + 0.5f), 0.01f); }
};

TEST_F(AudioSourceTest, ShippedMp3AndWavPlayForTheirLengthThroughTheNullOutput) {
    const struct {
        const char* name;
        float seconds;
        int channels;
    } clips[] = {{"Take", 0.12f, 1}, {"Win1", 1.2f, 1}};
    for (const auto& expected : clips) {
        SCOPED_TRACE(expected.name);
        AudioSource& source = Source(expected.name);
        ASSERT_TRUE(source.clip);
        // MP3 frames pad the end; the decoder trims what the encoder recorded as padding.
        EXPECT_NEAR(source.clip->length(), expected.seconds, 0.03f);
        EXPECT_EQ(source.clip->channels(), expected.channels);
        EXPECT_EQ(source.clip->frequency(), 16000);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        // Stops 50 ms short of the end and then passes 100 ms, so the two checks fall on either
        // side of the end with room for frame rounding.
        Pass(source.clip->length() - 0.05f);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), source.clip->length() - 0.05f, 0.02f);
        Pass(0.1f);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, LoopingDelayedAndStoppedPlay) {
    AudioSource& looping = Source("Take");
    looping.loop = true;
    looping.Play();
    Pass(0.3f);
    EXPECT_TRUE(looping.isPlaying());
    // 0.3 s of a 0.12 s clip is two whole plays, 0.24 s, and 0.06 s of the third.
    EXPECT_NEAR(looping.time(), 0.3f - 0.24f, 0.011f);

    AudioSource& delayed = Source("Take");
    delayed.PlayDelayed(0.5f);
    Pass(0.4f);
    EXPECT_TRUE(delayed.isPlaying()); // waiting counts as playing
    EXPECT_EQ(delayed.time(), 0.f);
    Pass(0.2f);
    // At 0.6 s in total the 0.5 s delay is over and 0.1 s has been heard. The next 0.05 s goes
    // past the end at 0.62 s.
    EXPECT_NEAR(delayed.time(), 0.1f, 0.011f);
    Pass(0.05f);
    EXPECT_FALSE(delayed.isPlaying());

    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
    looping.Play();
    // Disabling has to end a play that is under way, not just block later ones.
    looping.SetEnabled(false);
    EXPECT_FALSE(looping.isPlaying());
    looping.Play(); // a disabled source does not start
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_TRUE(logs.Contains("Can not play a disabled audio source on \"Speaker\".", LogLevel::Warning));
}

TEST_F(AudioSourceTest, OneShotsLayerAndAClipAtAPointTidiesItsObjectAway) {
    AudioSource& source = Source("Win1");
    source.PlayOneShot(AudioClipLibrary::Load("Take"));
    // isPlaying speaks for the source's own clip, which was not started, so a one-shot does not
    // change it.
    EXPECT_FALSE(source.isPlaying());

    AudioSource::PlayClipAtPoint(AudioClipLibrary::Load("Take"), Vector3(3.f, 0.f, 0.f), 0.5f);
    GameObject* shot = GameObject::Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position(), Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(shot->GetComponent<AudioSource>()->spatialBlend, 1.f);
    // The clip lasts 0.12 s: after 0.1 s its object must still be there, and after 0.15 s it must
    // be gone.
    Pass(0.1f);
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    Pass(0.05f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, GainFollowsMixerDecibelsListenerVolumeAndDistance) {
    AudioSource& source = Source("Take");
    // This factor is part of each expected gain below, so full level reads 0.5 and not 1.
    source.volume = 0.5f;
    source.outputAudioMixerGroup = AudioMixerLibrary::Group("Main/Voice");
    ASSERT_TRUE(source.outputAudioMixerGroup);
    auto mixer = AudioMixerLibrary::Mixer("Main");
    EXPECT_FALSE(mixer->SetFloat("NotExposed", -10.f));

    // Decibels become a factor of 10^(dB / 20), and those of group and master multiply: -20 and
    // -20 give 0.1 * 0.1 = 0.01, times the volume 0.5 = 0.005. At distance 4 the falloff is 1 / 4,
    // and a blend of 0.5 lies midway between 1 and 0.25: 0.625 * 0.5 = 0.3125.
    const struct {
        float voiceDb;
        float masterDb;
        float listenerVolume;
        float blend;
        float distance;
        float gain;
    } cases[] = {
        {0.f, 0.f, 1.f, 0.f, 50.f, 0.5f},        // non-positional: distance does not matter
        {-40.f, 0.f, 1.f, 0.f, 0.f, 0.005f},     // -40 dB is a hundredth
        {-20.f, -20.f, 1.f, 0.f, 0.f, 0.005f},   // the master group scales its children
        {0.f, 0.f, 0.5f, 0.f, 0.f, 0.25f},       // the listener's volume scales everything
        {0.f, 0.f, 1.f, 1.f, 4.f, 0.125f},       // positional: minDistance / distance
        {0.f, 0.f, 1.f, 0.5f, 4.f, 0.3125f},     // half way between the two
        {0.f, 0.f, 1.f, 1.f, 0.5f, 0.5f},        // inside minDistance: full level
        {0.f, 0.f, 1.f, 1.f, 600.f, 0.f},        // past maxDistance: silent
        {-80.f, 0.f, 1.f, 0.f, 0.f, 0.f},        // the mixer's floor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voiceDb << " dB, blend " << c.blend << ", at " << c.distance);
        // Both mixer values are set for each case, as they would otherwise carry over from the one
        // before.
        ASSERT_TRUE(mixer->SetFloat("VoiceVolume", c.voiceDb));
        ASSERT_TRUE(mixer->SetFloat("MasterVolume", c.masterDb));
        // This volume is static and outlives the source. The last case leaves it at 1.
        AudioListener::volume = c.listenerVolume;
        source.spatialBlend = c.blend;
        // The tolerance is tight enough to tell silence from very quiet: -80 dB taken literally
        // would give 0.00005, which fails against 0.
        EXPECT_NEAR(source.GainAt(Vector3(c.distance, 0.f, 0.f), 1.f), c.gain, 1e-5f);
    }
}

using Testing::RecordingOutput;

TEST_F(AudioSourceTest, TheOutputHearsEachVoiceFromStartToEndAtItsGain) {
    std::map<std::uint64_t, AudioVoice> voices;
    // The output is swapped before anything plays, so that it sees both voices start.
    AudioDevice::Use(std::make_unique<RecordingOutput>(voices));
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    AudioSource& source = Source("Take");
    source.spatialBlend = 1.f;
    source.transform().SetPosition(Vector3(0.f, 0.f, 2.f));
    source.Play();
    source.PlayOneShot(AudioClipLibrary::Load("Win1"), 0.5f);
    Pass(0.05f);
    ASSERT_EQ(voices.size(), 2u);
    // The map is ordered by id, and its first entry is expected to be the voice from Play. At
    // distance 2 its gain is 1 / 2, while the one-shot's extra 0.5 would bring it to 0.25.
    EXPECT_NEAR(voices.begin()->second.gain, 0.5f, 1e-5f);
    EXPECT_TRUE(voices.begin()->second.positional);
    EXPECT_NEAR(voices.begin()->second.time, 0.04f, 0.011f);
    Pass(0.1f);
    EXPECT_EQ(voices.size(), 1u); // the short clip ended, the one-shot goes on
    // Stop also ends the source's one-shots, and the output must hear of it at once, since no
    // frame passes before the check.
    source.Stop();
    EXPECT_TRUE(voices.empty());
}

} // namespace
