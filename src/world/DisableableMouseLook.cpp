/*
 * Turns axis input into rotations of a carrier transform and, when wanted, an avatar transform.
 * Each frame Update finds the carrier, then either follows a walking avatar (paused) or hands over
 * to the method for the current axis mode. The statics hold the view's state between frames: the
 * two-axis and pitch-only modes add to `rotationY`, while yaw is read back from the transforms.
 * LookAt and ResetFacing write the same transforms from outside the frame loop and do not ask
 * whether the look is paused.
 */
#include "world/DisableableMouseLook.h"

#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/ControlSchemeHandler.h"
#include "world/PlayerManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DisableableMouseLook, Engine::Behaviour, "Velmora.DisableableMouseLook") {
    type.Field("mouseSmooth", &DisableableMouseLook::mouseSmooth);
}

namespace {

using Look = DisableableMouseLook;

// Restores the values that the header's initialisers give. A static added there needs a line here
// too, or its old value outlives a reset.
[[maybe_unused]] Engine::StaticReset reset{[] {
    Look::self = nullptr;
    Look::axes = Look::RotationAxes::MouseXAndY;
    Look::sensitivityX = Look::sensitivityY = 10.f;
    Look::minimumX = -360.f;
    Look::maximumX = 360.f;
    Look::minimumY = -60.f;
    Look::maximumY = 60.f;
    Look::rotatingObject = Look::xRotatingObject = nullptr;
    Look::rotateAvatar = true;
    Look::rotationY = 0.f;
    Look::rotationCurrent = Look::targetRotation = Look::currentVelocity = {0.f, 0.f};
    Look::mouseLookPaused = true;
    Look::lastLookAtPoint = {0.f, 0.f, 0.f};
}};

constexpr float MaxSmoothingSpeed = 100.f;
constexpr float SameLookTarget = 0.2f;

// Angles read back from a rotation lie in 0..360; limits are about the signed angle, -180 < a <= 180,
// so that turning across north never jumps to a limit.
float Signed(float degrees) {
    const float a = Engine::Mathf::DeltaAngle(0.f, degrees);
    // 350 becomes -10 and 190 becomes -170; exactly -180 is folded to 180, so that half a turn has
    // a single value.
    return a <= -180.f ? a + 360.f : a;
}

float LocalYaw(const Engine::Transform& t) {
    return Engine::EulerAngles(t.localRotation).y;
}

// Roll is written as 0, so any tilt the transform had is dropped.
void SetLocal(Engine::Transform& t, float pitch, float yaw) {
    t.localRotation = Engine::EulerRotation({pitch, yaw, 0.f});
}

bool PlayerHasAvatar() {
    const PlayerManager* player = Globals::playerManager.Get();
    return player && player->avatar;
}

} // namespace

void DisableableMouseLook::Awake() {
    // The last instance to wake is the one Carrier falls back on.
    self = this;
}

// An assigned `rotatingObject` wins over the component's own object. The result is null when there
// is neither, so callers must check it.
Engine::Transform* DisableableMouseLook::Carrier() {
    if (Engine::GameObject* carrier = rotatingObject.Get()) return &carrier->transform();
    DisableableMouseLook* look = self.Get();
    return look ? &look->transform() : nullptr;
}

Engine::Transform* DisableableMouseLook::Avatar() {
    Engine::GameObject* avatar = xRotatingObject.Get();
    return avatar ? &avatar->transform() : nullptr;
}

void DisableableMouseLook::Update() {
    Engine::Transform* carrier = Carrier();
    if (!carrier) return;
    if (mouseLookPaused) {
        FollowAutomaticWalk(*carrier);
        return;
    }
    // Without gamer controls the view turns only during a swipe; plain pointer movement leaves it
    // still.
    if (!UserSettings::gamerControls && !ControlSchemeHandler::isSwiping) return;
    switch (axes) {
    case RotationAxes::MouseXAndY: TurnBothAxes(*carrier); break;
    case RotationAxes::MouseX: TurnYawOnly(*carrier); break;
    case RotationAxes::MouseY: TurnPitchOnly(*carrier); break;
    }
}

void DisableableMouseLook::FollowAutomaticWalk(Engine::Transform& carrier) const {
    Engine::Transform* avatar = Avatar();
    if (!rotateAvatar || !avatar) return;
    const auto* agent = avatar->gameObject().GetComponent<Engine::NavMeshAgent>();
    // A desired velocity above zero means the agent is steering somewhere, so the view takes on
    // the avatar's whole rotation. `rotationY` is not touched: pitch input later goes on from its
    // earlier value.
    if (agent && glm::length(agent->desiredVelocity()) > 0.f) carrier.SetRotation(avatar->rotation());
}

