#include "world/Reacher.h"

#include "core/LookedAtObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/model/TransformSearch.h"
#include "support/EngineTest.h"
#include "world/InteractiveObject.h"

#include <glm/geometric.hpp>

using Engine::AvatarIKGoal;
using Engine::GameObject;
using Engine::Vector3;
using Velmora::Reacher;

namespace {

constexpr float Frame = 0.01f;

// The shipped player's body standing idle; its hands take their goals in each frame's animation step.
class ReacherTest : public Testing::EngineTest {
protected:
    ReacherTest() {
        avatar = Engine::Object::Instantiate(*Engine::Template::Find("PlayerMale"));
        animator = avatar->GetComponent<Engine::Animator>();
        reacher = avatar->GetComponent<Reacher>();
        point = &GameObject::Create("Point")->transform();
        previousForget = Velmora::LookedAtObject::Install([this] { ++forgotten; });
        Step(1, Frame);
        left = reacher->leftShoulder->position();
        right = reacher->rightShoulder->position();
    }
    ~ReacherTest() override { Velmora::LookedAtObject::Install(previousForget); }

    // Steps whole frames for about `seconds`.
    void Wait(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }
    float Weight(AvatarIKGoal hand) const { return animator->GetIKPositionWeight(hand); }
    Vector3 Hand(const char* bone) const { return Engine::TransformSearch::FindDescendant(avatar->transform(), bone)->position(); }
    // A point `fromRight` beyond the right shoulder along the line of the shoulders, or in front
    // of their middle at `ahead`.
    Vector3 Outward(float fromRight) const { return right + glm::normalize(right - left) * fromRight; }
    Vector3 Ahead(float ahead) const { return (left + right) * 0.5f + avatar->transform().forward() * ahead; }

    GameObject* avatar = nullptr;
    Engine::Animator* animator = nullptr;
    Reacher* reacher = nullptr;
    Engine::Transform* point = nullptr;
    Vector3 left{0.f}, right{0.f};
    int forgotten = 0;
    std::function<void()> previousForget;
};

TEST_F(ReacherTest, TheShouldersAreTheBodysUpperArmsAndTheNearestPointIsTheOneNearerEitherShoulder) {
    EXPECT_EQ(reacher->leftShoulder->gameObject().name, "mixamorig:LeftArm");
    EXPECT_EQ(reacher->rightShoulder->gameObject().name, "mixamorig:RightArm");
    auto* far = &GameObject::Create("Far")->transform();
    auto* nearA = &GameObject::Create("Near A")->transform();
    auto* nearB = &GameObject::Create("Near B")->transform();
    far->SetPosition(Outward(2.f));
    nearA->SetPosition(Outward(0.3f));
    nearB->SetPosition(Outward(0.3f));
    auto* goneObject = GameObject::Create("Gone");
    goneObject->transform().SetPosition(right);
    // Held before it goes, as a scene's list of points holds it.
    const Engine::Ref<Engine::Transform> gone(&goneObject->transform());
    Engine::Object::DestroyImmediate(goneObject);
    EXPECT_EQ(reacher->FindNearestInteractPoint({gone, far, nearA, nearB}), nearA);
    EXPECT_EQ(reacher->FindNearestInteractPoint({gone}), nullptr);
}

// 0.9 m from the right shoulder and about 1.27 m from the left: the right hand reaches in 0.5 s.
TEST_F(ReacherTest, TheNearerHandReachesOutOverHalfASecondAndHoldsThePoint) {
    point->SetPosition(Outward(0.9f));
    reacher->StartReaching(point, true, false, nullptr);
    EXPECT_EQ(reacher->limb, AvatarIKGoal::RightHand);
    Wait(0.25f);
    EXPECT_NEAR(Weight(AvatarIKGoal::RightHand), 0.5f, 0.03f);
    Wait(0.3f);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 1.f);
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 0.f);

    // A point within the arm's own length is where the hand ends up.
    point->SetPosition(Ahead(0.45f) + Vector3(0.15f, 0.f, 0.f));
    Wait(0.05f);
    EXPECT_LT(glm::distance(Hand("mixamorig:RightHand"), point->position()), 0.02f);
}

