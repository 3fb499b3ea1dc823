/*
 * Turns the player's view to a target given by name, or clears the walker's look target; either
 * request needs a Walker on the same object and is otherwise only logged.
 */
#include "world/InteractivePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "world/DisableableMouseLook.h"
#include "world/LookTargets.h"
#include "world/Walker.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractivePlayer, Velmora::InteractiveObject, "Velmora.InteractivePlayer") {
    type.Method("SetWalkerLookAtTarget", &InteractivePlayer::SetWalkerLookAtTarget);
}

void InteractivePlayer::SetWalkerLookAtTarget(const std::string& lookAtTarget) {
    Walker* walker = GetComponent<Walker>();
    if (!walker) {
        Engine::Log::Info(gameObject().name + "::InteractivePlayer::SetWalkerLookAtTarget::Tried to look at " +
                          lookAtTarget + " but there's no walker here.");
        return;
    }
    // Clearing goes to the walker, whereas a target that is found goes to the mouse look below.
    if (lookAtTarget.empty() || lookAtTarget == "none") {
        walker->SetLookTarget(nullptr);
        return;
    }
    // An unknown name is logged and changes no look target.
    if (const Engine::Transform* found = LookTargets::Find(lookAtTarget))
        DisableableMouseLook::LookAt(found, false);
    else
        Engine::Log::Info("InteractivePlayer::SetWalkerParameters::Couldn't find the request look target " + lookAtTarget);
}

} // namespace Velmora
