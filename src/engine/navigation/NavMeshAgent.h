#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshPath.h"

#include <optional>

namespace Engine {

class NavigationSystem;

// A body that walks the navigation mesh in the World's crowd. The agent owns its object's
// position while it is on the mesh: each navigation step writes it back, and an object moved by
// other code is taken as a warp to where it was put.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;          // metres per second
    float angularSpeed = 120.f;  // degrees per second, when it turns its object
    float acceleration = 8.f;    // metres per second squared
    float stoppingDistance = 0.f;
    float radius = 0.3f;
    float height = 1.8f;
    bool updateRotation = true;

    void OnEnable() override;
    void OnDisable() override;

    // Plans a path to the mesh point nearest `target` and starts along it. False, with the agent
    // left as it was, when the agent is not on the mesh or no complete path reaches the point.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return goal; }
    void ResetPath();

    bool isStopped() const { return stopped; }
    void SetIsStopped(bool value);
    void Stop() { SetIsStopped(true); }

    bool isOnNavMesh() const;
    bool hasPath() const { return following; }
    bool pathPending() const;
    // Along the path; 0 without one.
    float remainingDistance() const;
    // From the agent's position through the path's corners to its end; empty without a path.
    NavMeshPath path() const;
    Vector3 desiredVelocity() const;
    Vector3 velocity() const;
    // Moves the agent at this velocity in the next navigation step instead of its own (root motion).
    void SetVelocity(const Vector3& value) { velocityOverride = value; }

    // Places the agent at the mesh point nearest `position`; false when there is none near.
    bool Warp(const Vector3& position);

    // Navigation step plumbing.
    void JoinCrowd(NavigationSystem& navigation);
    void LeaveCrowd(NavigationSystem& navigation);
    void BeforeCrowdUpdate(NavigationSystem& navigation);
    void AfterCrowdUpdate(NavigationSystem& navigation, float dt);

private:
    void PushParameters(NavigationSystem& navigation) const;
    bool RequestTarget(NavigationSystem& navigation);

    int crowdIndex = -1;
    bool following = false; // a path was accepted and not reset
    bool stopped = false;
    bool arrived = false; // within the stopping distance: the crowd no longer drives it
    Vector3 goal{0.f, 0.f, 0.f};
    Vector3 written{0.f, 0.f, 0.f}; // the position the last step gave the object
    std::optional<Vector3> velocityOverride;
};

} // namespace Engine
