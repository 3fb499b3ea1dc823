/*
 * Ties an object to one agent of a Detour crowd, known here by crowdIndex, which is -1 while it
 * has no place there. Around a crowd update, BeforeCrowdUpdate sends the current settings and
 * AfterCrowdUpdate copies the crowd's position to the transform. Both rely on `written`, the
 * position last given to the object, to tell an outside move from the crowd's own. The destination
 * lives in `goal`, `following` and `arrived` rather than in the crowd alone, so it can be
 * requested again after the agent leaves and rejoins.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorldService.h"
#include "engine/math/QuaternionMath.h"
#include "engine/navigation/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <glm/geometric.hpp>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::NavMeshAgent, Engine::Behaviour, "Engine.NavMeshAgent") {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

namespace {

// Sizes the stack buffers in path(); a path with more corners is cut off there, and the remaining
// distance then covers only the part returned.
constexpr int MaxCorners = 256;
// Nearer than this to the end of its path an agent counts as there, whatever its stopping distance.
constexpr float ArrivalSlack = 0.05f;

NavigationSystem* System() {
    World* world = World::CurrentOrNull();
    return world ? WorldService<NavigationSystem>::Find(*world) : nullptr;
}

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }

dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    // Stopping only caps the speed at 0. The agent keeps its target and its place in the crowd, so
    // clearing the flag lets it walk on without a new destination.
    p.maxSpeed = agent.isStopped() ? 0.f : agent.speed;
    // Both ranges grow with the body: a radius of 0.3 looks 3.6 m around for neighbours and
    // obstacles, and 9 m along the path for shortcuts.
    p.collisionQueryRange = agent.radius * 12.f;
    p.pathOptimizationRange = agent.radius * 30.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    p.separationWeight = 2.f;
    return p;
}

} // namespace

void NavMeshAgent::OnEnable() { WorldService<NavigationSystem>::Current().Add(*this); }

// Uses the lookup that may find nothing, so disabling without a current World or system has no
// effect.
void NavMeshAgent::OnDisable() {
    if (NavigationSystem* navigation = System()) navigation->Remove(*this);
}

void NavMeshAgent::JoinCrowd(NavigationSystem& navigation) {
    dtCrowd* crowd = navigation.crowd();
    // An agent that already has an index is left alone, so a repeated call cannot add it twice.
    if (!crowd || crowdIndex >= 0) return;
    const dtCrowdAgentParams params = ParametersOf(*this);
    const Vector3 position = transform().position();
    crowdIndex = crowd->addAgent(&position.x, &params);
    if (crowdIndex < 0) {
        Log::Warning("NavMeshAgent::JoinCrowd:: " + gameObject().name + " could not join the crowd: it is full");
        return;
    }
    // The crowd moves a new agent to the nearest mesh point, so its position is read back rather
    // than assumed. `written` must match the transform afterwards, or the next BeforeCrowdUpdate
    // would take the difference for an outside move.
    written = ToVector(crowd->getAgent(crowdIndex)->npos);
    if (isOnNavMesh()) transform().SetPosition(written);
    // A new crowd agent has no target, so an unfinished journey is requested again, for example
    // after a Warp.
    if (following && !arrived) RequestTarget(navigation);
}

void NavMeshAgent::LeaveCrowd(NavigationSystem& navigation) {
    if (crowdIndex >= 0 && navigation.crowd()) navigation.crowd()->removeAgent(crowdIndex);
    // The index is dropped even when the crowd is already gone; a stale one would make JoinCrowd
    // return early.
    crowdIndex = -1;
}

bool NavMeshAgent::isOnNavMesh() const {
    NavigationSystem* navigation = System();
    if (crowdIndex < 0 || !navigation || !navigation->crowd()) return false;
    const dtCrowdAgent* agent = navigation->crowd()->getAgent(crowdIndex);
    // Having an index is not enough: an agent added too far from the mesh is active in the crowd
    // but not in the walking state.
    return agent && agent->active && agent->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::RequestTarget(NavigationSystem& navigation) {
    Vector3 onMesh = goal;
    // The crowd wants a polygon as well as a point on it, so the goal is looked up anew for each
    // request. A reference of 0 means no polygon was near.
    const dtPolyRef polygon = navigation.mesh()->NearestPolygon(goal, onMesh);
    return polygon && navigation.crowd()->requestMoveTarget(crowdIndex, polygon, &onMesh.x);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavigationSystem* navigation = System();
    if (!navigation || !isOnNavMesh()) return false;
    // This path only proves that the target can be reached and supplies its end point; the crowd
    // plans its own route from the request below.
    const NavMeshPath planned = navigation->mesh()->Path(transform().position(), target);
    if (planned.status != NavMeshPathStatus::PathComplete || planned.corners.empty()) return false;
    const Vector3 previousGoal = goal;
    // RequestTarget reads `goal`, so it is set first and put back if the request is refused. The
    // flags change only after success, which leaves an earlier journey intact on failure.
    goal = planned.corners.back();
    if (!RequestTarget(*navigation)) {
        goal = previousGoal;
        return false;
    }
    following = true;
    arrived = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    following = false;
    arrived = false;
    NavigationSystem* navigation = System();
    if (navigation && navigation->crowd() && crowdIndex >= 0) navigation->crowd()->resetMoveTarget(crowdIndex);
}

void NavMeshAgent::SetIsStopped(bool value) {
    stopped = value;
    if (NavigationSystem* navigation = System(); navigation && crowdIndex >= 0) PushParameters(*navigation);
}

void NavMeshAgent::PushParameters(NavigationSystem& navigation) const {
    if (!navigation.crowd() || crowdIndex < 0) return;
    const dtCrowdAgentParams params = ParametersOf(*this);
    navigation.crowd()->updateAgentParameters(crowdIndex, &params);
}

bool NavMeshAgent::pathPending() const {
    NavigationSystem* navigation = System();
    if (!following || arrived || crowdIndex < 0 || !navigation || !navigation->crowd()) return false;
    // The crowd answers a request during later updates; these three states cover the time until it
    // has a route.
    const unsigned char state = navigation->crowd()->getAgent(crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath result;
    NavigationSystem* navigation = System();
    if (!following || !isOnNavMesh()) return result;
    dtCrowdAgent* agent = navigation->crowd()->getEditableAgent(crowdIndex);
    result.corners.push_back(ToVector(agent->npos));
    result.status = NavMeshPathStatus::PathComplete;
    // There is no usable corridor to the goal in these cases, so the path is the straight line to
    // it. From (0, 0, 0) to a goal at (3, 0, 4) that makes 5 m, which may be shorter than the real
    // route.
    if (arrived || pathPending()) {
        result.corners.push_back(goal);
        return result;
    }
    float corners[MaxCorners * 3];
    unsigned char flags[MaxCorners];
    dtPolyRef polygons[MaxCorners];
    const int count = agent->corridor.findCorners(corners, flags, polygons, MaxCorners, &navigation->mesh()->query(),
                                                  &navigation->mesh()->filter());
    for (int i = 0; i < count; ++i) result.corners.push_back(ToVector(corners + i * 3));
    return result;
}

float NavMeshAgent::remainingDistance() const { return path().Length(); }

Vector3 NavMeshAgent::desiredVelocity() const {
    // After arrival the crowd no longer steers towards the goal, so no movement is reported as
    // wanted. Otherwise nvel is the velocity chosen after obstacle avoidance, while velocity()
    // reads the one actually reached under the acceleration limit.
    if (!isOnNavMesh() || arrived) return Vector3(0.f);
    return ToVector(System()->crowd()->getAgent(crowdIndex)->nvel);
}

Vector3 NavMeshAgent::velocity() const {
    if (!isOnNavMesh()) return Vector3(0.f);
    return ToVector(System()->crowd()->getAgent(crowdIndex)->vel);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavigationSystem* navigation = System();
    if (!navigation || !navigation->mesh() || !isActiveAndEnabled()) return false;
    Vector3 onMesh = position;
    // Checked before leaving the crowd, so a position with no mesh near it costs the agent neither
    // its place nor its path. Leaving and rejoining then starts a fresh corridor at the new point.
    if (!navigation->mesh()->NearestPolygon(position, onMesh)) return false;
    LeaveCrowd(*navigation);
    transform().SetPosition(onMesh);
    JoinCrowd(*navigation);
    return isOnNavMesh();
}

void NavMeshAgent::BeforeCrowdUpdate(NavigationSystem& navigation) {
    if (crowdIndex < 0) return;
    // Moved by other code since the last step: continue from where it was put.
    if (glm::distance(transform().position(), written) > 1e-3f) {
        Warp(transform().position());
        // Rejoining can fail and leave the index at -1, so it is tested again.
        if (crowdIndex < 0) return;
    }
    PushParameters(navigation);
}

void NavMeshAgent::AfterCrowdUpdate(NavigationSystem& navigation, float dt) {
    // Taken out before the early return, so an override lasts for one step at most, even one in
    // which the agent could not move.
    const std::optional<Vector3> overridden = std::exchange(velocityOverride, std::nullopt);
    if (!isOnNavMesh() || dt <= 0.f) return;
    dtCrowdAgent* agent = navigation.crowd()->getEditableAgent(crowdIndex);
    if (overridden) {
        // Starts from the position before this step, so the override replaces the crowd's movement
        // instead of adding to it: from x = 1, 2 m/s over 0.05 s gives x = 1.1. The corridor then
        // keeps the result on the mesh, and position and velocity are stored in the agent so that
        // the next crowd update continues from them.
        const Vector3 wanted = written + *overridden * dt;
        agent->corridor.movePosition(&wanted.x, &navigation.mesh()->query(), &navigation.mesh()->filter());
        dtVcopy(agent->npos, agent->corridor.getPos());
        dtVcopy(agent->vel, &overridden->x);
    }
    written = ToVector(agent->npos);
    transform().SetPosition(written);

    const Vector3 flat(agent->vel[0], 0.f, agent->vel[2]);
    // At very low speed the direction is mostly noise, and a zero vector has none. The turn is
    // limited per step: 120 degrees per second over 0.02 s allows 2.4 degrees.
    if (updateRotation && glm::length(flat) > 0.05f)
        transform().SetRotation(QuaternionMath::RotateTowards(transform().rotation(), QuaternionMath::LookRotation(flat),
                                                              angularSpeed * dt));

    // Waiting for a valid target keeps the straight-line distance of a pending path from counting
    // as arrival. `following` stays true afterwards, so hasPath() still holds until ResetPath.
    if (following && !arrived && !pathPending() && agent->targetState == DT_CROWDAGENT_TARGET_VALID &&
        remainingDistance() <= std::max(stoppingDistance, ArrivalSlack)) {
        arrived = true;
        navigation.crowd()->resetMoveTarget(crowdIndex);
    }
}

} // namespace Engine
