#pragma once

#include "engine/navigation/NavMeshBuilder.h"

#include <string_view>

namespace Engine {

// Built tiles in memory for the life of the process, by scene name and a hash of what was built
// from: loading the same scene again reuses them instead of rasterising again.
class NavMeshCache {
public:
    static NavMeshBuildResult Get(std::string_view sceneName, const NavMeshSources& sources);
    // How many builds the cache had to run (misses).
    static int BuildCount();
};

} // namespace Engine
