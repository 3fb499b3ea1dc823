#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/TriangleSoup.h"

namespace Engine {

// What a navigation mesh is built from: surfaces agents may walk on, and geometry that only takes
// room away from them (walls, furniture).
struct NavMeshSources {
    TriangleSoup walkable;
    TriangleSoup blocking;
    NavMeshBuildSettings settings;
};

} // namespace Engine
