/*
 * Owns one World's mesh and crowd and moves its agents and obstacles through each navigation step.
 * The crowd points into the mesh, so it is made after the mesh and dropped before it, with agents
 * leaving first and joining last. Step brings the carving up to date before the crowd moves.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

#include <DetourCrowd.h>

#include <algorithm>

namespace Engine {

namespace {
constexpr int MaxAgents = 256;
constexpr float MaxAgentRadius = 1.f;

// Drops refs whose object is gone and returns a separate vector, so an object that adds or removes
// itself during a loop doesn't disturb the iteration.
template <typename T> std::vector<T*> Live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
    std::vector<T*> out;
    for (const Ref<T>& ref : list) out.push_back(ref.Get());
    return out;
}
} // namespace

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavigationSystem::NavigationSystem() = default;
// Members are destroyed in reverse order of declaration, so the crowd goes before the mesh it
// uses.
NavigationSystem::~NavigationSystem() = default;

bool NavigationSystem::SetTiles(std::shared_ptr<const NavMeshTiles> tiles, std::string& error) {
    for (NavMeshAgent* agent : Live(agents)) agent->LeaveCrowd(*this);
    // Carve ids belong to the old mesh; a kept one would make Sync believe the shape is already
    // cut into the new one.
    for (NavMeshObstacle* obstacle : Live(obstacles)) obstacle->Forget();
    crowdState.reset();
    runtime.reset();
    if (!tiles) return true;
    runtime = NavMeshRuntime::Create(std::move(tiles), error);
    if (!runtime) return false;
    MakeCrowd();
    for (NavMeshAgent* agent : Live(agents)) agent->JoinCrowd(*this);
    return true;
}

void NavigationSystem::MakeCrowd() {
    crowdState.reset(dtAllocCrowd());
    if (!crowdState->init(MaxAgents, MaxAgentRadius, &runtime->mesh())) {
        crowdState.reset();
        return;
    }
    // The library's medium-quality avoidance settings.
    dtObstacleAvoidanceParams params = *crowdState->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 3;
    // Agents use this set when their obstacleAvoidanceType is 3.
    crowdState->setObstacleAvoidanceParams(3, &params);
    // The crowd plans with a filter of its own; sharing the flags keeps agents on the same
    // polygons that Path uses.
    crowdState->getEditableFilter(0)->setIncludeFlags(runtime->filter().getIncludeFlags());
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    if (std::find(agents.begin(), agents.end(), &agent) == agents.end()) agents.emplace_back(&agent);
    agent.JoinCrowd(*this);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    agent.LeaveCrowd(*this);
    std::erase_if(agents, [&](const Ref<NavMeshAgent>& ref) { return ref == &agent; });
}

void NavigationSystem::Add(NavMeshObstacle& obstacle) {
    if (std::find(obstacles.begin(), obstacles.end(), &obstacle) == obstacles.end()) obstacles.emplace_back(&obstacle);
}

void NavigationSystem::Remove(NavMeshObstacle& obstacle) {
    std::erase_if(obstacles, [&](const Ref<NavMeshObstacle>& ref) { return ref == &obstacle; });
}

void NavigationSystem::Step() {
    if (!runtime || !crowdState) return;
    for (NavMeshObstacle* obstacle : Live(obstacles)) obstacle->Sync(*runtime);
    runtime->Update();
    const std::vector<NavMeshAgent*> walking = Live(agents);
    for (NavMeshAgent* agent : walking) agent->BeforeCrowdUpdate(*this);
    const float dt = Time::deltaTime();
    // With no time passing the crowd stands still, but carving and both agent calls still run.
    if (dt > 0.f) crowdState->update(dt, nullptr);
    for (NavMeshAgent* agent : walking) agent->AfterCrowdUpdate(*this, dt);
}

} // namespace Engine
