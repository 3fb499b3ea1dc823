/*
 * Plays the clips of a bear model on a stepped clock and compares the bones with what the clips
 * key at the same moment. Two ways of playing are covered: a queue of clips that fade into one
 * another, and states that are switched on, layered, weighted and masked by hand. Expected
 * rotations come from Keyed, which samples the model's clip directly, and ExpectSameTurn compares
 * them with the posed bone.
 */
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "engine/model/TransformSearch.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace Engine;

namespace {

class AnimationTest : public Testing::EngineTest {
protected:
    AnimationTest() {
        GameObject* body = GameObject::Create("Bear");
        body->AddComponent<SkinnedMeshRenderer>()->SetModelName("Teddy");
        clips = body->AddComponent<Animation>();
    }

    // Seconds stepped in frames of 1/100 s.
    void Play(float seconds) { Step(static_cast<int>(seconds * 100.f + 0.5f), 0.01f); }

    Animation* clips = nullptr;
};

// Each queued clip plays once after those before it, fading in over the end of the one before.
TEST_F(AnimationTest, QueuedClipsPlayOnceEachInTurnAndMoveTheBody) {
    // Nothing is playing yet, so idle starts at once and only the walks wait, which gives the 3 in
    // the first row.
    clips->CrossFadeQueued("idle", 0.3f);
    for (const float fade : {0.3f, 0.1f, 0.1f})
        clips->CrossFadeQueued("walk", fade);
    const Transform* leg = clips->transform().Find("mixamorig:Hips/mixamorig:LeftUpLeg");
    ASSERT_NE(leg, nullptr);
    // Taken before the first frame poses the bone, so it is the pose to differ from.
    const Quaternion rest = leg->localRotation;

    const struct {
        // A time since the start, not a duration. A clip begins its fade before the end of the one
        // ahead, at 3.7 - 0.1 = 3.6 s for the second walk, but it counts as queued until that end:
        // at 2.9 s the first walk is fading in and the queue still holds 3.
        float until;
        const char* playing;
        std::size_t queued;
    } timeline[] = {
        {2.9f, "idle", 3},  // idle lasts 3 s; the first walk fades in from 2.7 s and ends at 3.7 s
        {3.5f, "walk", 2},  // the second fades in from 3.6 s and ends at 4.6 s
        {4.2f, "walk", 1},  // the third from 4.5 s to 5.5 s
        {5.4f, "walk", 0},
        {5.6f, "", 0},
    };
    float at = 0.f;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.until);
        Play(t.until - at);
        at = t.until;
        EXPECT_EQ(clips->playing(), t.playing);
        EXPECT_EQ(clips->queued(), t.queued);
        if (std::string(t.playing) == "walk") {
            EXPECT_NE(leg->localRotation, rest) << "the legs swing";
        }
    }
    EXPECT_FALSE(clips->isPlaying());
}

TEST_F(AnimationTest, AClipTheBodyDoesNotHaveIsLoggedAndNotQueued) {
    clips->CrossFadeQueued("dance", 0.2f);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_TRUE(logs.Contains("Animation::CrossFadeQueued:: Bear has no clip dance"));
}

// The bone's local rotation that `clip` keys at `seconds`.
Quaternion Keyed(const Animation& clips, const char* clip, const char* bone, float seconds) {
    // The clip must be one the model has, since its channels are read straight away.
    const auto model = ModelLibrary::Load("Teddy");
    for (const auto& channel : model->FindClip(clip)->channels)
        if (channel.bone == bone && channel.path == AnimationClip::Path::Rotation)
            return AnimationClip::SampleRotation(channel, seconds);
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value still has
    // to be returned.
    ADD_FAILURE() << clip << " does not turn " << bone;
    return clips.transform().localRotation;
}

void ExpectSameTurn(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. For unit quaternions the dot
    // product is the cosine of half the angle between them, so 1e-4 allows about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-4f);
}

TEST_F(AnimationTest, ALoopingStatePlaysOnPastItsEndAndAOnceStateStopsAndRewinds) {
    AnimationState* walk = clips->State("walk");
    AnimationState* cough = clips->State("cough");
    ASSERT_TRUE(walk && cough);
    EXPECT_EQ(clips->State("dance"), nullptr);
    walk->wrapMode = WrapMode::Loop;
    clips->Play("walk");
    // On a layer of its own, cough runs beside walk instead of taking its place.
    cough->layer = 1;
    clips->Play("cough");
    Play(2.5f);
    EXPECT_TRUE(walk->enabled);
    // The loop does not wrap time, only the pose: 2.5 s into the 1 s walk the leg stands as at 0.5
    // s.
    EXPECT_NEAR(walk->time, 2.5f, 1e-3f);
    EXPECT_FALSE(cough->enabled) << "a clip of 1.2 s played once";
    EXPECT_EQ(cough->time, 0.f);
    EXPECT_TRUE(clips->isPlaying());
    const Transform* leg = clips->transform().Find("mixamorig:Hips/mixamorig:LeftUpLeg");
    ExpectSameTurn(leg->localRotation, Keyed(*clips, "walk", "mixamorig:LeftUpLeg", 0.5f));
}

