/*
 * Checks ray casts, sphere casts, overlap queries and triangle collection against small scenes
 * that each test builds for itself. Boxes are one unit wide before scaling, so expected distances
 * follow from a box's centre and half its scale. Queries come straight after colliders are made,
 * moved, resized or switched off, with no physics step between, so they have to see the scene as
 * it stands at that moment.
 */
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/NearVector.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <glm/geometric.hpp>

using namespace Engine;

namespace {

// Starts at x = 0 and runs along +x at height 1, so the distance of a ray hit equals the x of the
// surface it meets.
const Ray east{{0, 1, 0}, {1, 0, 0}};

// Keeps the order of the hits, so comparing the names checks the sorting as well as the selection.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject().name);
    return names;
}

class PhysicsCast : public Testing::PhysicsScene {};

TEST_F(PhysicsCast, RayReportsTheNearestHitWithPointNormalAndDistance) {
    Box("Far", {6, 1, 0});
    // One unit wide around x = 3, so its near face is at 2.5; the face of Far is at 5.5.
    Box("Near", {3, 1, 0}, {1, 2, 2});
    const auto hit = Physics::Raycast(east);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Near");
    EXPECT_TRUE(NearVector(hit->point, {2.5f, 1, 0}, 1e-3f));
    EXPECT_TRUE(NearVector(hit->normal, {-1, 0, 0}, 1e-3f));
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
    EXPECT_EQ(&hit->transform(), &hit->collider->transform());

    // Far was created first, so this order can only come from sorting by distance.
    EXPECT_EQ(Names(Physics::RaycastAll(east)), (std::vector<std::string>{"Near", "Far"}));
    // The limit of 5 lies between the two faces at 2.5 and 5.5, and the limit of 2 below falls
    // short of both.
    EXPECT_EQ(Names(Physics::RaycastAll(east, 5.f)), (std::vector<std::string>{"Near"}));
    EXPECT_FALSE(Physics::Raycast(east, 2.f));
    // A ray without a direction hits nothing, although boxes are present.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, {0, 0, 0}}));
}

TEST_F(PhysicsCast, LayerMasksAndTriggersChooseWhatIsHit) {
    // The four boxes stand in a row along the ray, so the first hit names the nearest one that the
    // filter lets through.
    Box("Ignored", {2, 1, 0}, Vector3(1.f), LayerMask::ignoreRaycastLayer);
    Box("Sensor", {4, 1, 0})->isTrigger = true;
    Box("Overhead", {6, 1, 0}, Vector3(1.f), LayerMask::overheadFloorLayer);
    Box("Plain", {8, 1, 0});
    struct Case {
        QueryFilter filter;
        bool globalTriggers;
        std::string first;
    };
    // An empty filter passes over Ignored and follows the global trigger switch, which decides
    // between Sensor and Overhead. Collide and Ignore in the filter override that switch, so those
    // two cases set it to the opposite value. With all layers allowed, even Ignored is hit.
    const Case cases[] = {
        {{}, true, "Sensor"},
        {{}, false, "Overhead"},
        {{LayerMask::defaultRaycastLayers, QueryTriggerInteraction::Collide}, false, "Sensor"},
        {{LayerMask::defaultRaycastLayers, QueryTriggerInteraction::Ignore}, true, "Overhead"},
        {{LayerMask::allLayers}, true, "Ignored"},
        {{0x4000}, true, "Overhead"},
        {{LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore}, true, "Plain"},
    };
    for (const Case& c : cases) {
        // The switch is global and outlives the loop; the last case leaves it on for the cast that
        // follows.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        const auto hit = Physics::Raycast(east, Physics::infinity, c.filter);
        ASSERT_TRUE(hit) << c.first;
        EXPECT_EQ(hit->collider->gameObject().name, c.first);
        const auto swept = Physics::SphereCast(east, 0.2f, Physics::infinity, c.filter);
        ASSERT_TRUE(swept) << c.first;
        EXPECT_EQ(swept->collider->gameObject().name, c.first);
    }
    // No box is on layer 20, so a mask of that bit alone finds nothing in the whole row.
    EXPECT_FALSE(Physics::Raycast(east, Physics::infinity, QueryFilter(1 << 20)));
}

