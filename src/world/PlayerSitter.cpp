/*
 * Turns a request to sit or lie into a walk to the seat, then adjusts the view and the body's
 * collision as the posture changes. SitDown and LieDown record the seat through Occupy, start the
 * player's walker and narrow the view limits. WalkerArrived hands the arrival on to Sitter, whose
 * progress flags LateUpdate reads to give the view back. The limits are static members of
 * DisableableMouseLook, so they stay in force until standUp widens them again.
 */
#include "world/PlayerSitter.h"

#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "world/DisableableMouseLook.h"
#include "world/InteractiveChair.h"
#include "world/PlayerAnimationController.h"
#include "world/PlayerWalker.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PlayerSitter, Velmora::Sitter, "Velmora.PlayerSitter") {}

namespace {
using Look = DisableableMouseLook;

// Seated or lying, the view turns at most 60 degrees either side of the body, which stays put.
void LimitViewToTheBody() {
    Look::minimumX = -60.f;
    Look::maximumX = 60.f;
    Look::rotateAvatar = false;
}
} // namespace

PlayerWalker* PlayerSitter::PlayersWalker() const {
    return dynamic_cast<PlayerWalker*>(walker.Get());
}

bool PlayerSitter::ResumesWalkOnStanding() const {
    return !UserSettings::gamerControls;
}

void PlayerSitter::SetBodyBlocking(bool on) {
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(on);
    if (auto* obstacle = GetComponent<Engine::NavMeshObstacle>()) obstacle->SetEnabled(on);
}

// A null target or approach point falls back to the player's own transform, so the callers can
// read positions and names through them without a check. The seat learns who occupies it through
// its avatar pointer.
void PlayerSitter::Occupy(InteractiveChair* obj, State approach, Engine::Transform* target,
                          Engine::Transform* approachPoint) {
    occupyingObject = obj;
    if (obj) obj->avatar = &gameObject();
    currentState = approach;
    targetPoint = target ? target : &transform();
    intermediateTargetPoint = approachPoint ? approachPoint : &transform();
}

void PlayerSitter::SitDown(Engine::Transform* target, InteractiveChair* obj, float) {
    // The player does not stand up first, and keeps its own uprightness.
    Occupy(obj, State::SittingDown, target, target);
    objectIsBed = false;
    sitStarted = true;
    SetBodyBlocking(false);
    PlayerWalker* w = PlayersWalker();
    if (!w) {
        Engine::Log::Error("PlayerSitter::sitDown Error: No PlayerWalker available!.");
        return;
    }
    w->SetEnabled(true);
    Look::Pause();
    w->walkTo(targetPoint->position());
    sitInitialised = lieStarted = lieComplete = false;
    SessionActions::Log("sat in chair", targetPoint->gameObject().name);
    LimitViewToTheBody();
}

void PlayerSitter::LieDown(Engine::Transform* target, Engine::Transform* intermediateTarget, InteractiveChair* obj) {
    Occupy(obj, State::LayingDown, target, intermediateTarget);
    objectIsBed = true;
    if (PlayerWalker* w = PlayersWalker()) {
        w->SetEnabled(true);
        Look::Pause();
        // The walk goes to the approach point, not to the bed itself. CheckMovement compares the
        // walker's target with this same position, so the two must stay in step.
        w->walkTo(intermediateTargetPoint->position());
        SessionActions::Log("lay in bed", targetPoint->gameObject().name);
        LimitViewToTheBody();
        // Lying, the view looks up from the pillow.
        Look::minimumY = 30.f;
    }
    sitStarted = lieStarted = true;
    sitInitialised = sitComplete = lieInitialised = lieComplete = false;
}

void PlayerSitter::standUp() {
    Sitter::standUp();
    Look::minimumX = -360.f;
    Look::maximumX = 360.f;
    Look::minimumY = -60.f;
    Look::maximumY = 60.f;
    Look::rotateAvatar = true;
    Look::targetRotation = {0.f, 0.f};
    SetBodyBlocking(true);
    // In the gamer scheme the agent stays off, as PlayerWalker::Start leaves it.
    if (agent && !UserSettings::gamerControls) agent->SetEnabled(true);
    SessionActions::Log("stood up", "");
}

void PlayerSitter::LateUpdate() {
    Sitter::LateUpdate();
    // Read after the base update, so the view follows any change of posture made there within the
    // same frame.
    const bool complete = sitComplete || lieComplete;
    // While the body settles onto the seat the view keeps looking where the body faces.
    if ((sitInitialised || lieInitialised) && !complete) Look::ResetFacing();
    if (complete && Look::mouseLookPaused) Look::Unpause();
}

void PlayerSitter::WalkerArrived(Engine::Object* w) {
    // Without a seat target the arrival belongs to an ordinary walk and must not change the
    // posture.
    if (!targetPoint) return;
    if (currentState == State::Laying) SetBodyBlocking(false);
    Sitter::WalkerArrived(w);
}

void PlayerSitter::CheckMovement() {
    const PlayerWalker* w = PlayersWalker();
    const Engine::Transform* approach = intermediateTargetPoint.Get();
    if (!w || !targetPoint || !approach) return;
    const auto* keys = GetComponent<PlayerAnimationController>();
    // A finished walk does not count: OnTargetReached may clear the walker's target to zero, and
    // the position comparison alone would then pass for a walk elsewhere.
    const bool walkedElsewhere = !w->targetReached && w->target != approach->position();
    if (walkedElsewhere || (keys && keys->movementKeyIsPressed)) {
        standUp();
        Engine::Log::Info("PlayerSitter::CheckMovement::Cancelled Sit");
    }
}

} // namespace Velmora
