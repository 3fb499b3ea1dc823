#pragma once

#include "engine/core/Ref.h"
#include "world/InteractiveObject.h"

#include <string>

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Velmora {

class Sitter;

// A seat the player or a character can take with "sit". The occupant's posture component does the
// moving; it records itself here as `avatar` while it uses the seat.
class InteractiveChair : public InteractiveObject {
public:
    // Where the occupant sits; without it the chair offers no "sit".
    Engine::Ref<Engine::Transform> mountPoint;
    // The occupant, none while the seat is free.
    Engine::Ref<Engine::GameObject> avatar;
    Engine::Ref<Sitter> avatarSitter;
    // Where the occupant stands up to; the mount point unless the scene gives one.
    Engine::Ref<Engine::Transform> exitMountPoint;
    // The scenery has taken the seat: nobody may sit or lie here.
    bool occupied = false;
    // How upright the occupant sits, 0 to 1.
    float uprightness = 1.f;
    Engine::Ref<Engine::Animator> avatarAnimator;

    void Awake() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    std::string sitDown(InteractiveObject* target);

protected:
    // Nobody holds the seat, or the one acting does.
    bool FreeForActor() const;
    // Takes the acting entity's posture component and animator; false when it has none.
    bool TakeActorsSitter();
};

} // namespace Velmora