TEST_F(PhysicsCast, ACastSkipsTheColliderItStartsInsideUnlessAskedNotTo) {
    // The body spans x from -0.5 to 0.5, so the ray starts inside it. The ball that starts at -0.7
    // has its centre outside, but with radius 0.3 it reaches to -0.4 and overlaps.
    Box("Body", {0, 1, 0}, {1, 2, 1});
    Box("Door", {3, 1, 0}, {0.2f, 2, 2});
    EXPECT_EQ(Names(Physics::RaycastAll(east)), (std::vector<std::string>{"Door"}));
    EXPECT_EQ(Physics::SphereCast(east, 0.3f)->collider->gameObject().name, "Door");
    // A ball touching the body at its start is inside it too.
    EXPECT_EQ(Physics::SphereCast({{-0.7f, 1, 0}, {1, 0, 0}}, 0.3f)->collider->gameObject().name, "Door");

    QueryFilter inclusive;
    inclusive.skipStartInside = false;
    const auto hits = Physics::RaycastAll(east, Physics::infinity, inclusive);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Body", "Door"}));
    // A collider that holds the start is reported at distance zero, which also puts it ahead of
    // the door.
    EXPECT_FLOAT_EQ(hits.front().distance, 0.f);
    EXPECT_EQ(Physics::SphereCast(east, 0.3f, Physics::infinity, inclusive)->collider->gameObject().name, "Body");
}

TEST_F(PhysicsCast, ASphereCastHitsWhatARayPassesBy) {
    // The post covers z from 0.4 to 0.8: a ray at z = 0 misses it, while a ball of radius 0.5
    // catches its near edge.
    Box("Post", {4, 1, 0.6f}, {1, 2, 0.4f});
    EXPECT_FALSE(Physics::Raycast(east));
    const auto hit = Physics::SphereCast(east, 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Post");
    EXPECT_NEAR(hit->point.z, 0.4f, 0.02f);
    // The distance is how far the ball's centre travels. It meets the edge at x = 3.5, z = 0.4
    // when the centre is sqrt(0.25 - 0.16) = 0.3 short of it, so at about 3.2.
    EXPECT_GT(hit->distance, 3.f);
    EXPECT_LT(hit->distance, 3.5f);
    EXPECT_EQ(Physics::SphereCastAll(east, 0.5f).size(), 1u);
}

TEST_F(PhysicsCast, CollidersFollowTheirTransformsAndLeaveWhenSwitchedOff) {
    BoxCollider* crate = Box("Crate", {3, 1, 0});
    ASSERT_TRUE(Physics::Raycast(east));
    crate->transform().localPosition = {3, 1, 5};
    EXPECT_FALSE(Physics::Raycast(east));
    crate->transform().localPosition = {3, 1, 0};
    // Four units wide around x = 3, the crate now begins at x = 1.
    crate->transform().localScale = {4, 1, 1};
    EXPECT_NEAR(Physics::Raycast(east)->distance, 1.f, 1e-3f);
    // Size and scale multiply: 0.5 * 4 = 2 units wide, so the near face moves back to x = 2.
    crate->size = {0.5f, 1, 1};
    EXPECT_NEAR(Physics::Raycast(east)->distance, 2.f, 1e-3f);
    // Switching off the collider alone and switching off its whole object must both hide it, and
    // both must be reversible.
    crate->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(east));
    crate->SetEnabled(true);
    crate->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(east));
    crate->gameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast(east));
    // Takes effect at once, not at a later step, so crate must not be used after this.
    Object::DestroyImmediate(&crate->gameObject());
    EXPECT_FALSE(Physics::Raycast(east));
}

TEST_F(PhysicsCast, OverlapSphereFindsTouchingCollidersAndTagsSortThemOut) {
    // The query ball spans y from -0.02 to 0.22, so it touches the floor, whose top is at 0, and
    // the rug lying on it. The chair begins at x = 0.1, within the radius of 0.12; the table
    // begins at 2.5, out of reach.
    Box("Floor", {0, -0.05f, 0}, {10, 0.1f, 10}, 0, "Floor");
    Box("Rug", {0, 0.01f, 0}, {1, 0.02f, 1}, 0, "CanSpawnIn");
    Box("Chair", {0.3f, 0.5f, 0}, {0.4f, 1, 0.4f}, LayerMask::ignoreRaycastLayer);
    Box("Table", {3, 0.5f, 0});
    std::vector<std::string> found;
    // The chair is on the layer that default queries skip, so all layers are asked for and the
    // tags sort out the ground.
    for (Collider* collider : Physics::OverlapSphere({0, 0.1f, 0}, 0.12f, LayerMask::allLayers))
        if (!collider->gameObject().CompareTag("Floor") && !collider->gameObject().CompareTag("CanSpawnIn"))
            found.push_back(collider->gameObject().name);
    EXPECT_EQ(found, (std::vector<std::string>{"Chair"}));
    // With the default layers the chair drops out, leaving the floor and the rug.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.1f, 0}, 0.12f).size(), 2u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 2, 0}, 0.5f).empty());
}

