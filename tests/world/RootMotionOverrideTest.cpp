/*
 * Checks that the root velocity of an animation state carries a NavMeshAgent across its navigation
 * mesh. The mesh is loaded before the agent exists, so that the agent can find itself on it. A
 * looping state then plays, and the position is compared after a run of frames and again after
 * frames of zero length.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "world/RootMotionOverride.h"

using namespace Engine;

namespace {

class RootMotionOverrideTest : public Testing::EngineTest {};

TEST_F(RootMotionOverrideTest, TheAnimationsOwnMovementMovesTheAgent) {
    NavMeshSources room;
    Testing::AddFloor(room.walkable, -5, -5, 5, 5);
    ASSERT_EQ(NavMesh::Load("Room", room), "");
    GameObject* body = GameObject::Create("Walker");
    body->transform().SetPosition({0, 0, -3});
    body->transform().SetRotation(QuaternionMath::AngleAxis(90, {0, 1, 0})); // facing +x
    auto* agent = body->AddComponent<NavMeshAgent>();
    auto* animator = body->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(R"(<animatorController><layer name="Base" default="Walk">
        <state name="Walk" loop="true" rootVelocity="0 0 1.5"/></layer></animatorController>)", "Walking"));
    body->AddComponent<Velmora::RootMotionOverride>();
    Step();
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 start = body->transform().position();
    // The 90 degree turn makes the state's local z velocity a world x one. Sixty default frames
    // come to about a second, so 1.5 m/s gives 1.5 m along x and none along z.
    Step(60);
    EXPECT_NEAR(body->transform().position().x - start.x, 1.5f, 0.1f) << "1.5 m/s forward, which is +x";
    EXPECT_NEAR(body->transform().position().z, start.z, 0.05f);

    const Vector3 held = body->transform().position();
    Step(10, 0.f);
    EXPECT_EQ(body->transform().position(), held) << "frames of no time move nothing";
}

} // namespace
