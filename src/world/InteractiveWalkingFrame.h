#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/InteractiveObject.h"

#include <optional>

namespace Velmora {

class Walker;

// A walking frame a character or the player walks with: "use" sends the user's walker to the mount
// point, where it takes hold and the frame travels with it until "stop using".
class InteractiveWalkingFrame : public InteractiveObject {
public:
    // Where the user stands to hold the frame.
    Engine::Ref<Engine::GameObject> mountPoint;
    // The user: set when the walk to the frame starts.
    Engine::Ref<Engine::GameObject> avatar;
    Engine::Ref<Engine::GameObject> exitMountPoint;
    Engine::Ref<Engine::Transform> leftHandInteractPoint;
    Engine::Ref<Engine::Transform> rightHandInteractPoint;
    // Refuses "use".
    bool occupied = false;
    // The frame's parent while nobody holds it.
    Engine::Ref<Engine::Transform> originalParentNode;

    void Awake() override;
    // Lets go of the user, or stops expecting one, and puts the frame back.
    void ResetState() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    std::string use(InteractiveObject* target);
    std::string stop_using(InteractiveObject* target);
    // The walk that `use` started ended.
    void WalkerArrived(Walker* w);

private:
    // The ranges a walker had before its walk to the frame, given back when that walk ends.
    struct LentRanges {
        Engine::Ref<Walker> walker;
        float targetRange;
        float nearbyRange;
    };
    void RestoreRanges();

    std::optional<LentRanges> lent;
};

} // namespace Velmora
