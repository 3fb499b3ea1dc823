/*
 * Turns built tile layers into a live Detour mesh, answers point and path queries on it and carves
 * obstacles through the tile cache. Create loads the layers into the cache, builds mesh tiles from
 * them and then starts the query; Sample, NearestPolygon and Path share the filter kept in Parts.
 * Adding or removing an obstacle only queues a request and sets pending. Update passes the
 * requests on and rebuilds touched tiles, so queries see a carve only after it.
 */
#include "engine/navigation/NavMeshRuntime.h"

#include "engine/navigation/TileCacheCodec.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
// WalkableFlags sets this bit and the filter asks for it, so the queries here pass over a polygon
// whose flags are 0.
constexpr unsigned short WalkFlag = 1;
constexpr int MaxPathPolygons = 512;
constexpr int LayersPerTile = 4;

// The tile cache calls this for each mesh tile it builds, rebuilds after a carve included, so new
// polygons get their flags again. Without it the filter would refuse them.
struct WalkableFlags : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = polyAreas[i] == DT_TILECACHE_NULL_AREA ? 0 : WalkFlag;
    }
};

// Smallest power of two not below v: 5 gives 8, 8 stays 8, 0 gives 1.
unsigned NextPowerOfTwo(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}
// Rounded down: 8 gives 3, 9 gives 3, and both 0 and 1 give 0.
unsigned Log2(unsigned v) {
    unsigned bits = 0;
    while ((1u << (bits + 1)) <= v) ++bits;
    return bits;
}
} // namespace

// The tile cache keeps pointers to the codec, flags and allocator, so they live here at a fixed
// address for as long as the runtime.
struct NavMeshRuntime::Parts {
    TileCacheCodec codec;
    WalkableFlags flags;
    dtTileCacheAlloc alloc;
    dtQueryFilter filter;
    bool pending = false;
};

NavMeshRuntime::NavMeshRuntime() : parts(std::make_unique<Parts>()) {
    parts->filter.setIncludeFlags(WalkFlag);
}

// The body runs before the members are destroyed, so the cache is freed while the allocator and
// codec it points to still exist. Detour's free functions accept null, which a Create that stopped
// early can leave.
NavMeshRuntime::~NavMeshRuntime() {
    dtFreeNavMeshQuery(navQuery);
    dtFreeTileCache(tileCache);
    dtFreeNavMesh(navMesh);
}

std::unique_ptr<NavMeshRuntime> NavMeshRuntime::Create(std::shared_ptr<const NavMeshTiles> tiles, std::string& error) {
    // The constructor is private, out of make_unique's reach. Each early return below frees
    // whatever was made so far through this pointer.
    std::unique_ptr<NavMeshRuntime> runtime(new NavMeshRuntime());
    runtime->tiles = std::move(tiles);
    const NavMeshTiles& t = *runtime->tiles;
    const NavMeshBuildSettings& s = t.settings;

    dtTileCacheParams cacheParams{};
    std::memcpy(cacheParams.orig, &t.origin.x, sizeof(float) * 3);
    cacheParams.cs = s.cellSize;
    cacheParams.ch = s.cellHeight;
    cacheParams.width = s.tileSize;
    cacheParams.height = s.tileSize;
    cacheParams.walkableHeight = s.agentHeight;
    cacheParams.walkableRadius = s.agentRadius;
    cacheParams.walkableClimb = s.agentClimb;
    cacheParams.maxSimplificationError = 1.3f;
    // An upper bound over the whole grid: 3 by 2 tiles make room for 24 layers.
    cacheParams.maxTiles = t.tilesX * t.tilesZ * LayersPerTile;
    cacheParams.maxObstacles = 256;
    runtime->tileCache = dtAllocTileCache();
    runtime->navMesh = dtAllocNavMesh();
    runtime->navQuery = dtAllocNavMeshQuery();
    if (!runtime->tileCache || !runtime->navMesh || !runtime->navQuery ||
        dtStatusFailed(runtime->tileCache->init(&cacheParams, &runtime->parts->alloc, &runtime->parts->codec,
                                                &runtime->parts->flags))) {
        error = "the tile cache could not be made";
        return nullptr;
    }

    dtNavMeshParams meshParams{};
    std::memcpy(meshParams.orig, &t.origin.x, sizeof(float) * 3);
    // In world units: 48 cells of 0.25 make a tile 12 wide. It must match the cache's cells per
    // tile, or the two grids would disagree on where a tile lies.
    meshParams.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    meshParams.tileHeight = meshParams.tileWidth;
    // Tile and polygon indices share 22 bits of a polygon reference. 24 tiles round up to 32,
    // which takes 5 bits and leaves 17, or 131072 polygons per tile; the cap of 14 keeps at least
    // 8 bits for polygons.
    const unsigned tileBits = std::min(14u, Log2(NextPowerOfTwo(static_cast<unsigned>(cacheParams.maxTiles))));
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    if (dtStatusFailed(runtime->navMesh->init(&meshParams))) {
        error = "the navigation mesh could not be made";
        return nullptr;
    }
    for (const std::vector<std::uint8_t>& layer : t.layers) {
        // The cache takes ownership of this copy and frees it with dtFree, so it must come from
        // dtAlloc. The shared tiles stay untouched for the next runtime.
        auto* data = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
        std::memcpy(data, layer.data(), layer.size());
        if (dtStatusFailed(runtime->tileCache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA,
                                                       nullptr))) {
            // A refused tile was not taken over, so the copy is still ours to free.
            dtFree(data);
            error = "a tile could not be added";
            return nullptr;
        }
    }
    for (int tz = 0; tz < t.tilesZ; ++tz)
        for (int tx = 0; tx < t.tilesX; ++tx) runtime->tileCache->buildNavMeshTilesAt(tx, tz, runtime->navMesh);
    if (dtStatusFailed(runtime->navQuery->init(runtime->navMesh, 4096))) {
        error = "the navigation query could not be made";
        return nullptr;
    }
    return runtime;
}

