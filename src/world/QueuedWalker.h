#pragma once

#include "world/Walker.h"

#include <vector>

namespace Velmora {

namespace Helpers {
class AnimationOverrider;
}

// A walker that patrols waypoints placed in the scene, in order, optionally playing an animation
// at each, looping or stopping at the last. It starts only when told to Go.
class QueuedWalker : public Walker {
public:
    std::vector<Engine::Ref<Engine::Transform>> queuedWaypoints;
    int currentWaypoint = 0;
    bool loop = true;
    bool animateOnArrival = false;
    // By waypoint index; entries may be empty or missing.
    std::vector<Engine::Ref<Helpers::AnimationOverrider>> arrivalAnimations;
    // An arrival is being handled: the repeated arrival calls while in range start nothing more.
    bool locked = false;
    float defaultWaitTime = 1.f;

    void Start() override;
    using Walker::Go;
    void Go(Engine::Component* requester) override;
    void OnTargetReached() override;
    void NextWaypoint();

private:
    Engine::Routine ArrivalAnimation();
    // The waypoint at `index`, or nullptr (logged) when the list has none there.
    Engine::Transform* Waypoint(int index);
    // Walks to the waypoint; a missing one ends the patrol where the walker stands.
    void WalkTo(int index);
    void Halt();
};

} // namespace Velmora
