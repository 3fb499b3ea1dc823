#pragma once

#include "engine/navigation/NavMeshSources.h"
#include "engine/navigation/NavMeshTiles.h"

#include <memory>
#include <string>

namespace Engine {

struct NavMeshBuildResult {
    std::shared_ptr<const NavMeshTiles> tiles; // empty when the build failed
    std::string error;
};

// Rasterises the sources tile by tile into walkable layers (Recast). Walkable triangles steeper
// than the agent's slope are not walkable; solids only take room away.
class NavMeshBuilder {
public:
    static NavMeshBuildResult Build(const NavMeshSources& sources);
};

} // namespace Engine