TEST_F(PhysicsCast, SpheresCapsulesAndMeshesAreHitOnTheirSurfaces) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().localPosition = {5, 1, 0};
    ball->transform().localScale = Vector3(2.f);
    // Scale applies to the radius too: 0.5 * 2 = 1, so the surface is at 5 - 1 = 4.
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    EXPECT_NEAR(Physics::Raycast(east)->distance, 4.f, 1e-3f);
    // Each shape is removed before the next is made, as both sit on the same ray and the nearer
    // would hide the other.
    Object::DestroyImmediate(ball);

    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform().localPosition = {3, 0, 0};
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    capsule->radius = 0.25f;
    EXPECT_NEAR(Physics::Raycast(east)->distance, 2.75f, 0.01f);
    // Passes over the rounded top of the pillar, so the capsule has to end below 2.2.
    EXPECT_FALSE(Physics::Raycast({{0, 2.2f, 0}, {1, 0, 0}}));
    Object::DestroyImmediate(pillar);

    // A ramp facing up: hit from above, passed through from below.
    ASSERT_TRUE(Template::RegisterFromText(R"(<templates><template name="Ramp">
      <object name="Ramp" position="0 0 0" tag="Floor"><component type="Engine.MeshCollider"><field name="triangles">
        <item value="-1 0 -1"/><item value="-1 0 1"/><item value="1 0 1"/>
        <item value="-1 0 -1"/><item value="1 0 1"/><item value="1 0 -1"/>
      </field></component></object></template></templates>)"));
    // The corner order sets the facing: for the first triangle the edges (0, 0, 2) and (2, 0, 2)
    // have the cross product (0, 4, 0), which points up.
    Object::Instantiate(*Template::Find("Ramp"));
    const auto down = Physics::Raycast({{0.5f, 3, 0.2f}, {0, -1, 0}});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 3.f, 1e-3f);
    EXPECT_TRUE(NearVector(down->normal, {0, 1, 0}, 1e-3f));
    EXPECT_FALSE(Physics::Raycast({{0.5f, -3, 0.2f}, {0, 1, 0}}));
}

// The face of each triangle, outwards from the middle of the collider.
void ExpectOutwards(const std::vector<Vector3>& triangles, const Vector3& middle) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Left unnormalised, since only the sign of the dot product below matters.
        const Vector3 face = glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
        const Vector3 centroid = (triangles[i] + triangles[i + 1] + triangles[i + 2]) / 3.f;
        // This holds for a convex shape with middle inside it; elsewhere a correct face could
        // point towards middle.
        EXPECT_GT(glm::dot(face, centroid - middle), 0.f) << "triangle " << i / 3;
    }
}

TEST_F(PhysicsCast, CollectedTrianglesAreTheTaggedStaticSurfacesFacingOut) {
    Box("Floor", {0, -0.05f, 0}, {16, 0.1f, 12}, 0, "Floor");
    Box("Wall", {0, 1.5f, 6}, {16, 3, 0.1f});
    Box("Sensor", {0, 1, 0}, Vector3(1.f), 0, "Floor")->isTrigger = true;
    Box("Crate", {2, 0.5f, 0}, Vector3(1.f), 0, "Floor")->gameObject().AddComponent<Rigidbody>();
    // Three colliders carry the tag, but the trigger and the crate with a Rigidbody are left out.
    // The floor box alone gives 6 faces * 2 triangles * 3 corners = 36.
    const std::vector<Vector3> floor = Physics::CollectTriangles("Floor");
    ASSERT_EQ(floor.size(), 36u);
    ExpectOutwards(floor, {0, -0.05f, 0});
    for (const Vector3& corner : floor) {
        // Corners come in world space, with the scale applied: half of 16 along x and half of 12
        // along z.
        EXPECT_NEAR(std::abs(corner.x), 8.f, 1e-4f);
        EXPECT_NEAR(std::abs(corner.z), 6.f, 1e-4f);
    }
    // Even a filter that accepts everything gets only floor and wall, 2 * 36 corners, so triggers
    // and bodies are dropped regardless of it.
    EXPECT_EQ(Physics::CollectTriangles([](const Collider&) { return true; }).size(), 72u);

    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform().localPosition = {3, 0, 0};
    pillar->tag = "Obstacle";
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    // Lays the capsule along z instead of upright.
    capsule->direction = 2;
    const std::vector<Vector3> round = Physics::CollectTriangles("Obstacle");
    ASSERT_FALSE(round.empty());
    for (std::size_t i = 0; i + 2 < round.size(); i += 3) {
        const Vector3 centroid = (round[i] + round[i + 1] + round[i + 2]) / 3.f;
        // The nearest point on the capsule's inner axis, which runs from z = -0.5 to 0.5. Measured
        // from there, outwards is right for both the barrel and the round ends.
        const Vector3 axis(3, 1, std::clamp(centroid.z, -0.5f, 0.5f));
        const Vector3 face = glm::cross(round[i + 1] - round[i], round[i + 2] - round[i]);
        EXPECT_GT(glm::dot(face, centroid - axis), 0.f);
    }
    for (const Vector3& corner : round) EXPECT_LE(std::abs(corner.z), 1.f + 1e-4f);
}

} // namespace