const dtQueryFilter& NavMeshRuntime::filter() const { return parts->filter; }

int NavMeshRuntime::PolygonCount() const {
    int count = 0;
    // Detour's public getTile is the const overload, hence the const reference. Unused tile slots
    // have no header and are skipped.
    const dtNavMesh& constMesh = *navMesh;
    for (int i = 0; i < navMesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = constMesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

NavMeshHit NavMeshRuntime::Sample(const Vector3& point, float radius) {
    NavMeshHit result;
    // Written as a negation so that a NaN radius is refused along with negative ones.
    if (!(radius >= 0.f)) return result;
    const float extents[3] = {radius, radius, radius};
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(navQuery->findNearestPoly(&point.x, extents, &parts->filter, &polygon, nearest)) || !polygon)
        return result;
    const Vector3 found(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::distance(found, point);
    // The search covers a box, whose corners lie outside the sphere: with radius 1, a point 0.8
    // away along both x and z is about 1.13 away and is dropped.
    if (distance > radius) return result;
    return {true, found, distance};
}

std::uint64_t NavMeshRuntime::NearestPolygon(const Vector3& point, Vector3& onMesh) {
    // At least 1 unit: an agent radius of 0.5 reaches 2, while 0.2 would give 0.8 and is raised to
    // 1.
    const float reach = std::max(1.f, settings().agentRadius * 4.f);
    const float extents[3] = {reach, settings().agentHeight, reach};
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(navQuery->findNearestPoly(&point.x, extents, &parts->filter, &polygon, nearest))) return 0;
    // The search also succeeds when it finds nothing, leaving polygon 0; onMesh is then left as
    // the caller had it.
    if (polygon) onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return polygon;
}

NavMeshPath NavMeshRuntime::Path(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    Vector3 start;
    Vector3 end;
    const dtPolyRef startPolygon = NearestPolygon(from, start);
    const dtPolyRef endPolygon = NearestPolygon(to, end);
    if (!startPolygon || !endPolygon) return path;
    dtPolyRef polygons[MaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(navQuery->findPath(startPolygon, endPolygon, &start.x, &end.x, &parts->filter, polygons, &count,
                                          MaxPathPolygons)) ||
        count == 0)
        return path;
    Vector3 reached = end;
    // When the target can't be reached, the search returns the route to the polygon nearest it.
    // The end point is moved onto that polygon so that the corners stay inside the route.
    if (polygons[count - 1] != endPolygon) navQuery->closestPointOnPoly(polygons[count - 1], &end.x, &reached.x, nullptr);
    float corners[MaxPathPolygons * 3];
    int cornerCount = 0;
    navQuery->findStraightPath(&start.x, &reached.x, polygons, count, corners, nullptr, nullptr, &cornerCount,
                               MaxPathPolygons);
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = polygons[count - 1] == endPolygon ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

std::uint32_t NavMeshRuntime::AddCylinder(const Vector3& base, float radius, float height) {
    dtObstacleRef id = 0;
    if (dtStatusFailed(tileCache->addObstacle(&base.x, radius, height, &id))) return 0;
    parts->pending = true;
    return id;
}

std::uint32_t NavMeshRuntime::AddBox(const Vector3& center, const Vector3& halfExtents, float yawRadians) {
    dtObstacleRef id = 0;
    if (dtStatusFailed(tileCache->addBoxObstacle(&center.x, &halfExtents.x, yawRadians, &id))) return 0;
    parts->pending = true;
    return id;
}

void NavMeshRuntime::RemoveObstacle(std::uint32_t id) {
    // Id 0 means nothing was carved, so callers may pass it without checking.
    if (id && dtStatusSucceed(tileCache->removeObstacle(id))) parts->pending = true;
}

bool NavMeshRuntime::Update() {
    if (!parts->pending) return false;
    // The cache takes a bounded number of requests per call; carve everything asked for this frame.
    bool upToDate = false;
    // A call also rebuilds at most one tile, so four touched tiles take four calls; the cap bounds
    // the work in one frame.
    for (int i = 0; i < 64 && !upToDate; ++i)
        if (dtStatusFailed(tileCache->update(0.f, navMesh, &upToDate))) break;
    parts->pending = false;
    return true;
}

} // namespace Engine
