#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/math/Vector.h"

namespace Engine {

// Makes its object's first solid collider a simulated body: gravity, forces and collisions move
// the object in the fixed step. Kinematic bodies follow their transform and push others. A body
// without a solid collider on its object is not simulated.
class Rigidbody final : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    Vector3 velocity() const { return linearVelocity; }
    void SetVelocity(const Vector3& value);
    Vector3 angularVelocity() const { return spin; }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position`, weaker with distance and none beyond `radius` (a radius of 0
    // reaches everywhere at full strength). `upwardsModifier` lowers the centre by that many metres
    // so the push also lifts.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vector3 linearVelocity{0.f};
    Vector3 spin{0.f};
    // Waiting for the next step: a continuous force and an instant change of velocity.
    Vector3 pendingForce{0.f};
    Vector3 pendingVelocityChange{0.f};
    bool velocitySet = false;
};

} // namespace Engine
