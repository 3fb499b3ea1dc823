#include "engine/navigation/NavMeshSceneBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {
constexpr const char* WalkableTag = "Floor";

[[maybe_unused]] const bool registered = [] {
    SceneManager::AddBuildStep(&NavMeshSceneBuild::Build);
    return true;
}();

bool Blocks(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    return !object.CompareTag(WalkableTag) && !object.GetComponentInParent<NavMeshAgent>(true) &&
           !object.GetComponentInParent<NavMeshObstacle>(true);
}
} // namespace

NavMeshSources NavMeshSceneBuild::Collect() {
    NavMeshSources sources;
    sources.walkable.AddCorners(Physics::CollectTriangles(WalkableTag));
    sources.blocking.AddCorners(Physics::CollectTriangles(Blocks));
    return sources;
}

void NavMeshSceneBuild::Build(Scene& scene) {
    const NavMeshSources sources = Collect();
    if (sources.walkable.triangleCount() == 0) {
        NavMesh::Clear();
        return;
    }
    if (const std::string error = NavMesh::Load(scene.name(), sources); !error.empty())
        Log::Error("NavMeshSceneBuild::Build::" + scene.name() + " has no navigation mesh: " + error);
}

} // namespace Engine
