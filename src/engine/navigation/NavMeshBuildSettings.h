#pragma once

namespace Engine {

// The agent a navigation mesh is built for, and the grid it is rasterised on (metres, degrees).
struct NavMeshBuildSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;
    float agentSlope = 45.f;
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    int tileSize = 64; // cells along each side of a tile
};

} // namespace Engine
