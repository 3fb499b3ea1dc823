/*
 * Runs a talker on a generated body frame by frame and reads the mouth's blend shape weight back
 * from the face mesh. The fixture builds the body and makes one step, so the talker has started
 * before a test looks at it. The tests then ask for a line that has no recording, or pick a mouth
 * shape the mesh lacks.
 */
#include "conversation/AutoTalker.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using Velmora::AutoTalker;

namespace {

class AutoTalkerTest : public Testing::EngineTest {
protected:
    // A generated body with an animator, its face mesh and a talker, started.
    AutoTalker& Talker(int mouthShape = 35) {
        auto* person = Engine::GameObject::Create("Person");
        person->AddComponent<Engine::Animator>();
        face = person->AddComponent<Engine::SkinnedMeshRenderer>();
        face->SetModelName("Male");
        auto* talker = person->AddComponent<AutoTalker>();
        // Set before the first step, because the shape is checked against the mesh by the time
        // that step ends: with 500 the talker is already off when this method returns.
        talker->targetedBlendShapeParameter = mouthShape;
        Step();
        return *talker;
    }

    float Mouth() const { return face->GetBlendShapeWeight(35); }

    // Null until Talker has run, so Mouth may be called only after it.
    Engine::SkinnedMeshRenderer* face = nullptr;
};

TEST_F(AutoTalkerTest, ALineWithoutARecordingMovesTheMouthForItsTimeThenClosesIt) {
    AutoTalker& talker = Talker();
    ASSERT_TRUE(talker.enabled());
    ASSERT_GT(face->blendShapeCount(), 35) << "the generated face has its mouth at 35";
    talker.StartTalking(3.f);
    float widest = 0;
    // 170 frames of 1/60 s make about 2.83 s, still inside the 3 s line. The 30 frames after the
    // loop bring it to about 3.33 s, past the end.
    for (int frame = 0; frame < 170; ++frame) {
        Step(1, 1.f / 60.f);
        widest = std::max(widest, Mouth());
        EXPECT_LE(Mouth(), 70.f) << "at most 0.7 of fully open";
    }
    EXPECT_GT(widest, 10.f) << "the mouth opened while the line showed";
    Step(30, 1.f / 60.f);
    EXPECT_FALSE(talker.isTalking);
    EXPECT_FLOAT_EQ(Mouth(), talker.minValue) << "closed after 3 s";

    talker.StartTalking(1.f);
    EXPECT_TRUE(talker.isTalking) << "a new line starts again at once";
}

TEST_F(AutoTalkerTest, AMouthShapeTheMeshLacksTurnsTheTalkerOff) {
    AutoTalker& talker = Talker(500);
    EXPECT_FALSE(talker.enabled());
    EXPECT_TRUE(
        logs.Contains("Person trying to talk using mouth as 500 but this blend shape parameter does not "
                      "exist? Disabling."));
}

} // namespace
