#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshTiles.h"

#include <cstdint>
#include <memory>
#include <string>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace Engine {

// A live navigation mesh made from built tiles: Detour's mesh and queries, and the tile cache that
// carves obstacles into it. Each World's mesh is its own, so carving never touches the cache.
class NavMeshRuntime {
public:
    // Empty, with `error` set, when the tiles cannot be loaded.
    static std::unique_ptr<NavMeshRuntime> Create(std::shared_ptr<const NavMeshTiles> tiles, std::string& error);
    ~NavMeshRuntime();
    NavMeshRuntime(const NavMeshRuntime&) = delete;
    NavMeshRuntime& operator=(const NavMeshRuntime&) = delete;

    dtNavMesh& mesh() { return *navMesh; }
    dtNavMeshQuery& query() { return *navQuery; }
    const dtQueryFilter& filter() const;
    const NavMeshBuildSettings& settings() const { return tiles->settings; }
    int PolygonCount() const;

    // The nearest mesh point within `radius` of `point`.
    NavMeshHit Sample(const Vector3& point, float radius);
    // The nearest polygon to `point` within the agent's reach (half-extents scaled from the
    // agent's size); 0 when none, with `onMesh` set to the point on it.
    std::uint64_t NearestPolygon(const Vector3& point, Vector3& onMesh);
    NavMeshPath Path(const Vector3& from, const Vector3& to);

    // Obstacles carve at the next Update. Ids are 0 when the cache is full.
    std::uint32_t AddCylinder(const Vector3& base, float radius, float height);
    std::uint32_t AddBox(const Vector3& center, const Vector3& halfExtents, float yawRadians);
    void RemoveObstacle(std::uint32_t id);
    // Rebuilds the tiles obstacles touched; true when any changed.
    bool Update();

private:
    struct Parts;
    NavMeshRuntime();

    std::shared_ptr<const NavMeshTiles> tiles;
    std::unique_ptr<Parts> parts;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* navQuery = nullptr;
    dtTileCache* tileCache = nullptr;
};

} // namespace Engine
