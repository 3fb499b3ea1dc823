/*
 * Checks that the avatar's ActualSpeed animator parameter decides whether a loose rigidbody in
 * front of it gains speed along z. The fixture builds both objects and steps once. The tests then
 * set the parameter through one helper, which runs three short frames and reads the body's
 * velocity back. A kinematic body has to stay at zero under the same walk.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "world/PushScript.h"

#include <glm/geometric.hpp>

using Engine::GameObject;

namespace {

class PushScriptTest : public Testing::EngineTest {
protected:
    // An avatar facing north with the shipped body controller and a loose box at its shins.
    PushScriptTest() {
        avatar = GameObject::Create("Avatar");
        animator = avatar->AddComponent<Engine::Animator>();
        animator->SetControllerName("Character");
        avatar->AddComponent<Velmora::PushScript>();
        GameObject* box = GameObject::Create("Box");
        box->transform().SetPosition({0.f, 0.3f, 0.35f});
        box->transform().localScale = {0.3f, 0.3f, 0.3f};
        box->AddComponent<Engine::BoxCollider>();
        body = box->AddComponent<Engine::Rigidbody>();
        // No floor is made here, so with gravity on the box would drop away from the avatar and
        // gain a velocity that no push gave it.
        body->useGravity = false;
        Step();
    }

    float NorthwardSpeedAfterWalking(float actualSpeed) {
        animator->SetFloat("ActualSpeed", actualSpeed);
        Step(3, 0.02f);
        return body->velocity().z;
    }

    GameObject* avatar = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Rigidbody* body = nullptr;
};

TEST_F(PushScriptTest, ALooseBoxTheAvatarWalksIntoIsPushedAlongItsFacing) {
    EXPECT_FLOAT_EQ(NorthwardSpeedAfterWalking(0.f), 0.f) << "standing still pushes nothing";
    const float pushed = NorthwardSpeedAfterWalking(1.f);
    EXPECT_GT(pushed, 0.1f);
    EXPECT_NEAR(body->velocity().x, 0.f, 1e-3f);
}

TEST_F(PushScriptTest, AFixedBoxIsNotPushed) {
    body->isKinematic = true;
    EXPECT_FLOAT_EQ(NorthwardSpeedAfterWalking(1.f), 0.f);
}

} // namespace
