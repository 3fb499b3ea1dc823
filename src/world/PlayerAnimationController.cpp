/*
 * Each update turns the movement axes into the animator's Speed and Direction, and also passes on
 * the body's real velocity and the mouse movement. The axes count only while doMovement is set and
 * gamer controls are on; the other two values are written whenever there is an animator.
 * CantAction lowers canAction, and a delayed CanAction raises it again.
 */
#include "world/PlayerAnimationController.h"

#include "core/UserSettings.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerAnimationController, Engine::Behaviour,
                     "Velmora.PlayerAnimationController") {
    type.Field("doMovement", &PlayerAnimationController::doMovement)
        .Method("StopMovement", &PlayerAnimationController::StopMovement)
        .Method("CantAction", &PlayerAnimationController::CantAction)
        .Method("CanAction", &PlayerAnimationController::CanAction);
}

namespace {
constexpr float ActionLock = 0.2f;
constexpr float HeldThreshold = 0.02f;
} // namespace

void PlayerAnimationController::Start() {
    animator = GetComponent<Engine::Animator>();
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) Engine::Log::Error("Couldn't find animator component on the player.");
}

void PlayerAnimationController::Update() {
    // Outside gamer controls the block below does not run, so a key still marked as held would
    // stay so.
    if (!UserSettings::gamerControls) movementKeyIsPressed = false;
    Engine::Animator* body = animator.Get();
    if (doMovement && UserSettings::gamerControls) {
        const float sprint = Engine::Input::GetButton("Sprint") ? 2.f : 1.f;
        const float horizontal = Engine::Input::GetAxis("Horizontal") * sprint;
        const float vertical = Engine::Input::GetAxis("Vertical") * sprint;
        // Absolute values keep opposite directions from cancelling: -0.5 and 0.5 add up to 1, not
        // 0.
        movementKeyIsPressed = std::fabs(horizontal) + std::fabs(vertical) > HeldThreshold;
        if (body) {
            body->SetFloat("Speed", vertical);
            body->SetFloat("Direction", horizontal);
            // Walking forward stands the player up.
            if (vertical > 0.f) {
                body->SetBool("sitting_chair", false);
                body->SetBool("lying", false);
            }
        }
    }
    if (!body) return;
    const auto* controller = GetComponent<Engine::CharacterController>();
    const Engine::Vector3 velocity = controller ? controller->velocity() : Engine::Vector3(0.f);
    // This is the squared speed, which needs no square root: a velocity of length 3 gives 9, so
    // animator thresholds must be squared too.
    body->SetFloat("ActualSpeed", glm::dot(velocity, velocity));
    body->SetFloat("yRotation", Engine::Input::GetAxis("Mouse X"));
}

void PlayerAnimationController::StopMovement() {
    doMovement = false;
    if (Engine::Animator* body = animator.Get()) {
        // With doMovement off, Update no longer writes these two, so without the zeros the avatar
        // would keep its last walking values.
        body->SetFloat("Speed", 0.f);
        body->SetFloat("Direction", 0.f);
    }
}

void PlayerAnimationController::CantAction() {
    canAction = false;
    Invoke("CanAction", ActionLock);
}

} // namespace Velmora
