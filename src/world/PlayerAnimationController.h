#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Velmora {

// Drives the avatar's animator from keyboard movement in the gamer control scheme; menus stop it
// while they are open and the player walker while it walks the avatar.
class PlayerAnimationController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    bool doMovement = true;
    bool canAction = true;
    // A movement key is held (gamer controls only); posture reads it to cancel a seat.
    bool movementKeyIsPressed = false;

    void Start() override;
    void Update() override;

    void StopMovement();
    // No action for the next fifth of a second.
    void CantAction();
    void CanAction() { canAction = true; }
};

} // namespace Velmora
