/*
 * Registers the obstacle's fields and keeps one carved shape in the World's mesh in step with the
 * object's transform. Enabling only adds it to the NavigationSystem; the first carve comes from
 * Sync in a navigation step, which compares the transform with the one Carve recorded last. Carves
 * and removals are requests that reach the mesh when NavMeshRuntime::Update runs.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WorldService.h"
#include "engine/navigation/NavMeshRuntime.h"
#include "engine/navigation/NavigationSystem.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::NavMeshObstacle, Engine::Behaviour, "Engine.NavMeshObstacle") {
    type.Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height);
}

namespace {
// Heading about the vertical in radians: facing +Z gives 0, facing +X gives about 1.57.
float Yaw(const Transform& transform) {
    const Vector3 forward = transform.forward();
    return std::atan2(forward.x, forward.z);
}
} // namespace

void NavMeshObstacle::OnEnable() { WorldService<NavigationSystem>::Current().Add(*this); }

void NavMeshObstacle::OnDisable() {
    NavigationSystem& navigation = WorldService<NavigationSystem>::Current();
    if (NavMeshRuntime* mesh = navigation.mesh()) Uncarve(*mesh);
    navigation.Remove(*this);
}

void NavMeshObstacle::Sync(NavMeshRuntime& mesh) {
    const Transform& t = transform();
    constexpr float moved = 0.01f;
    // An id of 0 skips the comparison, so a carve the cache refused is asked for again at the next
    // step.
    if (carved && glm::distance(t.position(), carvedPosition) < moved && std::abs(Yaw(t) - carvedYaw) < moved &&
        glm::distance(t.lossyScale(), carvedScale) < moved)
        return;
    Uncarve(mesh);
    Carve(mesh);
}

void NavMeshObstacle::Carve(NavMeshRuntime& mesh) {
    const Transform& t = transform();
    carvedPosition = t.position();
    carvedYaw = Yaw(t);
    carvedScale = t.lossyScale();
    // A mirrored object has negative scale, which would turn the extents negative.
    const Vector3 scale = glm::abs(carvedScale);
    const Vector3 middle = t.TransformPoint(center);
    if (shape == NavMeshObstacleShape::Box) {
        carved = mesh.AddBox(middle, size * scale * 0.5f, carvedYaw);
    } else {
        // The shape stays round, so the larger horizontal scale wins: radius 0.5 at scale (2, 1,
        // 3) gives 1.5.
        const float r = radius * std::max(scale.x, scale.z);
        const float h = height * scale.y;
        // The cylinder is placed by its base, half a height below the middle.
        carved = mesh.AddCylinder(middle - Vector3(0.f, h * 0.5f, 0.f), r, h);
    }
}

void NavMeshObstacle::Uncarve(NavMeshRuntime& mesh) {
    mesh.RemoveObstacle(carved);
    carved = 0;
}

} // namespace Engine
