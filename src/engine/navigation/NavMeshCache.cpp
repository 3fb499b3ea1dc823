/*
 * Keeps finished tile sets under the scene name and a hash of the build's input, so equal sources
 * share one read-only result. A failed build is not stored, so asking again builds and counts
 * again. The static reset empties both the map and the count.
 */
#include "engine/navigation/NavMeshCache.h"

#include "engine/core/StaticResets.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Engine {

namespace {

struct State {
    std::map<std::pair<std::string, std::uint64_t>, std::shared_ptr<const NavMeshTiles>, std::less<>> tiles;
    int builds = 0;
};
// Created on first use, so it can be reached whatever order static objects are initialised in.
State& state() {
    static State s;
    return s;
}
const StaticReset reset{[] { state() = {}; }};

// FNV-1a over the bytes of everything the build reads.
class Hash {
public:
    // Hashes raw bytes, so T must have no padding. 0 and -0 differ here, which costs only an extra
    // build.
    template <typename T> void Add(const T& value) { AddBytes(&value, sizeof(T)); }
    template <typename T> void AddAll(const std::vector<T>& values) {
        // The count goes in first to mark where a list ends; otherwise [1, 2], [3] and [1], [2, 3]
        // would hash alike.
        Add(values.size());
        if (!values.empty()) AddBytes(values.data(), values.size() * sizeof(T));
    }
    void Add(const TriangleSoup& soup) {
        AddAll(soup.vertices);
        AddAll(soup.indices);
    }
    std::uint64_t value() const { return h; }

private:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t h = 14695981039346656037ull;
};

std::uint64_t HashOf(const NavMeshSources& sources) {
    Hash hash;
    hash.Add(sources.walkable);
    hash.Add(sources.solids.size());
    for (const TriangleSoup& solid : sources.solids) hash.Add(solid);
    const NavMeshBuildSettings& s = sources.settings;
    // A setting that affects the build must be hashed here, or changing it would return the old
    // tiles.
    for (const float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight})
        hash.Add(f);
    hash.Add(s.tileSize);
    return hash.value();
}

} // namespace

NavMeshBuildResult NavMeshCache::Get(std::string_view sceneName, const NavMeshSources& sources) {
    auto key = std::make_pair(std::string(sceneName), HashOf(sources));
    if (auto found = state().tiles.find(key); found != state().tiles.end()) return {found->second, {}};
    ++state().builds;
    NavMeshBuildResult result = NavMeshBuilder::Build(sources);
    if (result.tiles) state().tiles.emplace(std::move(key), result.tiles);
    return result;
}

int NavMeshCache::BuildCount() { return state().builds; }

} // namespace Engine
