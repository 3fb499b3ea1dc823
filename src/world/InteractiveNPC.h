#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/Conversationalist.h"

namespace Velmora {

// The embodied talking character. Its body parts are set up only once its id is known: the loader
// sets the id and then runs the wake-up set-up again.
class InteractiveNPC : public Conversationalist {
public:
    // Where the player's view turns and the voice sits.
    Engine::Ref<Engine::Transform> head;
    // The skeleton's head bone, or the child named "Head".
    Engine::Ref<Engine::Transform> headTarget;

    void Awake() override;

private:
    void FindHead();
};

} // namespace Velmora
