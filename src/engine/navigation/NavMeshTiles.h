#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cstdint>
#include <vector>

namespace Engine {

// The rasterised result of a build: one layer blob per walkable level of each tile, from which a
// live navigation mesh (with its carving obstacles) is made without rasterising again.
struct NavMeshTiles {
    NavMeshBuildSettings settings;
    Vector3 origin{0.f, 0.f, 0.f};
    int tilesX = 0;
    int tilesZ = 0;
    int walkableHeight = 0; // in cells
    int walkableClimb = 0;
    int walkableRadius = 0;
    std::vector<std::vector<std::uint8_t>> layers;
};

} // namespace Engine
