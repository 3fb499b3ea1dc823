#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "world/InteractiveObject.h"

#include <string>

namespace Velmora {

// An object the player can carry: taken, it travels with the avatar far out of sight and shows in
// the inventory, from where it can be looked at, used with something or given to someone.
class TakeableObject : public InteractiveObject {
public:
    bool canTake = true;
    // The icon's sprite name in inventory lists.
    std::string icon;
    // Scene-object name of the one object `interact` accepts.
    std::string interactableItemName;
    std::string interactText = "interacted";
    bool isTaken = false;
    bool canUse = true;
    bool canUseWith = false;
    bool givable = false;
    // The picture "look at" shows; "look at" is offered only when set.
    std::string visualInspectionImage;
    std::string visualInspectionMessage;
    Engine::Ref<Engine::Transform> sourceParent;
    Engine::Vector3 sourcePosition{};

    void Awake() override;
    void ResetState() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    virtual std::string take(InteractiveObject* target);
    virtual std::string interact(InteractiveObject* obj);
    virtual std::string use(InteractiveObject* target);
    virtual std::string usewith(InteractiveObject* target);
    virtual std::string giveto(InteractiveObject* target);
    virtual std::string visuallyinspect(InteractiveObject* target);

private:
    Engine::Ref<Engine::Transform> startParent;
    bool startIsTaken = false;
    bool startCanTake = true;
    bool startCanUse = true;
    bool startCanUseWith = false;
    bool startGivable = false;
};

} // namespace Velmora
