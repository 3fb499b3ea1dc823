#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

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
    clips->CrossFadeQueued("idle", 0.3f);
    for (const float fade : {0.3f, 0.1f, 0.1f})
        clips->CrossFadeQueued("walk", fade);
    const Transform* leg = clips->transform().Find("mixamorig:Hips/mixamorig:LeftUpLeg");
    ASSERT_NE(leg, nullptr);
    const Quaternion rest = leg->localRotation;

    const struct {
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

} // namespace
