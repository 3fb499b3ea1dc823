/*
 * Steps a character frame by frame and reads the blend shape weights of its face to check the
 * course of a blink, the spacing of blinks, the conditions under which the blinker switches itself
 * off, and what death does to a blink under way. Blinker builds the character and leaves it in
 * `person` and `face`, which the tests then read. Time is moved on with Step, so the durations
 * below are counts of frames.
 */
#include "world/AutoBlinker.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "world/AttackableEntity.h"

#include <vector>

using Engine::GameObject;
using Engine::SkinnedMeshRenderer;
using Velmora::AutoBlinker;

namespace {

constexpr float Frame = 0.01f;

class AutoBlinkerTest : public Testing::EngineTest {
protected:
    // A body with its face, and a blinker added after the model as characters get theirs.
    AutoBlinker& Blinker(bool withAnimator = true, bool withBody = true) {
        person = GameObject::Create("Jess");
        // Without a body `face` keeps its former value, so a test that builds several characters
        // has to clear it in between.
        if (withBody) {
            face = person->AddComponent<SkinnedMeshRenderer>();
            face->SetModelName("Female");
        }
        if (withAnimator) person->AddComponent<Engine::Animator>();
        return *person->AddComponent<AutoBlinker>();
    }
    static float Now() { return static_cast<float>(Engine::Time::time()); }

    GameObject* person = nullptr;
    SkinnedMeshRenderer* face = nullptr;
};

// Both eyelids shut over a tenth of a second and open over the next; each blink begins 2.6 to 5.1 s
// after the one before (the wait runs from the opening), at random.
TEST_F(AutoBlinkerTest, BothEyelidsShutAndOpenInATenthEachAndBlinksComeAtRandomIntervals) {
    Blinker();
    // The weight moves by 100 in 0.1 s, so by 2 in one such frame; the tolerance of 5 below is two
    // and a half frames.
    constexpr float fine = 0.002f;
    // The first blink starts without a wait, so the time after one frame serves as its beginning.
    Step(1, fine);
    const float begun = Now();
    struct Sample {
        float after;
        float weight;
    };
    for (const Sample s : {Sample{0.05f, 50.f}, Sample{0.1f, 100.f}, Sample{0.15f, 50.f}, Sample{0.2f, 0.f}}) {
        // Steps are worked out from the present time, so rounding does not add up from sample to
        // sample. The cast truncates; adding 0.5 makes 24.99 frames 25 and not 24.
        Step(static_cast<int>((begun + s.after - Now()) / fine + 0.5f), fine);
        EXPECT_NEAR(face->GetBlendShapeWeight(0), s.weight, 5.f) << s.after;
        EXPECT_EQ(face->GetBlendShapeWeight(1), face->GetBlendShapeWeight(0)) << s.after;
    }
    EXPECT_EQ(face->GetBlendShapeWeight(2), 0.f); // the other shapes stay as they are

    std::vector<float> starts{begun};
    // Tells whether the eyelids were off zero in the previous frame. It starts as true so that a
    // remainder of the first blink is not counted as a second one.
    bool shut = true;
    while (starts.size() < 12) {
        Step(1, Frame);
        const bool moving = face->GetBlendShapeWeight(0) > 0.f;
        // The movement shows one frame after it began, so the start is dated a frame back.
        if (moving && !shut) starts.push_back(Now() - Frame);
        shut = moving;
    }
    float shortest = 99.f, longest = 0.f;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        shortest = std::min(shortest, starts[i] - starts[i - 1]);
        longest = std::max(longest, starts[i] - starts[i - 1]);
    }
    // Both ends of an interval are only known to the frame, hence two frames of slack.
    EXPECT_GE(shortest, 2.6f - 2 * Frame);
    EXPECT_LE(longest, 5.1f + 2 * Frame);
    // Twelve starts give eleven intervals; with a fixed wait they would differ by little more than
    // a frame.
    EXPECT_GT(longest - shortest, 0.1f);
}

TEST_F(AutoBlinkerTest, WithoutAnimatorFaceOrEyelidShapeItTurnsItselfOff) {
    struct Case {
        const char* name;
        bool animator;
        bool body;
        // In {0, 36} the first index is good: one bad index is enough to turn the blinker off.
        std::vector<std::int32_t> shapes;
        const char* logged;
    };
    const Case cases[] = {
        {"no animator", false, true, {0, 1}, "Couldn't find an Animator on Jess turning off AutoBlinker"},
        {"no body", true, false, {0, 1}, "No SkinnedMeshRenderer found on Jess; turning off AutoBlinker"},
        {"shape past the face's", true, true, {0, 36}, "Jess:: trying to blink, but no eye blendshape found? Disabling."},
        {"negative shape", true, true, {-1}, "Jess:: trying to blink, but no eye blendshape found? Disabling."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoBlinker& blinker = Blinker(c.animator, c.body);
        blinker.targetedBlendShapeParameters = c.shapes;
        Step(3, Frame);
        EXPECT_FALSE(blinker.enabled());
        EXPECT_TRUE(logs.Contains(c.logged));
        if (face) {
            EXPECT_EQ(face->GetBlendShapeWeight(1), 0.f);
        }
        Engine::Object::Destroy(person);
        // The face goes with its character, and the next case may have none to replace the
        // pointer. The Step lets the destruction take effect before another Jess is made.
        face = nullptr;
        Step();
    }
}

// A character killed with its eyes half shut keeps them so.
TEST_F(AutoBlinkerTest, ADeadCharacterStopsBlinkingWithItsEyelidsWhereTheyWere) {
    AutoBlinker& blinker = Blinker();
    auto* body = person->AddComponent<Velmora::AttackableEntity>();
    // 0.06 s into the closing, so the weight is a little past half.
    Step(6, Frame);
    body->dead = true;
    Step(6, Frame); // the next movement begins, and is not shown
    const float left = face->GetBlendShapeWeight(0);
    EXPECT_GT(left, 40.f);
    // Six seconds, longer than the longest interval of 5.1 s, so a living character would have
    // blinked again.
    Step(600, Frame);
    EXPECT_FALSE(blinker.isUpdating);
    EXPECT_EQ(face->GetBlendShapeWeight(0), left);
}

} // namespace
