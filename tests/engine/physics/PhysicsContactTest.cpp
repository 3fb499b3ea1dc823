/*
 * Steps a world with a floor and checks what moving things do in it: triggers, collisions,
 * character moves, forces, explosions and kinematic bodies. ContactProbe components write down the
 * messages they get in order, so comparing a whole list catches missing, repeated and misplaced
 * ones. Trigger and collision messages are read after Step, whereas a CharacterController's Move
 * shows its result at once.
 */
#include "engine/core/Object.h"
#include "engine/math/NearVector.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;
using Testing::ContactProbe;

namespace {

class PhysicsContact : public Testing::PhysicsScene {
protected:
    PhysicsContact() {
        // One unit thick around y = -0.5, so its top is at y = 0 and heights in the tests count
        // from there.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 0, "Floor");
    }
    CharacterController* Walker(Vector3 position) {
        GameObject* object = GameObject::Create("Walker");
        object->transform().localPosition = position;
        auto* controller = object->AddComponent<CharacterController>();
        // Lifts the capsule so that the transform sits at the walker's feet: standing on the floor
        // means y near 0.
        controller->center = {0, 1, 0};
        controller->radius = 0.3f;
        return controller;
    }
};

TEST_F(PhysicsContact, TriggersHearWhatMovesInAndOutButNotWhatStandsInThem) {
    // Covers x from 2 to 4. The walker, of radius 0.3, is clear of it at x = 0 and x = 6, and
    // inside at 2.5 and 3.
    BoxCollider* sensor = Box("Door Sensor", {3, 1, 0}, {2, 2, 2});
    sensor->isTrigger = true;
    auto* heard = sensor->gameObject().AddComponent<ContactProbe>();
    Box("Door Frame", {3, 1, 0.9f}, {2, 2, 0.2f}); // stands inside the sensor, never reported
    CharacterController* walker = Walker({0, 0, 0});
    auto* walkerHeard = walker->gameObject().AddComponent<ContactProbe>();
    Step(3);
    EXPECT_TRUE(heard->heard.empty());

    walker->transform().localPosition = {2.5f, 0, 0};
    Step(3);
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"enter Walker"}));
    EXPECT_EQ(walkerHeard->heard, (std::vector<std::string>{"enter Door Sensor"}));
    walker->transform().localPosition = {6, 0, 0};
    Step(3);
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"enter Walker", "exit Walker"}));

    // Switched off inside the sensor, it leaves; destroyed, it is simply gone.
    walker->transform().localPosition = {3, 0, 0};
    Step(3);
    walker->gameObject().SetActive(false);
    Step(3);
    walker->gameObject().SetActive(true);
    Step(3);
    // No exit message follows, so the list ends on an enter. The walker and its probe are gone
    // from here on; only the sensor's list may still be read.
    Object::DestroyImmediate(&walker->gameObject());
    Step(3);
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"enter Walker", "exit Walker", "enter Walker", "exit Walker",
                                                      "enter Walker"}));
}

TEST_F(PhysicsContact, ACharacterControllerSlidesAlongAWallAndStandsOnTheFloor) {
    Box("Wall", {2, 1.5f, 0}, {0.2f, 3, 10});
    CharacterController* walker = Walker({0, 0.01f, 0});
    // Far enough to pass the wall if nothing stopped it; the part along z should survive the
    // contact.
    const int flags = walker->Move({5, 0, 2});
    EXPECT_TRUE(flags & CollisionSides);
    const Vector3 at = walker->transform().position();
    // The wall's near face is at 1.9, so the walker's centre stops near 1.9 - 0.3 = 1.6, give or
    // take the skin.
    EXPECT_LE(at.x, 1.9f - walker->radius + walker->skinWidth);
    EXPECT_GT(at.x, 1.5f);
    EXPECT_GT(at.z, 1.5f); // slid along the wall instead of stopping
    // That move had no downward part, so it found no floor; the next one pushes down to find it.
    EXPECT_FALSE(walker->isGrounded());

    walker->Move({0, -1, 0});
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(walker->transform().position().y, 0.f, walker->skinWidth);
    // Moving off again keeps it clear of the wall it touches.
    walker->Move({-1, 0, 0});
    EXPECT_NEAR(walker->transform().position().x, at.x - 1.f, 1e-3f);
}

