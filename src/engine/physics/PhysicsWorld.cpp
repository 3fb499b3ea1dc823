/*
 * Keeps one Body for each registered collider and brings its Bullet object into line with the
 * collider on demand. Add, Remove and ObjectChanged do little more than edit the list and mark
 * bodies dirty; the work happens in SyncTransforms, which the step and the queries call before
 * they use the world. For each body Sync then chooses the cheapest answer: leave it, move it, or
 * have Build replace it. Bullet stores plain pointers to the objects, so Detach must come before
 * an object is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldService.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

namespace {

// The triangle count recorded at build time is compared as well, so a list that has grown or
// shrunk since then counts as a new shape.
bool SameShape(const ColliderShape& a, const ColliderShape& b, std::size_t builtTriangles) {
    return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.triangles == b.triangles &&
           (!a.triangles || a.triangles->size() == builtTriangles);
}

} // namespace

// Gives the world pose of the shape's centre: scale first, then rotation, then position. An
// unrotated object at (5, 0, 0) with scale 2 and centre (1, 0, 0) gives (7, 0, 0).
PhysicsWorld::Impl::Pose PhysicsWorld::Impl::PoseOf(const Collider& collider, const ColliderShape& shape) {
    const Transform& transform = collider.transform();
    const Quaternion rotation = transform.rotation();
    return {transform.position() + rotation * (shape.center * transform.lossyScale()), rotation};
}

// Orders by address so that A with B and B with A make equal pairs. The raw keys serve for
// comparing only; the Refs are what may be followed.
PhysicsWorld::Impl::Pair PhysicsWorld::Impl::MakePair(Collider& one, Collider& other) {
    Collider* first = &one < &other ? &one : &other;
    Collider* second = first == &one ? &other : &one;
    return {Ref<Collider>(first), Ref<Collider>(second), first, second};
}

// Bullet calls this for each contact point, so a body touched at several points must be recognised
// and kept once.
btScalar TouchingBodies::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                         const btCollisionObjectWrapper* second, int, int) {
    // Bullet also reports points across a small gap; a positive distance is such a gap, while 0
    // counts as touching.
    if (point.getDistance() > 0.f) return 0;
    // The probe may arrive on either side.
    const btCollisionObject* other =
        first->getCollisionObject() == probe ? second->getCollisionObject() : first->getCollisionObject();
    PhysicsWorld::Impl::Body* body = PhysicsWorld::Impl::BodyOf(other);
    if (body && std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
    return 0;
}

PhysicsWorld::Impl::Body* PhysicsWorld::Impl::Find(const Collider& collider) {
    for (auto& body : bodies)
        if (body->collider == &collider) return body.get();
    return nullptr;
}

// Takes the object out of the world before freeing it. Calling it again does nothing.
void PhysicsWorld::Impl::Detach(Body& body) {
    if (!body.object) return;
    if (auto* rigid = btRigidBody::upcast(body.object.get()))
        world.removeRigidBody(rigid);
    else
        world.removeCollisionObject(body.object.get());
    body.object.reset();
}

void PhysicsWorld::Impl::Build(Body& body, Vector3 scale, const ColliderShape& shape) {
    // The old object uses the old Bullet shape, which is replaced below, so it has to go first.
    Detach(body);
    // The flag and built values are set before the shape can fail, so an empty mesh is not
    // rebuilt, and does not warn, at every sync while nothing changes.
    body.dirty = false;
    body.builtShape = shape;
    body.builtTriangles = shape.triangles ? shape.triangles->size() : 0;
    body.builtScale = scale;
    body.bullet = BulletShape::Make(shape, scale);
    if (!body.bullet.shape) {
        Log::Warning("PhysicsWorld::Build::The mesh collider of " + body.collider->gameObject().name +
                     " has no triangles.");
        return;
    }
    // Controllers, meshes and triggers never carry the rigid body; they become plain collision
    // objects even when one is attached.
    Rigidbody* rigidbody = body.controller || shape.kind == ColliderShape::Kind::Mesh || body.collider->isTrigger
                               ? nullptr
                               : body.collider->attachedRigidbody();
    // One collider per object carries its rigid body.
    if (rigidbody)
        for (auto& other : bodies)
            if (other.get() != &body && other->rigidbody == rigidbody) rigidbody = nullptr;
    body.rigidbody = rigidbody;
    body.placed = PoseOf(*body.collider, shape);
    if (rigidbody) {
        // Sync compares these with the rigid body to notice a change of mass or kind.
        body.builtMass = rigidbody->mass;
        body.builtKinematic = rigidbody->isKinematic;
        // Bullet takes mass 0 as immovable. That is wanted for a kinematic body, while a dynamic
        // one given 0 is raised to the small floor so it still moves.
        const float mass = rigidbody->isKinematic ? 0.f : std::max(rigidbody->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.f) body.bullet.shape->calculateLocalInertia(mass, inertia);
        // With no motion state, the pose passes through the world transform directly, which is
        // also where Step reads it.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.bullet.shape.get(), inertia);
        info.m_startWorldTransform = ToTransform(body.placed);
        auto rigid = std::make_unique<btRigidBody>(info);
        if (rigidbody->isKinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body is moved by code, so it must not fall asleep.
            rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        // Carries the velocity over a rebuild; the new Bullet body would otherwise start at rest.
        rigid->setLinearVelocity(ToBullet(rigidbody->linearVelocity));
        world.addRigidBody(rigid.get());
        body.object = std::move(rigid);
    } else {
        body.object = std::make_unique<btCollisionObject>();
        body.object->setCollisionShape(body.bullet.shape.get());
        body.object->setWorldTransform(ToTransform(body.placed));
        body.object->setCollisionFlags(body.controller ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                       : btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(body.object.get());
    }
    // Contacts are still detected for a trigger, but nothing is pushed apart.
    if (body.collider->isTrigger)
        body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The way back from a Bullet object to its Body. It stays valid as the list grows, because
    // bodies are held by pointer and do not move.
    body.object->setUserPointer(&body);
}

void PhysicsWorld::Impl::Sync(Body& body) {
    const ColliderShape shape = body.collider->Shape();
    const Transform& transform = body.collider->transform();
    // One walk up the hierarchy tells whether anything moved; most colliders stand still.
    const glm::mat4 matrix = transform.localToWorldMatrix();
    const bool bodyChanged = body.rigidbody && (body.rigidbody->mass != body.builtMass ||
                                                body.rigidbody->isKinematic != body.builtKinematic);
    const bool sameShape = SameShape(shape, body.builtShape, body.builtTriangles);
    if (!body.dirty && !bodyChanged && sameShape && matrix == body.placedMatrix) return;
    body.placedMatrix = matrix;
    const Vector3 scale = transform.lossyScale();
    // Shape, scale and mass are built into the Bullet object, so a change in them needs a rebuild;
    // a mere change of place goes on below.
    if (body.dirty || bodyChanged || !sameShape || scale != body.builtScale) {
        Build(body, scale, shape);
        return;
    }
    if (!body.object) return;
    const Pose pose = PoseOf(*body.collider, shape);
    if (pose == body.placed) return;
    body.placed = pose;
    body.object->setWorldTransform(ToTransform(pose));
    // A sleeping body moved by code has to wake, or it could hang where it was put.
    if (auto* rigid = btRigidBody::upcast(body.object.get())) {
        rigid->setInterpolationWorldTransform(ToTransform(pose));
        rigid->activate(true);
    }
    // A query may come before the next step, so the broadphase box is refreshed at once; with the
    // old box the collider would be looked for in its former place.
    world.updateSingleAabb(body.object.get());
}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    impl->world.setGravity(ToBullet(gravity));
}

PhysicsWorld::~PhysicsWorld() {
    // Done while the world still exists. Left to member destruction, the bodies would be freed
    // first and the world would hold pointers to them.
    for (auto& body : impl->bodies) impl->Detach(*body);
}

PhysicsWorld& PhysicsWorld::Current() { return WorldService<PhysicsWorld>::Current(); }

PhysicsWorld* PhysicsWorld::Existing() {
    World* world = World::CurrentOrNull();
    return world ? WorldService<PhysicsWorld>::Find(*world) : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    // Adding a collider twice has no effect.
    if (impl->Find(collider)) return;
    auto body = std::make_unique<Impl::Body>();
    body->collider = &collider;
    body->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    impl->bodies.push_back(std::move(body));
    // Marks the object's other colliders too, since which one carries the rigid body is decided in
    // Build.
    ObjectChanged(collider.gameObject());
}

void PhysicsWorld::Remove(Collider& collider) {
    auto found = std::find_if(impl->bodies.begin(), impl->bodies.end(),
                              [&](const auto& body) { return body->collider == &collider; });
    if (found == impl->bodies.end()) return;
    // Read before the erase, which destroys the Body.
    const bool carriedBody = (*found)->rigidbody != nullptr;
    impl->Detach(**found);
    impl->bodies.erase(found);
    // Another collider of the object may carry its rigid body now.
    if (carriedBody) ObjectChanged(collider.gameObject());
}

// Only marks; the rebuild waits for the next sync, so several changes in a row cost one build.
void PhysicsWorld::ObjectChanged(GameObject& object) {
    for (auto& body : impl->bodies)
        if (&body->collider->gameObject() == &object) body->dirty = true;
}

void PhysicsWorld::SyncTransforms() {
    // Sync may rebuild a body but does not add or remove entries, so the loop stays valid.
    for (auto& body : impl->bodies) impl->Sync(*body);
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> all;
    for (const auto& body : impl->bodies) all.push_back(body->collider);
    return all;
}

} // namespace Engine