// Let go beyond 1.2 m of both shoulders over a quarter of a second, and taken up again within 1 m;
// between the two the hand stays as it is.
TEST_F(ReacherTest, APointMovedOutOfReachIsLetGoAndReachedForAgainWhenItComesBack) {
    point->SetPosition(Outward(0.5f));
    reacher->StartReaching(point, true, false, nullptr);
    Wait(0.6f);
    point->SetPosition(Ahead(1.1f));
    Wait(0.1f);
    EXPECT_FALSE(reacher->outOfRange);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 1.f);

    point->SetPosition(Ahead(1.25f));
    Wait(0.13f);
    EXPECT_TRUE(reacher->outOfRange);
    EXPECT_NEAR(Weight(AvatarIKGoal::RightHand), 0.5f, 0.06f);
    Wait(0.2f);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 0.f);
    EXPECT_EQ(reacher->target.Get(), point); // kept, and tried again each frame
    point->SetPosition(Ahead(1.1f));
    Wait(0.3f);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 0.f);

    point->SetPosition(Ahead(0.9f));
    Wait(0.25f);
    EXPECT_FALSE(reacher->outOfRange);
    EXPECT_NEAR(Weight(AvatarIKGoal::RightHand), 0.5f, 0.06f);
}

// The other hand takes over only when its shoulder is more than 0.2 m nearer: the old hand drops,
// the new one fades out and the object is chosen afresh, so that it is reached for again.
TEST_F(ReacherTest, HandsChangeOnlyWhenTheOtherShoulderIsClearlyNearer) {
    Velmora::InteractiveObject* bottle = GameObject::Create("Bottle")->AddComponent<Velmora::InteractiveObject>();
    bottle->isSelected = true;
    point->SetPosition(Ahead(0.6f) + Vector3(0.1f, 0.f, 0.f));
    reacher->StartReaching(point, true, false, bottle);
    Wait(0.6f);
    ASSERT_EQ(reacher->limb, AvatarIKGoal::RightHand);

    // The left shoulder about 0.1 m nearer.
    point->SetPosition(Ahead(0.6f) - Vector3(0.1f, 0.f, 0.f));
    Wait(0.05f);
    EXPECT_EQ(reacher->limb, AvatarIKGoal::RightHand);
    EXPECT_EQ(forgotten, 0);

    point->SetPosition(Outward(-0.7f));
    Wait(0.02f);
    EXPECT_EQ(reacher->limb, AvatarIKGoal::LeftHand);
    EXPECT_TRUE(logs.Contains("changing hand from right to left"));
    EXPECT_EQ(forgotten, 1);
    EXPECT_FALSE(bottle->isSelected);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 0.f);
    EXPECT_GT(Weight(AvatarIKGoal::LeftHand), 0.8f);
    Wait(0.3f);
    EXPECT_EQ(Weight(AvatarIKGoal::LeftHand), 0.f);
    EXPECT_EQ(forgotten, 1);
}

TEST_F(ReacherTest, ReleasingFadesTheHandOutAndThenForgetsThePoint) {
    point->SetPosition(Outward(0.5f));
    reacher->StartReaching(point, true, true, nullptr);
    Wait(0.6f);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.f);
    reacher->StopReaching(true);
    Wait(0.12f);
    EXPECT_NEAR(Weight(AvatarIKGoal::RightHand), 0.5f, 0.06f);
    EXPECT_EQ(reacher->target.Get(), point);
    Wait(0.15f);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 0.f);
    EXPECT_EQ(reacher->target.Get(), nullptr);
    EXPECT_FALSE(reacher->interpolater);
}

// Nothing to reach for is refused with a line; a point destroyed while held lets the hand go.
TEST_F(ReacherTest, NoPointOrAPointDestroyedLeavesTheHandsFree) {
    reacher->StartReaching(nullptr, true, false, nullptr);
    EXPECT_TRUE(logs.Contains("Reacher::StartReaching:: PlayerMale was given no point to reach for."));
    EXPECT_EQ(reacher->target.Get(), nullptr);
    EXPECT_FALSE(reacher->interpolater);

    point->SetPosition(Outward(0.5f));
    reacher->StartReaching(point, true, false, nullptr);
    Wait(0.6f);
    Engine::Object::Destroy(&point->gameObject());
    Wait(0.05f);
    EXPECT_EQ(Weight(AvatarIKGoal::RightHand), 0.f);
    EXPECT_FALSE(reacher->interpolater);
}

TEST_F(ReacherTest, AnAvatarWithoutAnimatorOrArmsSaysSo) {
    GameObject* statue = GameObject::Create("Statue");
    Reacher* arms = statue->AddComponent<Reacher>();
    EXPECT_TRUE(logs.Contains("Could not find an Animator component on Statue. Cannot function."));
    EXPECT_TRUE(logs.Contains("Reacher::Awake:: The left hand of the avatar Statue is not set up: it has no left shoulder."));
    EXPECT_TRUE(logs.Contains("Reacher::Awake:: The right hand of the avatar Statue is not set up: it has no right shoulder."));
    point->SetPosition(statue->transform().position());
    arms->StartReaching(point);
    EXPECT_TRUE(arms->outOfRange); // no shoulder is within reach of anything
    Step();
}

} // namespace
