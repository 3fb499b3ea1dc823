/*
 * Checks a walking body that plays a second clip over its limp and sometimes makes a noise when a
 * foot lands. PasserBy builds the body and sets the component's fields before any frame runs, and
 * the first Step then lets the component set up the animation states. The noise depends on the
 * global random generator, so the tests pick a seed whose first value gives the outcome they want.
 */
#include "world/AnimateStart.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "engine/model/TransformSearch.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AnimateStartTest : public Testing::EngineTest {
protected:
    // A shipped body that limps by default, set walking by a component found by its type name.
    AnimateStart* PasserBy(bool isEnabled) {
        GameObject* body = GameObject::Create("Passer-by");
        body->AddComponent<SkinnedMeshRenderer>()->SetModelName("Male");
        clips = body->AddComponent<Animation>();
        clips->clip = AnimateStart::walkClip;
        sound = body->AddComponent<AudioSource>();
        // Otherwise the source could start by itself, and isPlaying would say nothing about the
        // noise.
        sound->playOnAwake = false;
        sound->clip = AudioClipLibrary::Load("male-severe-wet-cough");
        const TypeDescriptor* type = TypeRegistry::Find("AnimateStart");
        EXPECT_NE(type, nullptr);
        auto* start = type ? dynamic_cast<AnimateStart*>(body->AddComponent(*type)) : nullptr;
        // The bone comes with the model, so the search has to follow SetModelName.
        spine = TransformSearch::FindDescendant(body->transform(), "mixamorig:Spine1");
        if (start) {
            start->mixingTransform = spine;
            start->isEnabled = isEnabled;
        }
        return start;
    }

    // A seed whose first value is below the noise chance, or one whose first value is not.
    static std::uint64_t SeedWithFirstValue(bool below) {
        // Tries seeds until one fits. The search draws from the shared generator and leaves it one
        // value further on, so callers have to seed again with the result.
        for (std::uint64_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if ((Random::value() < AnimateStart::noiseChance) == below) return seed;
        }
    }

    Animation* clips = nullptr;
    AudioSource* sound = nullptr;
    Transform* spine = nullptr;
};

TEST_F(AnimateStartTest, BeforeTheFirstFrameBothClipsLoopAndTheWalkPastTakesTheUpperBody) {
    for (const bool isEnabled : {true, false}) {
        SCOPED_TRACE(isEnabled);
        AnimateStart* start = PasserBy(isEnabled);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(spine, nullptr);
        Step(1, 0.01f);
        AnimationState* limp = clips->State("FREE__injured_walk");
        AnimationState* past = clips->State("Walking Past Store");
        ASSERT_TRUE(limp && past);
        EXPECT_EQ(limp->wrapMode, WrapMode::Loop);
        EXPECT_TRUE(limp->enabled);
        EXPECT_EQ(start->mixAnimation, past);
        EXPECT_EQ(past->wrapMode, WrapMode::Loop);
        EXPECT_EQ(past->weight, 1.f);
        EXPECT_EQ(past->layer, 10);
        EXPECT_EQ(past->blendMode, AnimationBlendMode::Blend);
        ASSERT_EQ(past->mixing().size(), 1u);
        EXPECT_EQ(past->mixing().front().Get(), spine);
        // The clip is set up the same way in both passes, and isEnabled decides only whether its
        // state runs.
        EXPECT_EQ(past->enabled, isEnabled);
        Step(300, 0.01f);
        EXPECT_TRUE(limp->enabled) << "still limping after three seconds";
        EXPECT_EQ(past->enabled, isEnabled);
        Object::Destroy(&start->gameObject());
        // Lets the destruction finish before the next pass builds another body.
        Step();
    }
}

TEST_F(AnimateStartTest, TheNoisePlaysOnlyWhenTheRandomValueIsBelowOneInThree) {
    AnimateStart* start = PasserBy(true);
    ASSERT_NE(start, nullptr);
    Step();
    // The silent case comes first, since a cough started by the other one could still be playing
    // and spoil the check.
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below);
        Random::Seed(SeedWithFirstValue(below));
        start->playZombieNoise();
        EXPECT_EQ(sound->isPlaying(), below);
    }
}

// The limp's footfall event reaches the component by message.
TEST_F(AnimateStartTest, TheLimpsFootfallCallsForTheNoise) {
    PasserBy(true);
    // Seeded after the body is built, so that the first value is still unused when the footfall
    // asks for it.
    Random::Seed(SeedWithFirstValue(true));
    Step(70, 0.01f);
    EXPECT_FALSE(sound->isPlaying()) << "before the footfall";
    // The footfall lies between 0.7 s and 0.9 s after the start.
    Step(20, 0.01f);
    EXPECT_TRUE(sound->isPlaying());
}

} // namespace
