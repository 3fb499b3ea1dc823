/*
 * Turns triangle soups into compressed layers for a Detour tile cache. Build validates the input,
 * merges the soups into one Geometry, converts the agent's size to whole cells and runs BuildTile
 * over a grid of tiles. BuildTile takes one tile through Recast, from raster to layers, and
 * appends the encoded layers to the shared NavMeshTiles. Solids act twice: their triangles are
 * rasterised as unwalkable, and their outlines later clear the walkable area inside them. A
 * failure at any stage discards the whole result.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/TileCacheCodec.h"

#include <DetourNavMesh.h>
#include <Recast.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Engine {

namespace {

// Both soups in the arrays Recast reads, with an area per triangle.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    float boundsMin[3] = {0, 0, 0};
    float boundsMax[3] = {0, 0, 0};

    // Walkable triangles count whichever way they are wound: colliders do not agree on a winding.
    void Add(const TriangleSoup& soup, bool walkable, float slopeDegrees) {
        // A soup's indices count from its own first vertex. With 100 vertices already stored, its
        // index 2 becomes 102.
        const int offset = static_cast<int>(vertices.size() / 3);
        for (const Vector3& v : soup.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        for (const int index : soup.indices) triangles.push_back(index + offset);
        // The upward share of a unit normal is the cosine of the slope. A 45 degree limit gives
        // 0.707, so a 30 degree triangle (0.866) passes and a 60 degree one (0.5) does not.
        const float leastUp = std::cos(slopeDegrees * 3.14159265f / 180.f);
        for (std::size_t t = 0; t + 2 < soup.indices.size(); t += 3) {
            unsigned char area = RC_NULL_AREA;
            // The range test guards the vertex reads below, because IndicesValid runs only after
            // the soups have been merged.
            if (walkable && InRange(soup, t)) {
                const Vector3& a = soup.vertices[static_cast<std::size_t>(soup.indices[t])];
                const glm::vec3 normal = glm::cross(soup.vertices[static_cast<std::size_t>(soup.indices[t + 1])] - a,
                                                    soup.vertices[static_cast<std::size_t>(soup.indices[t + 2])] - a);
                const float length = glm::length(normal);
                // A triangle without area has a zero normal; testing the length first avoids
                // dividing by it. It still gets an area entry, since Recast expects one per
                // triangle.
                if (length > 0.f && std::abs(normal.y) / length >= leastUp) area = RC_WALKABLE_AREA;
            }
            areas.push_back(area);
        }
    }
    static bool InRange(const TriangleSoup& soup, std::size_t t) {
        const int count = static_cast<int>(soup.vertices.size());
        for (std::size_t i = t; i < t + 3; ++i)
            if (soup.indices[i] < 0 || soup.indices[i] >= count) return false;
        return true;
    }
    // The solid's outline from above (its vertices' convex hull) and its height range.
    void AddOutline(const TriangleSoup& solid) {
        std::vector<Vector3> points = solid.vertices;
        if (points.size() < 3) return;
        // The hull is built as a monotone chain, which needs the points in order of x, then z: one
        // pass to the right makes the first side, one back to the left makes the other.
        std::sort(points.begin(), points.end(),
                  [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
        // Cross product seen in the xz plane. Zero means the three points lie on a line, and the
        // loops below drop the middle point for zero as well as for a turn the wrong way, so only
        // true corners remain.
        auto turn = [](const Vector3& o, const Vector3& a, const Vector3& b) {
            return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
        };
        // A point can be pushed once in each pass, so twice the point count is enough room.
        std::vector<Vector3> hull(points.size() * 2);
        std::size_t k = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
            hull[k++] = points[i];
        }
        // Starts at the second to last point, since the last one already ends the first pass.
        // `lower` stops this pass from popping corners of the first.
        for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
            while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
            hull[k++] = points[i];
        }
        // The second pass ends on the starting point again, so the duplicate is dropped: the four
        // corners of a square leave k at 5 and a hull of 4.
        hull.resize(k > 1 ? k - 1 : k);
        // An upright flat wall collapses to a line from above and encloses nothing to clear; its
        // triangles still count in the raster.
        if (hull.size() < 3) return;
        Outline outline;
        outline.bottom = outline.top = solid.vertices.front().y;
        for (const Vector3& v : solid.vertices) {
            outline.bottom = std::min(outline.bottom, v.y);
            outline.top = std::max(outline.top, v.y);
        }
        for (const Vector3& v : hull) outline.corners.insert(outline.corners.end(), {v.x, v.y, v.z});
        outlines.push_back(std::move(outline));
    }
    struct Outline {
        std::vector<float> corners;
        float bottom = 0;
        float top = 0;
    };
    std::vector<Outline> outlines;

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool IndicesValid() const {
        return std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && i < vertexCount(); });
    }
};

// Recast objects must go back through Recast's own free functions. The overloads let one deleter
// serve the three types, so the early returns in BuildTile release what was made so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
    void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
    void operator()(rcHeightfieldLayerSet* h) const { rcFreeHeightfieldLayerSet(h); }
};

rcConfig TileConfig(const NavMeshTiles& tiles) {
    const NavMeshBuildSettings& s = tiles.settings;
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentSlope;
    config.walkableHeight = tiles.walkableHeight;
    config.walkableClimb = tiles.walkableClimb;
    config.walkableRadius = tiles.walkableRadius;
    config.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = s.tileSize;
    // The extra cells around a tile let filtering and erosion see the geometry next door, so
    // neighbouring tiles agree at their shared edge. A radius of 3 cells gives a border of 6 and a
    // raster of 64 + 12 = 76 cells a side.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    return config;
}

// The layers of one tile, appended to `tiles`; false when Recast ran out of memory.
bool BuildTile(const Geometry& geometry, int tx, int tz, NavMeshTiles& tiles, rcContext& context) {
    rcConfig config = TileConfig(tiles);
    const float tileWidth = static_cast<float>(config.tileSize) * config.cs;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    rcVcopy(config.bmin, geometry.boundsMin);
    rcVcopy(config.bmax, geometry.boundsMax);
    // The box is the tile plus its border on both sides, while y keeps the full height range. With
    // 0.1 m cells, 64 cells a tile, a border of 6 and bounds starting at 0, tile 1 spans 5.8 to
    // 13.4 m.
    config.bmin[0] = geometry.boundsMin[0] + static_cast<float>(tx) * tileWidth - border;
    config.bmin[2] = geometry.boundsMin[2] + static_cast<float>(tz) * tileWidth - border;
    config.bmax[0] = geometry.boundsMin[0] + static_cast<float>(tx + 1) * tileWidth + border;
    config.bmax[2] = geometry.boundsMin[2] + static_cast<float>(tz + 1) * tileWidth + border;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return false;
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                              geometry.areas.data(), geometry.triangleCount(), *solid, config.walkableClimb))
        return false;
    // This filter can turn low obstacles walkable when they are within climbing height of the
    // floor below, so it runs before the two that take away ledges and spaces too low to stand in.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return false;
    // Outlines are applied before erosion, so the agent's radius is kept clear around them as
    // well.
    for (const Geometry::Outline& outline : geometry.outlines)
        rcMarkConvexPolyArea(&context, outline.corners.data(), static_cast<int>(outline.corners.size() / 3), outline.bottom,
                             outline.top, RC_NULL_AREA, *compact);
    // Shrinking the area by the radius lets later path finding treat the agent as a point.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return false;
    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layerSet(rcAllocHeightfieldLayerSet());
    // Floors above one another, such as a bridge and the ground beneath it, come out as separate
    // layers. The border is cut off again here.
    if (!layerSet || !rcBuildHeightfieldLayers(&context, *compact, config.borderSize, config.walkableHeight, *layerSet))
        return false;

    TileCacheCodec codec;
    // A tile with no walkable ground has no layers and adds nothing, which is not a failure.
    for (int i = 0; i < layerSet->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layerSet->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache calls its second grid axis y; here it runs along z.
        header.ty = tz;
        header.tlayer = i;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        // The header stores these in single bytes. Build's upper limit of 255 on the tile size is
        // what keeps them from wrapping.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // Detour allocated the buffer, so the bytes are copied into the result and the original is
        // returned through dtFree.
        tiles.layers.emplace_back(data, data + size);
        dtFree(data);
    }
    return true;
}

} // namespace

NavMeshBuildResult NavMeshBuilder::Build(const NavMeshSources& sources) {
    const NavMeshBuildSettings& s = sources.settings;
    // Cell sizes are divisors further down, so zero must be refused here.
    if (s.cellSize <= 0.f || s.cellHeight <= 0.f || s.tileSize < 8 || s.tileSize > 255 || s.agentRadius < 0.f ||
        s.agentHeight <= 0.f)
        return {nullptr, "the build settings are out of range"};
    if (sources.walkable.triangleCount() == 0) return {nullptr, "there are no walkable triangles"};
    if (sources.walkable.indices.size() % 3 != 0)
        return {nullptr, "a triangle list does not hold three indices per triangle"};

    Geometry geometry;
    geometry.Add(sources.walkable, true, s.agentSlope);
    for (const TriangleSoup& solid : sources.solids) {
        if (solid.indices.size() % 3 != 0) return {nullptr, "a triangle list does not hold three indices per triangle"};
        geometry.Add(solid, false, s.agentSlope);
        geometry.AddOutline(solid);
    }
    // Must pass before the bounds and raster calls, which use the arrays without checking indices.
    if (!geometry.IndicesValid()) return {nullptr, "a triangle index is outside its vertices"};
    rcContext context(false);
    // The bounds take in the solids too, so a solid reaching beyond the floor enlarges the tile
    // grid.
    rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), geometry.boundsMin, geometry.boundsMax);

    auto tiles = std::make_shared<NavMeshTiles>();
    tiles->settings = s;
    tiles->origin = Vector3(geometry.boundsMin[0], geometry.boundsMin[1], geometry.boundsMin[2]);
    // Rounding always goes against the agent: height and radius up, climb down. With 0.05 m cell
    // height, 1.83 m becomes 37 cells and a climb of 0.42 m becomes 8; with 0.1 m cells, a radius
    // of 0.35 m becomes 4.
    tiles->walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    tiles->walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    tiles->walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    int gridWidth = 0;
    int gridDepth = 0;
    rcCalcGridSize(geometry.boundsMin, geometry.boundsMax, s.cellSize, &gridWidth, &gridDepth);
    // Integer division rounded up, so a partly filled last tile counts: 130 cells at 64 a tile
    // give 193 / 64 = 3.
    tiles->tilesX = (gridWidth + s.tileSize - 1) / s.tileSize;
    tiles->tilesZ = (gridDepth + s.tileSize - 1) / s.tileSize;
    // Multiplied as long long so that a huge area cannot overflow int and slip under the limit; 64
    // by 64 tiles still pass.
    if (static_cast<long long>(tiles->tilesX) * tiles->tilesZ > 4096) return {nullptr, "the walkable area is too large"};

    for (int tz = 0; tz < tiles->tilesZ; ++tz)
        for (int tx = 0; tx < tiles->tilesX; ++tx)
            if (!BuildTile(geometry, tx, tz, *tiles, context)) return {nullptr, "rasterising a tile failed"};
    if (tiles->layers.empty()) return {nullptr, "no area is wide and high enough for the agent"};
    return {std::move(tiles), {}};
}

} // namespace Engine
