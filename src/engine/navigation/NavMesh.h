#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSources.h"

#include <string>
#include <string_view>

namespace Engine {

// The current World's navigation mesh: loading it, and queries on it.
class NavMesh {
public:
    // Builds (or takes from the cache, under `sceneName` and the sources' content) and makes it
    // the World's mesh. Empty on success, else why it failed (the World then has no mesh).
    static std::string Load(std::string_view sceneName, const NavMeshSources& sources);
    static void Clear();
    static bool HasMesh();
    static int PolygonCount();

    // The nearest mesh point within `maxDistance` of `point`.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance);
    // True when a complete path joins the mesh points nearest both ends; `path` also holds a
    // partial one (to the nearest reachable point) and says which it is.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
};

} // namespace Engine