void DisableableMouseLook::TurnBothAxes(Engine::Transform& carrier) {
    targetRotation = {Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y")};
    const float dt = Engine::Time::deltaTime();
    // SmoothDamp keeps its speed in `currentVelocity` from one frame to the next, so that must
    // persist between calls. Only the mouse axes are smoothed; the joystick is added as it is
    // further down.
    rotationCurrent.x = Engine::Mathf::SmoothDamp(rotationCurrent.x, targetRotation.x, currentVelocity.x,
                                                  mouseSmooth, dt, MaxSmoothingSpeed);
    rotationCurrent.y = Engine::Mathf::SmoothDamp(rotationCurrent.y, targetRotation.y, currentVelocity.y,
                                                  mouseSmooth, dt, MaxSmoothingSpeed);
    Engine::Transform* avatar = Avatar();
    const bool turnAvatar = rotateAvatar && avatar;
    // Starting from the avatar's yaw carries turns made by other code into the view. With a local
    // yaw of 90, a smoothed input of 0.5 and a sensitivity of 10, the new yaw is 95.
    float yaw = turnAvatar ? LocalYaw(*avatar) + rotationCurrent.x * sensitivityX +
                                 Engine::Input::GetAxis("Joy X") * sensitivityX
                           : LocalYaw(carrier) + rotationCurrent.x * sensitivityX;
    if (PlayerHasAvatar()) {
        const float avatarYaw = Globals::playerManager->avatar->transform().eulerAngles().y;
        // The limit applies to the signed difference. With the avatar at 350, a yaw of 20 and
        // limits of -60 and 60, the raw difference of -330 becomes 30, and the result 380 is the
        // same heading as 20. The default limits of 360 either way never bind here.
        yaw = avatarYaw + Engine::Mathf::Clamp(Signed(yaw - avatarYaw), minimumX, maximumX);
    }
    // Pitch is accumulated in `rotationY` instead of read back from the carrier, so the clamp
    // works on a signed angle.
    rotationY = Engine::Mathf::Clamp(rotationY + rotationCurrent.y * sensitivityY +
                                         Engine::Input::GetAxis("Joy Y") * sensitivityY,
                                     minimumY, maximumY);
    // Negated because a positive pitch angle tips the view down, while `rotationY` grows upwards.
    SetLocal(carrier, -rotationY, yaw);
    // The avatar gets the yaw alone and stays upright while the view tilts.
    if (turnAvatar) SetLocal(*avatar, 0.f, yaw);
}

void DisableableMouseLook::TurnYawOnly(Engine::Transform& carrier) {
    const float turn =
        (Engine::Input::GetAxis("Mouse X") + Engine::Input::GetAxis("Joy X")) * sensitivityX;
    // A yaw of 355 turned by 10 gives 365, which Signed brings to 5 before the limits are applied.
    const float yaw = Engine::Mathf::Clamp(Signed(LocalYaw(carrier) + turn), minimumX, maximumX);
    if (Engine::Transform* avatar = Avatar(); avatar && rotateAvatar) SetLocal(*avatar, 0.f, yaw);
    SetLocal(carrier, 0.f, yaw);
}

void DisableableMouseLook::TurnPitchOnly(Engine::Transform& carrier) {
    rotationY = Engine::Mathf::Clamp(
        rotationY + (Engine::Input::GetAxis("Mouse Y") + Engine::Input::GetAxis("Joy Y")) * sensitivityY,
        minimumY, maximumY);
    // The yaw is read back and written again because SetLocal replaces the whole rotation.
    SetLocal(carrier, -rotationY, LocalYaw(carrier));
}

void DisableableMouseLook::Pause() {
    mouseLookPaused = true;
}

void DisableableMouseLook::Unpause() {
    if (PlayerHasAvatar()) mouseLookPaused = false;
    // Forgets the last target, so that aiming at it again is not skipped as a repeat. This happens
    // even when the look stays paused for want of an avatar.
    lastLookAtPoint = {0.f, 0.f, 0.f};
}

void DisableableMouseLook::ResetFacing() {
    // Needs an assigned `rotatingObject`; unlike Carrier, it does not fall back on the component's
    // own object.
    Engine::Transform* carrier = rotatingObject ? &rotatingObject->transform() : nullptr;
    Engine::Transform* avatar = Avatar();
    if (carrier && avatar) SetLocal(*carrier, 0.f, avatar->eulerAngles().y);
}

void DisableableMouseLook::LookAt(const Engine::Transform* target, bool overrideSafeties) {
    Engine::Transform* carrier = Carrier();
    if (!target || !carrier) return;
    const Engine::Vector3 point = target->position();
    if (!overrideSafeties && glm::distance(point, lastLookAtPoint) < SameLookTarget) return;
    lastLookAtPoint = point;
    // Leftover smoothing and pending axis input would otherwise pull the view off the target in
    // the next updates.
    rotationCurrent = targetRotation = currentVelocity = {0.f, 0.f};
    Engine::Input::ResetInputAxes();
    const Engine::Vector3 direction = point - carrier->position();
    // A target at the carrier's own position gives no direction, and normalising a zero vector
    // would divide by zero.
    if (glm::length(direction) < 1e-6f) return;
    // quatLookAt looks down -z; the view looks down +z.
    const Engine::Vector3 euler =
        Engine::EulerAngles(glm::quatLookAt(-glm::normalize(direction), Engine::Vector3(0.f, 1.f, 0.f)));
    Engine::Transform* avatar = Avatar();
    switch (axes) {
    case RotationAxes::MouseXAndY:
        // Keeps the stored pitch in step with the aim, so that the next mouse movement goes on
        // from there. A target 20 degrees up reads back as 340, which is -20 signed and 20 once
        // negated.
        rotationY = Engine::Mathf::Clamp(-Signed(euler.x), minimumY, maximumY);
        if (avatar && rotateAvatar) SetLocal(*avatar, 0.f, euler.y);
        SetLocal(*carrier, euler.x, euler.y);
        break;
    case RotationAxes::MouseX:
        if (avatar && rotateAvatar) SetLocal(*avatar, 0.f, euler.y);
        SetLocal(*carrier, 0.f, euler.y);
        break;
    case RotationAxes::MouseY: break;
    }
}

} // namespace Velmora