TEST_F(PhysicsContact, RigidBodiesFallLandAndReportHowFastTheyMet) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().localPosition = {0, 3, 0};
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* body = ball->AddComponent<Rigidbody>();
    auto* heard = ball->AddComponent<ContactProbe>();
    auto* floorHeard = GameObject::Find("Floor")->AddComponent<ContactProbe>();
    // After 0.6 s the ball has dropped about 1.8 m and is still in the air; the fall of 2.75 m
    // takes about 0.75 s.
    Step(30, 0.02f);
    EXPECT_LT(ball->transform().position().y, 3.f);
    Step(90, 0.02f);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f);
    // The ball goes on resting on the floor for many steps, yet the hit is reported once.
    ASSERT_EQ(heard->heard, (std::vector<std::string>{"hit Floor"}));
    EXPECT_EQ(floorHeard->heard, (std::vector<std::string>{"hit Ball"}));
    // Fallen from 2.75 m: about 7.3 m/s when it met the floor, upwards relative to the ball.
    EXPECT_NEAR(heard->lastRelativeVelocity.y, 7.3f, 0.5f);
    // Each side hears the velocity from its own point of view, hence the opposite sign.
    EXPECT_NEAR(floorHeard->lastRelativeVelocity.y, -7.3f, 0.5f);
    EXPECT_TRUE(NearVector(heard->lastNormal, {0, 1, 0}, 0.05f));

    // Gravity and leftover motion are cleared so that the push alone moves the ball.
    body->useGravity = false;
    body->SetVelocity({0, 0, 0});
    // Sets off at 2 m/s whatever the mass; 50 steps of 0.02 s make one second, so it travels 2 m.
    body->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    Step(50, 0.02f);
    EXPECT_NEAR(ball->transform().position().z, 2.f, 0.1f);
}

TEST_F(PhysicsContact, AnExplosionPushesBodiesAwayFromItsCentreWeakerWithDistance) {
    auto crate = [&](const std::string& name, Vector3 at) {
        BoxCollider* box = Box(name, at, Vector3(0.5f));
        auto* body = box->gameObject().AddComponent<Rigidbody>();
        // Without gravity, the velocities checked below come from the explosion alone.
        body->useGravity = false;
        return body;
    };
    Rigidbody* near = crate("Near", {1, 1, 0});
    Rigidbody* far = crate("Far", {-3, 1, 0});
    Rigidbody* outside = crate("Outside", {0, 1, 8});
    for (Rigidbody* body : {near, far, outside}) body->AddExplosionForce(10.f, {0, 1, 0}, 5.f, 0.f, ForceMode::Impulse);
    Step(1, 0.02f);
    EXPECT_GT(near->velocity().x, 0.f);
    EXPECT_LT(far->velocity().x, 0.f);
    EXPECT_GT(near->velocity().x, -far->velocity().x);
    // The push fades linearly to zero at the radius, measured to the crate's centre: 10 * (1 -
    // 1/5) = 8 for Near and 10 * (1 - 3/5) = 4 for Far. Outside is 8 away, beyond the radius of 5,
    // and gets nothing.
    EXPECT_NEAR(near->velocity().x, 10.f * (1.f - 1.f / 5.f), 0.1f);
    EXPECT_TRUE(NearVector(outside->velocity(), {0, 0, 0}));

    // With an upwards modifier the push also lifts.
    Rigidbody* lifted = crate("Lifted", {2, 1, 0});
    // The crate is level with the centre, so any upward speed has to come from the modifier of 1.
    lifted->AddExplosionForce(10.f, {0, 1, 0}, 5.f, 1.f, ForceMode::Impulse);
    Step(1, 0.02f);
    EXPECT_GT(lifted->velocity().y, 0.f);
    EXPECT_GT(lifted->velocity().x, 0.f);
}

TEST_F(PhysicsContact, KinematicBodiesFollowTheirTransformAndStayOutOfStaticTriangles) {
    BoxCollider* lift = Box("Lift", {0, 0.5f, 0});
    auto* body = lift->gameObject().AddComponent<Rigidbody>();
    body->isKinematic = true;
    // Ten steps of gravity must not move a kinematic body.
    Step(10, 0.02f);
    EXPECT_TRUE(NearVector(lift->transform().position(), {0, 0.5f, 0}));
    lift->transform().localPosition = {4, 0.5f, 0};
    EXPECT_EQ(Physics::Raycast({{0, 0.5f, -3}, {1, 0, 0}}), std::nullopt);
    // No step has run since the transform changed, so the query itself has to pick up the new
    // place.
    EXPECT_EQ(Physics::Raycast({{4, 3, 0}, {0, -1, 0}})->collider, lift);
    // Being kinematic does not make the lift static: its Rigidbody still keeps it out.
    EXPECT_EQ(Physics::CollectTriangles([](const Collider&) { return true; }).size(), 36u); // the floor alone
}

} // namespace
