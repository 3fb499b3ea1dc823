#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/TriangleSoup.h"

#include <vector>

namespace Engine {

// What a navigation mesh is built from: surfaces agents may walk on, and solids that only take room
// away from them (walls, furniture). A solid is one closed shape: nothing under its outline and
// within its height is walkable, whatever its inside looks like to the rasteriser.
struct NavMeshSources {
    TriangleSoup walkable;
    std::vector<TriangleSoup> solids;
    NavMeshBuildSettings settings;
};

} // namespace Engine
