#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshRuntime.h"

#include <memory>
#include <string>
#include <vector>

class dtCrowd;

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;

// The navigation of one World (see WorldService): its mesh, the crowd its agents walk in and the
// obstacles carved into it, stepped once per frame after Update and the routines.
class NavigationSystem {
public:
    static constexpr FramePhase phase = FramePhase::Navigation;

    NavigationSystem();
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Replaces the mesh (none clears it); agents and obstacles are placed on the new one. False,
    // with `error` set, when the tiles cannot be loaded (the old mesh is then gone too).
    bool SetTiles(std::shared_ptr<const NavMeshTiles> tiles, std::string& error);
    NavMeshRuntime* mesh() { return runtime.get(); }
    dtCrowd* crowd() { return crowdState.get(); }

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    void Step();

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    void MakeCrowd();

    std::unique_ptr<NavMeshRuntime> runtime;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowdState;
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
};

} // namespace Engine
