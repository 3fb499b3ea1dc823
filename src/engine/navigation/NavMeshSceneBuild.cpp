/*
 * Gives each loaded scene its navigation mesh from the colliders present. A static initialiser
 * registers Build with SceneManager; Build has Collect sort the colliders into walkable triangles
 * and blocking solids, then loads the result under the scene's name. A failed load is logged and
 * does not stop the scene.
 */
#include "engine/navigation/NavMeshSceneBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTriangles.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {
constexpr const char* WalkableTag = "Floor";

[[maybe_unused]] const bool registered = [] {
    SceneManager::AddBuildStep(&NavMeshSceneBuild::Build);
    return true;
}();

// Floor is left out because it is already in the walkable triangles. The search goes through
// parents, so a collider on a child of an agent or obstacle doesn't block either.
bool Blocks(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    return !object.CompareTag(WalkableTag) && !object.GetComponentInParent<NavMeshAgent>(true) &&
           !object.GetComponentInParent<NavMeshObstacle>(true);
}
} // namespace

NavMeshSources NavMeshSceneBuild::Collect() {
    NavMeshSources sources;
    sources.walkable.AddCorners(Physics::CollectTriangles(WalkableTag));
    // Each blocking collider becomes a solid of its own; the merged list asked for stays empty.
    Physics::CollectTriangles([&](const Collider& collider) {
        if (Blocks(collider)) {
            std::vector<Vector3> corners;
            ColliderTriangles::Append(collider, corners);
            sources.solids.emplace_back().AddCorners(corners);
        }
        return false;
    });
    return sources;
}

void NavMeshSceneBuild::Build(Scene& scene) {
    const NavMeshSources sources = Collect();
    // With nothing to walk on, the mesh is cleared so that one loaded earlier does not stay in
    // use.
    if (sources.walkable.triangleCount() == 0) {
        NavMesh::Clear();
        return;
    }
    if (const std::string error = NavMesh::Load(scene.name(), sources); !error.empty())
        Log::Error("NavMeshSceneBuild::Build::" + scene.name() + " has no navigation mesh: " + error);
}

} // namespace Engine
