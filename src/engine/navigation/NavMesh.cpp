/*
 * Forwards static calls to the navigation system of the current World and holds no state of its
 * own. Loading takes tiles from the cache and hands them to that system; the queries then reach
 * the mesh through Mesh(), which gives null when the World, the system or its mesh is absent.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/WorldService.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavigationSystem.h"

namespace Engine {

namespace {
NavMeshRuntime* Mesh() {
    World* world = World::CurrentOrNull();
    NavigationSystem* navigation = world ? WorldService<NavigationSystem>::Find(*world) : nullptr;
    return navigation ? navigation->mesh() : nullptr;
}
} // namespace

std::string NavMesh::Load(std::string_view sceneName, const NavMeshSources& sources) {
    const NavMeshBuildResult built = NavMeshCache::Get(sceneName, sources);
    std::string error;
    // Null tiles from a failed build are handed over too, so the previous mesh does not stay in
    // use.
    WorldService<NavigationSystem>::Current().SetTiles(built.tiles, error);
    return built.tiles ? error : built.error;
}

void NavMesh::Clear() {
    std::string ignored;
    if (World* world = World::CurrentOrNull())
        if (NavigationSystem* navigation = WorldService<NavigationSystem>::Find(*world)) navigation->SetTiles(nullptr, ignored);
}

bool NavMesh::HasMesh() { return Mesh() != nullptr; }

int NavMesh::PolygonCount() {
    NavMeshRuntime* mesh = Mesh();
    return mesh ? mesh->PolygonCount() : 0;
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance) {
    NavMeshRuntime* mesh = Mesh();
    // The result is assigned even without a mesh, so values from an earlier query never survive in
    // `hit`.
    hit = mesh ? mesh->Sample(point, maxDistance) : NavMeshHit{};
    return hit.hit;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    NavMeshRuntime* mesh = Mesh();
    path = mesh ? mesh->Path(from, to) : NavMeshPath{};
    return path.status == NavMeshPathStatus::PathComplete;
}

} // namespace Engine
