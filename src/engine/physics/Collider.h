#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class Rigidbody;

// A solid (or, as a trigger, sensing) volume of its object, in the physics world of the object's
// World while enabled on an active object. The shape follows the object's transform and scale.
class Collider : public Behaviour {
public:
    // Reports overlaps (OnTriggerEnter / OnTriggerExit) instead of blocking.
    bool isTrigger = false;
    Vector3 center{0.f};

    virtual ColliderShape Shape() const = 0;
    // The object's enabled rigid body, nullptr for a collider that only moves with its transform.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
