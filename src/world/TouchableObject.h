#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/InteractiveObject.h"

#include <vector>

namespace Velmora {

class Reacher;

// An object the player's hand reaches out to while it is highlighted.
class TouchableObject : public InteractiveObject {
public:
    bool reachOnHighlight = true;
    // Points the hand may reach for; the object's own transform when none are set.
    std::vector<Engine::Ref<Engine::Transform>> interactPoints;
    // The hand takes the point's rotation.
    bool rotateHand = false;
    // Reach with the hand nearer the point.
    bool useClosestHand = true;

    void Awake() override;
    void highlight() override;
    void unhighlight() override;

    void StartTouching();
    void StopTouching();

private:
    // The avatar's hand reacher; null, logged, when the avatar has none.
    Reacher* HandReacher() const;
};

} // namespace Velmora
