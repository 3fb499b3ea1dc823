#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <glm/mat4x4.hpp>
#include "engine/physics/BulletShape.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <memory>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

// The Bullet side of a PhysicsWorld, shared by its body keeping, its step and its queries.
struct PhysicsWorld::Impl {
    struct Pose {
        Vector3 position{0.f};
        Quaternion rotation = IdentityRotation();
        bool operator==(const Pose&) const = default;
    };

    struct Body {
        Collider* collider = nullptr;
        Rigidbody* rigidbody = nullptr; // set when the simulation moves this collider
        bool controller = false;
        BulletShape bullet;
        std::unique_ptr<btCollisionObject> object;
        ColliderShape builtShape;
        std::size_t builtTriangles = 0;
        Vector3 builtScale{1.f};
        float builtMass = 0.f;
        bool builtKinematic = false;
        bool dirty = true;
        Pose placed; // the collider's pose when last placed, to tell when code moved it
        glm::mat4 placedMatrix{0.f}; // its object's transform then
        Vector3 velocityBefore{0.f};
    };

    // Two colliders in contact or overlap, the first the one with the lower address.
    struct Pair {
        Ref<Collider> a, b;
        const Collider* keyA = nullptr;
        const Collider* keyB = nullptr;
        bool operator==(const Pair& other) const { return keyA == other.keyA && keyB == other.keyB; }
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Pair> touching; // solid pairs in contact after the last step
    std::vector<Pair> overlaps; // trigger pairs overlapping after the last step

    static Body* BodyOf(const btCollisionObject* object) { return static_cast<Body*>(object->getUserPointer()); }
    static Pose PoseOf(const Collider& collider, const ColliderShape& shape);
    static btTransform ToTransform(const Pose& pose) {
        return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
    }
    static Pair MakePair(Collider& one, Collider& other);

    Body* Find(const Collider& collider);
    void Detach(Body& body);
    void Build(Body& body, Vector3 scale, const ColliderShape& shape);
    void Sync(Body& body);
};

// Collects the bodies a probe object touches or reaches into, those `admits` lets through.
struct TouchingBodies : btCollisionWorld::ContactResultCallback {
    using Admits = bool (*)(const void* context, const btBroadphaseProxy* proxy);
    const btCollisionObject* probe;
    Admits admits;
    const void* context;
    std::vector<PhysicsWorld::Impl::Body*> found;

    TouchingBodies(const btCollisionObject* probe, Admits admits, const void* context)
        : probe(probe), admits(admits), context(context) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return admits(context, proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override;
};

} // namespace Engine
