#pragma once

#include "engine/navigation/NavMeshSources.h"

namespace Engine {

class Scene;

// Every scene that loads gets the navigation mesh of its colliders: the world-space triangles of
// those tagged "Floor" are walked on, every other static solid collider takes room away, apart
// from agents and obstacles themselves (they move, or carve while they stand). Each blocking
// collider is a solid: what stands under its outline within its height is not walkable.
class NavMeshSceneBuild {
public:
    static void Build(Scene& scene);
    // What the loaded scenes give the navigation mesh now.
    static NavMeshSources Collect();
};

} // namespace Engine
