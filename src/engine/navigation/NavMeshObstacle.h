#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine {

class NavMeshRuntime;

enum class NavMeshObstacleShape { Capsule, Box };

// Cuts its shape out of the navigation mesh while it is enabled, so agents plan around it. The
// shape is upright, in the object's space (scaled by it); a box turns with the object about the
// vertical only. Moving it carves again.
class NavMeshObstacle : public Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0.f, 0.f, 0.f};
    Vector3 size{1.f, 1.f, 1.f}; // box
    float radius = 0.5f;         // capsule
    float height = 2.f;          // capsule

    void OnEnable() override;
    void OnDisable() override;

    // Carves again when the object moved or turned since the last carve; the navigation step calls it.
    void Sync(NavMeshRuntime& mesh);
    // Forgets the carve (the mesh it was made in is gone).
    void Forget() { carved = 0; }
    void Uncarve(NavMeshRuntime& mesh);

private:
    void Carve(NavMeshRuntime& mesh);

    std::uint32_t carved = 0;
    Vector3 carvedPosition{0.f, 0.f, 0.f};
    float carvedYaw = 0.f;
    Vector3 carvedScale{1.f, 1.f, 1.f};
};

} // namespace Engine
