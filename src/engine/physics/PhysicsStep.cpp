/*
 * Runs one fixed step in a strict order: transforms into Bullet, pending rigid body changes into
 * Bullet, the simulation, then poses and velocities back out, and messages last. Each body's
 * velocity is saved before the simulation so that collision messages can tell how fast things met.
 * The announcing methods compare this step's pairs with those stored in the previous one; they
 * gather everything first and send afterwards, since handlers may change the world.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

using Impl = PhysicsWorld::Impl;

// What a body moves at: simulated velocity, a controller's last move, nothing for the rest.
Vector3 VelocityOf(const Impl::Body& body) {
    // The velocity after the step already includes the bounce or stop, so the one saved before it
    // is used.
    if (body.rigidbody) return body.velocityBefore;
    // The controller flag is set by a dynamic_cast in Add, which is what this static_cast relies
    // on.
    if (body.controller) return static_cast<const CharacterController*>(body.collider)->velocity();
    return Vector3(0.f);
}

// Triggers sense only what moves: an object with a rigid body or a character controller on
// either side, so that walls standing in a sensor do not set it off.
bool Moves(const Collider& collider) {
    return collider.attachedRigidbody() || collider.GetComponent<CharacterController>();
}

void Send(const Ref<Collider>& receiver, const char* method, Object* argument) {
    // The receiver is tested at each send, because a handler that ran just before may have
    // destroyed it.
    if (receiver) receiver->gameObject().SendMessage(method, argument, SendMessageOptions::DontRequireReceiver);
}

// Sends exit for every pair that ended and enter for every new one. A collider switched off
// leaves; one destroyed leaves nothing to name, so its partner hears nothing.
void Announce(const std::vector<Impl::Pair>& before, const std::vector<Impl::Pair>& now) {
    // Pairs present in both lists cause no message: with AB and AC before and AC and AD now, AB
    // gets an exit, AD an enter and AC nothing. Exits all go out before enters.
    for (const Impl::Pair& pair : before)
        if (pair.a && pair.b && std::find(now.begin(), now.end(), pair) == now.end()) {
            Send(pair.a, "OnTriggerExit", pair.b.Get());
            Send(pair.b, "OnTriggerExit", pair.a.Get());
        }
    for (const Impl::Pair& pair : now)
        if (std::find(before.begin(), before.end(), pair) == before.end()) {
            Send(pair.a, "OnTriggerEnter", pair.b.Get());
            Send(pair.b, "OnTriggerEnter", pair.a.Get());
        }
}

} // namespace

void PhysicsWorld::Step() {
    SyncTransforms();
    impl->world.setGravity(ToBullet(gravity));
    for (auto& body : impl->bodies) {
        Rigidbody* rigidbody = body->rigidbody;
        // A collider whose shape could not be built has no object, and upcast gives null for one
        // that is not a rigid body.
        auto* rigid = body->object ? btRigidBody::upcast(body->object.get()) : nullptr;
        if (!rigidbody || !rigid) continue;
        if (rigidbody->isKinematic) {
            // Forces on a kinematic body are dropped, so they do not pile up and fire once it
            // becomes dynamic.
            rigidbody->pendingForce = rigidbody->pendingVelocityChange = Vector3(0.f);
            continue;
        }
        // Must follow the world's setGravity above, which writes its value into the bodies as well
        // and would undo this choice.
        rigid->setGravity(rigidbody->useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
        // Bullet's damping is a fraction, so a drag of 5 acts as 1.
        rigid->setDamping(std::clamp(rigidbody->drag, 0.f, 1.f), std::clamp(rigidbody->angularDrag, 0.f, 1.f));
        // A velocity set by code replaces the simulated one before changes are added: set to 3
        // with a pending change of 2, the body starts the step at 5.
        if (rigidbody->velocitySet) rigid->setLinearVelocity(ToBullet(rigidbody->linearVelocity));
        rigid->setLinearVelocity(rigid->getLinearVelocity() + ToBullet(rigidbody->pendingVelocityChange));
        rigid->applyCentralForce(ToBullet(rigidbody->pendingForce));
        // A sleeping body would not respond to its new velocity or force, so it is woken.
        // Untouched bodies are left free to sleep.
        if (rigidbody->velocitySet || rigidbody->pendingForce != Vector3(0.f) ||
            rigidbody->pendingVelocityChange != Vector3(0.f))
            rigid->activate(true);
        rigidbody->velocitySet = false;
        rigidbody->pendingForce = rigidbody->pendingVelocityChange = Vector3(0.f);
        // Taken after the pending changes but before the solver; gravity and forces of this step
        // are not in it yet.
        body->velocityBefore = FromBullet(rigid->getLinearVelocity());
    }

    const float dt = Time::fixedDeltaTime();
    // Zero substeps makes Bullet advance by exactly dt in one go, with no leftover time carried
    // between calls.
    impl->world.stepSimulation(dt, 0, dt);

    for (auto& body : impl->bodies) {
        auto* rigid = body->object ? btRigidBody::upcast(body->object.get()) : nullptr;
        // Kinematic bodies follow their transforms, so nothing is written back for them.
        if (!body->rigidbody || !rigid || body->rigidbody->isKinematic) continue;
        const btTransform& placed = rigid->getWorldTransform();
        Transform& transform = body->collider->transform();
        const Quaternion rotation = FromBullet(placed.getRotation());
        // Bullet holds the shape's centre, not the object's origin, so this undoes PoseOf. With
        // centre (0, 1, 0), scale 2 and no rotation the offset is (0, 2, 0), and a Bullet height
        // of 5 puts the object at 3.
        const Vector3 offset = rotation * (body->builtShape.center * transform.lossyScale());
        transform.SetPositionAndRotation(FromBullet(placed.getOrigin()) - offset, rotation);
        // Recorded so that the next Sync finds nothing moved. Without it the simulation's own
        // movement would look like a move by code, and Sync would place and wake the body every
        // step.
        body->placed = Impl::PoseOf(*body->collider, body->builtShape);
        body->placedMatrix = transform.localToWorldMatrix();
        body->rigidbody->linearVelocity = FromBullet(rigid->getLinearVelocity());
        body->rigidbody->spin = FromBullet(rigid->getAngularVelocity());
    }

    AnnounceCollisions();
    AnnounceTriggers();
}

void PhysicsWorld::AnnounceCollisions() {
    // Holds copies of what a message needs, so that sending does not go back to bodies or
    // manifolds a handler may have disturbed.
    struct Meeting {
        Impl::Pair pair;
        Vector3 velocityA, velocityB, point, towardsA;
        Rigidbody* rigidbodyA;
        Rigidbody* rigidbodyB;
    };
    std::vector<Impl::Pair> now;
    std::vector<Meeting> fresh;
    for (int i = 0; i < impl->dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = impl->dispatcher.getManifoldByIndexInternal(i);
        Impl::Body* a = Impl::BodyOf(manifold->getBody0());
        Impl::Body* b = Impl::BodyOf(manifold->getBody1());
        if (!a || !b || a->collider->isTrigger || b->collider->isTrigger) continue;
        const btManifoldPoint* contact = nullptr;
        // A manifold can exist while the shapes are still apart. One point within the small
        // tolerance counts as contact, so a body resting with a hair's gap stays touching.
        for (int p = 0; p < manifold->getNumContacts() && !contact; ++p)
            if (manifold->getContactPoint(p).getDistance() <= 1e-3f) contact = &manifold->getContactPoint(p);
        if (!contact) continue;
        Impl::Pair pair = Impl::MakePair(*a->collider, *b->collider);
        if (std::find(now.begin(), now.end(), pair) != now.end()) continue;
        now.push_back(pair);
        // Already touching last step: the pair stays in `now`, but is not announced again.
        if (std::find(impl->touching.begin(), impl->touching.end(), pair) != impl->touching.end()) continue;
        // Bullet's normal points from its second body to its first; keep the pair's order.
        Vector3 towardsA = FromBullet(contact->m_normalWorldOnB);
        // MakePair orders by address, not by Bullet's order, so bodies and normal are switched
        // together; the velocities read below depend on it.
        if (pair.keyA != a->collider) {
            std::swap(a, b);
            towardsA = -towardsA;
        }
        fresh.push_back({pair, VelocityOf(*a), VelocityOf(*b), FromBullet(contact->getPositionWorldOnB()), towardsA,
                         a->rigidbody, b->rigidbody});
    }
    // Stored before any handler runs, so the record is complete whatever the handlers do.
    impl->touching = now;
    for (const Meeting& meeting : fresh) {
        for (const bool toA : {true, false}) {
            const Ref<Collider>& receiver = toA ? meeting.pair.a : meeting.pair.b;
            const Ref<Collider>& other = toA ? meeting.pair.b : meeting.pair.a;
            // An earlier handler may have destroyed either side; then neither receives this
            // message.
            if (!receiver || !other) continue;
            Collision collision;
            collision.collider = other.Get();
            collision.rigidbody = toA ? meeting.rigidbodyB : meeting.rigidbodyA;
            // The other's velocity as seen from the receiver: if A falls at -4 onto a still B, A
            // is told +4 and B is told -4. The normal likewise points towards whoever receives it.
            collision.relativeVelocity = toA ? meeting.velocityB - meeting.velocityA : meeting.velocityA - meeting.velocityB;
            collision.point = meeting.point;
            collision.normal = toA ? meeting.towardsA : -meeting.towardsA;
            // The argument lives on the stack and is valid only during the call.
            receiver->gameObject().SendMessage("OnCollisionEnter", &collision, SendMessageOptions::DontRequireReceiver);
        }
    }
}

void PhysicsWorld::AnnounceTriggers() {
    std::vector<Impl::Pair> now;
    for (auto& body : impl->bodies) {
        if (!body->collider->isTrigger || !body->object) continue;
        // Layers are not consulted here; anything with a Body may be sensed, other triggers
        // included.
        TouchingBodies contacts(
            body->object.get(),
            [](const void*, const btBroadphaseProxy* proxy) {
                return Impl::BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
            },
            nullptr);
        impl->world.contactTest(body->object.get(), contacts);
        for (Impl::Body* other : contacts.found) {
            if (!Moves(*body->collider) && !Moves(*other->collider)) continue;
            Impl::Pair pair = Impl::MakePair(*body->collider, *other->collider);
            // Two overlapping triggers find each other, once from each side; the ordered pair
            // makes both finds equal, so one is kept.
            if (std::find(now.begin(), now.end(), pair) == now.end()) now.push_back(pair);
        }
    }
    // The new list is in place before messages go out, and Announce works on local copies that
    // handlers cannot alter.
    const std::vector<Impl::Pair> before = std::exchange(impl->overlaps, now);
    Announce(before, now);
}

} // namespace Engine