// Over a limp, the walk past the window on a higher layer turns the spine and what is above it;
// the hips and legs keep limping.
TEST_F(AnimationTest, AMixingTransformLimitsAStateToThatBoneAndTheBonesBelowIt) {
    Transform* spine = clips->transform().Find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1");
    ASSERT_NE(spine, nullptr);
    AnimationState* limp = clips->State("FREE__injured_walk");
    AnimationState* past = clips->State("Walking Past Store");
    ASSERT_TRUE(limp && past);
    for (AnimationState* state : {limp, past})
        state->wrapMode = WrapMode::Loop;
    clips->Play("FREE__injured_walk");
    past->layer = 10;
    clips->Play("Walking Past Store");
    // Without this limit the full-weight state on layer 10 would take the hips and legs as well.
    past->AddMixingTransform(*spine);
    Play(0.4f);
    const Transform& hips = *clips->transform().Find("mixamorig:Hips");
    for (const char* bone : {"mixamorig:Spine1", "mixamorig:Head"}) {
        SCOPED_TRACE(bone);
        ExpectSameTurn(TransformSearch::FindDescendant(hips, bone)->localRotation,
                       Keyed(*clips, "Walking Past Store", bone, 0.4f));
    }
    for (const char* bone : {"mixamorig:Hips", "mixamorig:LeftUpLeg", "mixamorig:RightLeg"}) {
        SCOPED_TRACE(bone);
        ExpectSameTurn(TransformSearch::FindDescendant(clips->transform(), bone)->localRotation,
                       Keyed(*clips, "FREE__injured_walk", bone, 0.4f));
    }
}

// "sit" and "lie" each hold one pose of the left arm; "angry" and "happy" turn the head.
TEST_F(AnimationTest, StatesMixByLayerThenWeightAndAdditiveOnesAddTheirMovement) {
    const Quaternion sit = Keyed(*clips, "sit", "mixamorig:LeftArm", 0.f);
    const Quaternion lie = Keyed(*clips, "lie", "mixamorig:LeftArm", 0.f);
    const Quaternion half = glm::slerp(sit, lie, 0.5f);
    // Weights on one layer are shared out by their sum: 1 and 1 give half each, and 0.3 beside 0
    // gives 0.3 / 0.3, the whole pose. A higher layer takes its weight first and leaves the rest,
    // 1 - 0.5 = 0.5, to the layer below.
    const struct {
        const char* name;
        int sitLayer;
        float sitWeight;
        int lieLayer;
        float lieWeight;
        Quaternion expected;
    } cases[] = {
        {"a higher layer with full weight takes the bone", 0, 1.f, 1, 1.f, lie},
        {"whatever order the layers are in", 1, 1.f, 0, 1.f, sit},
        {"a higher layer with half weight leaves half", 0, 1.f, 1, 0.5f, half},
        {"weights on one layer share it", 2, 1.f, 2, 1.f, half},
        {"a light state alone still poses the bone", 0, 0.f, 0, 0.3f, lie},
    };
    const Transform* arm =
        clips->transform().Find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/"
                                "mixamorig:LeftShoulder/mixamorig:LeftArm");
    ASSERT_NE(arm, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [clip, layer, weight] :
             {std::tuple{"sit", c.sitLayer, c.sitWeight}, std::tuple{"lie", c.lieLayer, c.lieWeight}}) {
            // The states live on from case to case, so each case sets layer and weight anew.
            AnimationState* state = clips->State(clip);
            state->wrapMode = WrapMode::Loop;
            state->layer = layer;
            state->enabled = true;
            state->weight = weight;
        }
        Play(0.1f);
        ExpectSameTurn(arm->localRotation, c.expected);
    }

    for (const char* clip : {"sit", "lie"})
        clips->State(clip)->enabled = false;
    AnimationState* angry = clips->State("angry");
    AnimationState* happy = clips->State("happy");
    clips->Play("angry");
    happy->blendMode = AnimationBlendMode::Additive;
    happy->enabled = true;
    happy->weight = 1.f;
    for (AnimationState* state : {angry, happy})
        state->wrapMode = WrapMode::Loop;
    Play(0.5f);
    const char* head = "mixamorig:Head";
    // An additive state contributes its turn since its own start, so happy's rotation at 0 is
    // taken out of that at 0.5 s, and what remains is multiplied onto the right of angry's
    // rotation.
    const Quaternion added =
        glm::inverse(Keyed(*clips, "happy", head, 0.f)) * Keyed(*clips, "happy", head, 0.5f);
    ExpectSameTurn(TransformSearch::FindDescendant(clips->transform(), head)->localRotation,
                   Keyed(*clips, "angry", head, 0.5f) * added);
}

} // namespace
