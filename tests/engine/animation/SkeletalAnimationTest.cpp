/*
 * Poses a skinned body with an Animator and compares its bones with rotations sampled straight
 * from the same model's clips, so the expected values come from the asset and not from numbers
 * copied into the tests. The first test needs no body and checks key sampling alone. The others
 * share a fixture that builds the object, parses a small controller and steps once so that the
 * bones exist. They then set parameters or goals, move time with Advance and read the bone
 * transforms. Clip poses are compared as angles, hand and foot goals as world positions.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/GameObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(AnimationClipTest, SamplesHoldAtTheEndsAndInterpolateBetweenKeys) {
    // The keys start at 0.5 s, not at 0, so that a time before the first key can be tested as well
    // as one after the last.
    AnimationClip::Channel move{"Hips", AnimationClip::Path::Translation, {0.5f, 1.5f},
                                {glm::vec4(0.f, 1.f, 0.f, 0.f), glm::vec4(2.f, 1.f, -4.f, 0.f)}};
    struct Case {
        float time;
        Vector3 expected;
    };
    // 0.75 s lies a quarter of the way from 0.5 to 1.5, so x is 2 * 0.25 = 0.5 and z is -4 * 0.25
    // = -1. Times 0 and 9 lie outside the keys and must give the nearest key's value, not an
    // extrapolated one.
    for (const Case& c : {Case{0.f, {0.f, 1.f, 0.f}}, Case{0.5f, {0.f, 1.f, 0.f}}, Case{0.75f, {0.5f, 1.f, -1.f}},
                          Case{1.5f, {2.f, 1.f, -4.f}}, Case{9.f, {2.f, 1.f, -4.f}}}) {
        EXPECT_LT(glm::distance(AnimationClip::SampleVector(move, c.time), c.expected), 1e-6f) << c.time;
    }
    // Rotations take the shorter way: a quarter turn's midpoint is an eighth, whichever sign the
    // second key's quaternion has.
    const Quaternion quarter = glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0));
    // A quaternion and its negation are the same rotation. Blending towards the negated key
    // without flipping it would go 270 degrees round the other way, and the midpoint would read
    // 135 degrees instead of 45.
    for (const float sign : {1.f, -1.f}) {
        AnimationClip::Channel turn{"Hips", AnimationClip::Path::Rotation, {0.f, 1.f},
                                    {glm::vec4(0, 0, 0, 1), sign * glm::vec4(quarter.x, quarter.y, quarter.z, quarter.w)}};
        const Quaternion half = AnimationClip::SampleRotation(turn, 0.5f);
        EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.f, 1e-3f) << sign;
    }
}

// Idle and a walk that starts on "walking" and blends in over half a second.
constexpr const char* bodyController = R"(<animatorController>
  <parameters><bool name="walking"/></parameters>
  <layer name="Base Layer" default="Idle">
    <state name="Idle" length="3" loop="true" clip="idle">
      <transition to="Walk" duration="0.5"><condition mode="If" parameter="walking"/></transition>
    </state>
    <state name="Walk" length="1" loop="true" clip="walk">
      <transition to="Idle" duration="0"><condition mode="IfNot" parameter="walking"/></transition>
    </state>
  </layer>
</animatorController>)";

// Holds one body whose Animator runs the two-state controller above. A test may swap that
// controller for another, as the bones stay bound to the renderer.
class SkeletalAnimationTest : public Testing::EngineTest {
protected:
    SkeletalAnimationTest() {
        person = GameObject::Create("Patient");
        person->AddComponent<SkinnedMeshRenderer>()->SetModelName("Male");
        animator = person->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(bodyController, "Body"));
        // Loaded under the name the renderer was given, so the clips and nodes that tests read
        // belong to the skeleton being posed.
        model = ModelLibrary::Load("Male");
        Step(); // the body binds its bones before its first frame
    }

    // Searches the renderer's bones by exact name, skipping empty entries, and gives null when
    // none matches. Most callers dereference the result at once, so the name must be a bone this
    // model has.
    Transform* Found(const char* name) const {
        for (const auto& bone : person->GetComponent<SkinnedMeshRenderer>()->bones())
            if (bone && bone->gameObject().name == name) return bone.Get();
        return nullptr;
    }
    // Gives the local rotation that a clip alone would put on a bone, the reference for what the
    // Animator wrote. A bone without a rotation channel gives the identity. The clip must exist,
    // since the result of FindClip is dereferenced directly.
    Quaternion ClipRotation(const char* clip, const char* bone, float time) const {
        for (const auto& channel : model->FindClip(clip)->channels)
            if (channel.bone == bone && channel.path == AnimationClip::Path::Rotation)
                return AnimationClip::SampleRotation(channel, time);
        return IdentityRotation();
    }
    // Measures the angle of the rotation that leads from a to b, so equal rotations give 0 and one
    // tolerance in degrees serves whatever the axis is.
    static float Degrees(const Quaternion& a, const Quaternion& b) {
        return glm::degrees(glm::angle(glm::inverse(a) * b));
    }

    GameObject* person = nullptr;
    Animator* animator = nullptr;
    // Shared ownership keeps the clips and nodes alive while the tests sample them.
    std::shared_ptr<const ModelAsset> model;
};

TEST_F(SkeletalAnimationTest, TheBodysOwnSkeletonIsMadeAndPosedFromTheStatesClip) {
    ASSERT_TRUE(Found("mixamorig:Head"));
    // Looking the head up by its full path proves the parenting of the chain, which the search by
    // name above does not.
    EXPECT_TRUE(person->transform().Find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/"
                                         "mixamorig:Neck/mixamorig:Head"));
    animator->Advance(1.25f);
    // normalizedTime counts plays of the state, so multiplying by Idle's length of 3 gives
    // seconds. Reading it back also covers whatever time the fixture's first step added to the
    // 1.25 s.
    const float idleTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 3.f;
    EXPECT_LT(Degrees(Found("mixamorig:LeftArm")->localRotation, ClipRotation("idle", "mixamorig:LeftArm", idleTime)),
              0.01f);
    EXPECT_LT(Degrees(Found("mixamorig:Spine1")->localRotation, ClipRotation("idle", "mixamorig:Spine1", idleTime)),
              0.01f);
}

TEST_F(SkeletalAnimationTest, ATransitionBlendsTheTwoClipsByItsProgress) {
    animator->Advance(0.5f);
    animator->SetBool("walking", true);
    // Letting the transition begin in a step of no length leaves the whole of the next 0.2 s to
    // count towards its 0.5 s: 0.2 / 0.5 = 0.4.
    animator->Advance(0.f);   // the transition starts
    animator->Advance(0.2f);  // 40 % of the way
    ASSERT_TRUE(animator->IsInTransition(0));
    // Until the transition ends, the current state is still Idle and the next one is Walk. Both
    // clocks are needed, because each clip is sampled at its own time.
    const float idleTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 3.f;
    const float walkTime = animator->GetNextAnimatorStateInfo(0).normalizedTime * 1.f;
    const char* thigh = "mixamorig:LeftUpLeg";
    const Quaternion expected =
        glm::slerp(ClipRotation("idle", thigh, idleTime), ClipRotation("walk", thigh, walkTime), 0.4f);
    EXPECT_LT(Degrees(Found(thigh)->localRotation, expected), 0.05f);
    // Rules out a body that has already snapped to the walk: at 40 % the thigh must still be
    // clearly away from the walk's own pose.
    EXPECT_GT(Degrees(Found(thigh)->localRotation, ClipRotation("walk", thigh, walkTime)), 1.f);
}

TEST_F(SkeletalAnimationTest, WalkingReportsTheClipsTravelAlongTheBodysFacingAsRootMotion) {
    const float stride = 1.3f * 1.8f / 1.75f; // the walk's metres per second, scaled to this body
    // What moves bodies (a walker) follows the root motion.
    float reportedSeconds = 0.f;
    // The handler captures locals by reference, so Advance may raise the event only while this
    // test's scope is alive.
    animator->rootMotion.Subscribe([&](const Vector3& delta, float seconds) {
        person->transform().Translate(delta);
        reportedSeconds += seconds;
    });
    animator->SetBool("walking", true);
    // Starts the walk at its beginning with no blend from Idle. The parameter has to be true by
    // now, or Walk's own IfNot transition of zero duration would lead straight back to Idle.
    animator->Play("Walk", 0, 0.f);
    // A quarter turn about Y points the body's forward from +Z to +X, so travel along its facing
    // shows up in x while z stays at 0.
    person->transform().localRotation = glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0));
    const Vector3 start = person->transform().position();
    const float hipsHeight = Found("mixamorig:Hips")->localPosition.y;
    // 30 steps of 0.05 s make 1.5 s of a clip 1 s long. Travel has to add up across the wrap
    // instead of jumping back, giving about 1.5 * 1.337 = 2.01 in x.
    for (int i = 0; i < 30; ++i) animator->Advance(0.05f); // 1.5 plays, across a loop's end
    const Vector3 moved = person->transform().position() - start;
    EXPECT_NEAR(moved.x, 1.5f * stride, 0.01f);
    EXPECT_NEAR(moved.z, 0.f, 0.01f);
    EXPECT_NEAR(moved.y, 0.f, 1e-5f);
    EXPECT_NEAR(reportedSeconds, 1.5f, 1e-4f);
    // deltaPosition covers the latest Advance alone, 0.05 s or about 0.067, not the sum since the
    // start.
    EXPECT_NEAR(animator->deltaPosition().x, 0.05f * stride, 0.005f);
    // The hips stay over the object instead of running ahead of it, and bob as they walk.
    EXPECT_NEAR(Found("mixamorig:Hips")->localPosition.z, 0.f, 0.01f);
    EXPECT_NE(Found("mixamorig:Hips")->localPosition.y, hipsHeight);

    // The handler is still subscribed, so the exact comparison below fails if even a small delta
    // is still reported.
    animator->applyRootMotion = false;
    const Vector3 before = person->transform().position();
    animator->Advance(0.1f);
    EXPECT_EQ(person->transform().position(), before);
}

TEST_F(SkeletalAnimationTest, HandGoalsPlaceTheHandAndTheHeadLooksAtItsTarget) {
    animator->Advance(0.1f);
    // Goals are laid out from the shoulder, so whether the arm can reach them does not depend on
    // where the body stands.
    const Vector3 shoulder = Found("mixamorig:RightArm")->position();
    struct Case {
        const char* name;
        Vector3 goal;
        float weight;
    };
    // Reachable in front, out of reach to the side, and half way to a goal.
    for (const Case& c : {Case{"reachable", shoulder + Vector3(-0.1f, -0.2f, 0.35f), 1.f},
                          Case{"out of reach", shoulder + Vector3(-3.f, 0.f, 0.f), 1.f},
                          Case{"half weight", shoulder + Vector3(0.f, -0.3f, 0.3f), 0.5f}}) {
        SCOPED_TRACE(c.name);
        animator->SetIKPosition(AvatarIKGoal::RightHand, c.goal);
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, c.weight);
        animator->Advance(0.1f);
        const Vector3 hand = Found("mixamorig:RightHand")->position();
        if (std::string(c.name) == "out of reach") {
            // The hand cannot arrive at a goal 3 units away, so its direction is checked instead:
            // a dot product above 0.999 means within about 2.6 degrees of the line to the goal.
            EXPECT_GT(glm::dot(glm::normalize(hand - shoulder), glm::normalize(c.goal - shoulder)), 0.999f);
        } else if (c.weight == 1.f) {
            EXPECT_LT(glm::distance(hand, c.goal), 0.002f);
        } else {
            // Between where the clip holds the hand and the goal.
            animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.f);
            animator->Advance(0.f);
            const Vector3 free = Found("mixamorig:RightHand")->position();
            EXPECT_LT(glm::distance(hand, glm::mix(free, c.goal, 0.5f)), 0.002f);
        }
    }

    // Listeners set goals for the frame being posed.
    const Vector3 target = person->transform().position() + Vector3(2.f, 1.6f, 1.f);
    animator->animatorIK.Subscribe([&](int) {
        animator->SetLookAtPosition(target);
        animator->SetLookAtWeight(1.f);
    });
    // The goal is set from inside this Advance and must already show in the pose it produces.
    animator->Advance(0.1f);
    Transform& head = *Found("mixamorig:Head");
    // The head bone looks along its local +Z, so rotating that axis gives its facing in the world.
    const Vector3 facing = head.rotation() * Vector3(0, 0, 1);
    EXPECT_GT(glm::dot(facing, glm::normalize(target - head.position())), 0.999f);
}

TEST_F(SkeletalAnimationTest, AStraightLegLiftedByItsGoalBendsItsKneeForwards) {
    animator->Advance(0.1f);
    const Vector3 foot = Found("mixamorig:LeftFoot")->position();
    animator->SetIKPosition(AvatarIKGoal::LeftFoot, foot + Vector3(0.f, 0.3f, 0.f));
    animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.f);
    animator->Advance(0.1f);
    EXPECT_LT(glm::distance(Found("mixamorig:LeftFoot")->position(), foot + Vector3(0.f, 0.3f, 0.f)), 0.002f);
    // A leg that is nearly straight hardly says which way to fold. The body is not turned here, so
    // forward is +Z and the knee has to come out at least 0.1 ahead of the hip.
    EXPECT_GT(Found("mixamorig:LeftLeg")->position().z, Found("mixamorig:LeftUpLeg")->position().z + 0.1f);
}

// "sit" and "lie" each hold one pose; a second layer plays "lie" over "sit" below its mask bone.
TEST_F(SkeletalAnimationTest, ALayerMovesOnlyTheBonesBelowItsMaskByItsWeight) {
    // Reads the rotation stored in the model's node. The name must exist, because the index from
    // FindNode is used unchecked.
    const auto rest = [&](const char* bone) {
        return model->nodes[static_cast<std::size_t>(model->FindNode(bone))].rotation;
    };
    const Quaternion sitArm = ClipRotation("sit", "mixamorig:LeftArm", 0.f);
    const Quaternion lieArm = ClipRotation("lie", "mixamorig:LeftArm", 0.f);
    // The mask bone itself belongs to the layer: LeftArm is both the mask and the bone measured. A
    // mask naming a bone the model lacks must leave the layer without effect, hence 0 despite the
    // full weight.
    const struct {
        const char* weight;
        const char* mask;
        float towardsLie; // of the left arm
    } cases[] = {{"1", "mixamorig:LeftArm", 1.f}, {"0.5", "mixamorig:LeftArm", 0.5f}, {"1", "mixamorig:Tail", 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " " + c.mask);
        animator->SetController(AnimatorController::Parse(
            std::string(R"(<animatorController>
              <layer name="Base Layer"><state name="Sit" clip="sit" length="1" loop="true"/></layer>
              <layer name="Arm" weight=")") +
                c.weight + "\" mask=\"" + c.mask + R"("><state name="Lie" clip="lie" length="1" loop="true"/></layer>
            </animatorController>)",
            "Masked"));
        animator->Advance(0.1f);
        // A share of 0 makes the slerp return the sit pose, so one expression covers the full,
        // half and missing mask cases.
        EXPECT_LT(Degrees(Found("mixamorig:LeftArm")->localRotation, glm::slerp(sitArm, lieArm, c.towardsLie)), 0.05f);
        EXPECT_LT(Degrees(Found("mixamorig:RightArm")->localRotation, ClipRotation("sit", "mixamorig:RightArm", 0.f)),
                  0.05f);
        for (const char* bone : {"mixamorig:Hips", "mixamorig:Head"})
            EXPECT_LT(Degrees(Found(bone)->localRotation, rest(bone)), 0.05f) << bone << " is outside the mask";
    }
    EXPECT_TRUE(logs.Contains("Animator::PoseBody::Patient has no bone \"mixamorig:Tail\" for the layer \"Arm\"."));
}

// The character controller's upper body layer over its idle.
TEST_F(SkeletalAnimationTest, TheShippedBodyHoldsAThermometerOutInItsRightHandAndLowersItAfter) {
    animator->SetControllerName("Character");
    animator->Advance(0.5f);
    Transform* right = Found("mixamorig:RightHand");
    Transform* left = Found("mixamorig:LeftHand");
    const Vector3 down = right->position();
    const Vector3 leftAtIdle = left->position();
    animator->SetBool("thermometer", true);
    // As in the blend test, a step of no length lets the parameter take effect before the half
    // second is counted.
    animator->Advance(0.f);
    animator->Advance(0.5f);
    const Vector3 held = right->position();
    EXPECT_GT(held.y, down.y + 0.3f) << "raised";
    EXPECT_GT(held.z, down.z + 0.2f) << "in front";
    // The tolerance leaves room for the idle's own sway, as the left hand keeps moving while the
    // right one is raised.
    EXPECT_LT(glm::distance(left->position(), leftAtIdle), 0.05f) << "the left hand idles on";
    animator->SetBool("thermometer", false);
    animator->Advance(0.f);
    animator->Advance(0.5f);
    EXPECT_LT(glm::distance(right->position(), down), 0.05f) << "lowered";
}

} // namespace
