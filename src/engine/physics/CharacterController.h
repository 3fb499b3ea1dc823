#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// Which sides a Move touched something on.
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

// An upright capsule that moves only when told to, sliding along what it meets instead of passing
// through. Solid colliders block it; triggers see it.
class CharacterController final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    float slopeLimit = 45.f; // degrees: steeper surfaces count as walls
    float skinWidth = 0.08f; // how far what it touches may reach into the capsule

    // Moves by `motion` metres, as far as the world lets it; returns the sides it touched.
    int Move(const Vector3& motion);
    // Touched ground during the last Move.
    bool isGrounded() const { return grounded; }
    int collisionFlags() const { return lastFlags; }
    // Its velocity over the last Move, metres per second of game time.
    Vector3 velocity() const { return lastVelocity; }

    ColliderShape Shape() const override;

private:
    bool grounded = false;
    int lastFlags = CollisionNone;
    Vector3 lastVelocity{0.f};
};

} // namespace Engine
