#include "world/LipSync.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

#include <cmath>
#include <numbers>
#include <vector>

using Velmora::LipSync;

namespace {

constexpr int Rate = 22050;

std::vector<float> Tone(float hertz, float amplitude, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / Rate);
    return samples;
}

std::vector<float> Hiss(float amplitude, float seconds) {
    Engine::Random::Seed(3);
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (float& sample : samples) sample = Engine::Random::Range(-amplitude, amplitude);
    return samples;
}

class LipSyncTest : public Testing::EngineTest {
protected:
    // A generated body with its voice and lip sync, started.
    LipSync& Lips() {
        auto* person = Engine::GameObject::Create("Person");
        face = person->AddComponent<Engine::SkinnedMeshRenderer>();
        face->SetModelName("Male");
        voice = person->AddComponent<Engine::AudioSource>();
        auto* lips = person->AddComponent<LipSync>();
        lips->audioSource = voice;
        Step();
        return *lips;
    }
    float Weight(const char* shape) const {
        const auto& names = face->sharedMesh()->blendShapeNames;
        const auto found = std::find(names.begin(), names.end(), shape);
        return found == names.end() ? -1.f : face->GetBlendShapeWeight(static_cast<int>(found - names.begin()));
    }

    Engine::SkinnedMeshRenderer* face = nullptr;
    Engine::AudioSource* voice = nullptr;
};

// A low voiced sound rounds the lips, a hiss stretches them and brings the teeth together, a
// higher tone spreads them a little, and silence or a whisper below the threshold leaves them.
TEST_F(LipSyncTest, TheSoundOfTheVoiceChoosesTheLipShapes) {
    LipSync& lips = Lips();
    struct Case {
        const char* what;
        std::vector<float> samples;
        float funnel, stretch, close;
    };
    const std::vector<Case> cases{
        {"a low vowel", Tone(150.f, 0.2f, 0.05f), 70.f, 0.f, 0.f},
        {"a hiss", Hiss(0.2f, 0.05f), 0.f, 60.f, 30.f},
        {"a higher vowel", Tone(1500.f, 0.2f, 0.05f), 0.f, 25.f, 0.f},
        {"a quiet vowel", Tone(150.f, 0.02f, 0.05f), 70.f * 0.02f / std::sqrt(2.f) / 0.05f, 0.f, 0.f},
        {"silence", std::vector<float>(1024, 0.f), 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        lips.Analyse(std::span<const float>(c.samples).last(LipSync::WindowSamples));
        EXPECT_NEAR(lips.TargetWeight(LipSync::Funnel), c.funnel, 1.f) << c.what;
        EXPECT_NEAR(lips.TargetWeight(LipSync::StretchLeft), c.stretch, 1.f) << c.what;
        EXPECT_NEAR(lips.TargetWeight(LipSync::StretchRight), c.stretch, 1.f) << c.what;
        EXPECT_NEAR(lips.TargetWeight(LipSync::Close), c.close, 1.f) << c.what;
    }
}

// While the voice plays, the face's lip shapes follow it; when it stops they relax. With external
// analysis the voice is not read: only what is handed over moves the lips.
TEST_F(LipSyncTest, TheLipsFollowThePlayingVoiceUnlessTheAnalysisIsHandedOver) {
    LipSync& lips = Lips();
    ASSERT_GE(Weight("mouthStretch_L"), 0.f) << "the generated face has the lip shapes";
    voice->clip = Engine::AudioClip::Create("hiss", 1, Rate, Hiss(0.2f, 2.f));
    voice->Play();
    Step(20, 1.f / 60.f);
    EXPECT_GT(Weight("mouthStretch_L"), 40.f);
    EXPECT_GT(Weight("mouthClose"), 20.f);
    voice->Stop();
    Step(20, 1.f / 60.f);
    EXPECT_FLOAT_EQ(Weight("mouthStretch_L"), 0.f);

    lips.externalAnalysis = true;
    voice->Play();
    Step(20, 1.f / 60.f);
    EXPECT_FLOAT_EQ(Weight("mouthStretch_L"), 0.f);
    const std::vector<float> vowel = Tone(150.f, 0.2f, 0.05f);
    lips.Analyse(std::span<const float>(vowel).last(LipSync::WindowSamples));
    Step(20, 1.f / 60.f);
    EXPECT_GT(Weight("mouthFunnel"), 60.f);
}

} // namespace
