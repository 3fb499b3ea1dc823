#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;

// What OnCollisionEnter receives: the other collider (and its body, when it has one), how fast the
// two met and where. Lives for the message only.
class Collision final : public Object {
public:
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other side's velocity less the receiver's, just before they touched.
    Vector3 relativeVelocity{0.f};
    Vector3 point{0.f};
    // Points from the other side to the receiver.
    Vector3 normal{0.f};
};

} // namespace Engine
