/*
 * Checks where a spawn point puts a new object: on the nearest point of the navigation mesh if
 * that is free, beside it if something blocks it, and at the start itself if no mesh is near.
 * Boxes act as the obstacles, and their tag decides whether they block. The helpers NearestOnMesh
 * and FreeAround supply the expected place and confirm that nothing else occupies the chosen one.
 */
#include "world/SpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"

#include <string>

using Engine::GameObject;
using Engine::LogLevel;
using Engine::Vector3;
using Velmora::SpawnPoint;

namespace {

// A 10 m square floor of navigation mesh, spawn points and boxes standing in the way.
class SpawnPointPlacementTest : public Testing::EngineTest {
protected:
    SpawnPointPlacementTest() {
        // A fixed seed makes random choices repeat from run to run, so a shifted place does not
        // change between runs.
        Engine::Random::Seed(129);
        Engine::NavMeshSources sources;
        Testing::AddFloor(sources.walkable, -5, -5, 5, 5);
        EXPECT_EQ(Engine::NavMesh::Load("Spawn Floor", sources), "");
    }

    SpawnPoint* MakePoint(const std::string& name, const Vector3& at) {
        GameObject* object = GameObject::Create(name + " Spawn Point");
        object->transform().SetPosition(at);
        auto* point = object->AddComponent<SpawnPoint>();
        point->itemLimit = -1;
        return point;
    }

    // The box has no parent, so its local position and scale are also those in the world. With the
    // default tag it blocks a place.
    static GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size,
                           const std::string& tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        object->transform().localPosition = at;
        object->transform().localScale = size;
        object->AddComponent<Engine::BoxCollider>();
        return object;
    }

    // What stands in the way at the place `made` was put, but for `made`'s own body.
    static bool FreeAround(const GameObject& made) {
        // Uses the spawn point's own filter, so the test and the code agree on which colliders
        // count as obstacles.
        auto others = SpawnPoint::RemoveSafeCollisions(
            Engine::Physics::OverlapSphere(made.transform().position(), 0.12f));
        // The new object's own collider may lie within the 12 cm sphere and would make its place
        // look taken.
        std::erase_if(others, [&](const Engine::Collider* c) { return &c->gameObject() == &made; });
        return others.empty();
    }

    // Searches within 1 m, which is enough for a start 0.6 m above the floor; a point farther from
    // the mesh fails the expectation.
    static Vector3 NearestOnMesh(const Vector3& p) {
        Engine::NavMeshHit hit;
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(p, hit, 1.f));
        return hit.position;
    }

    // Looked up after the base fixture is constructed but before this constructor's body runs, so
    // the template must already be available by then.
    const Engine::Template* woman = Engine::Template::Find("WomanCasual");
};

TEST_F(SpawnPointPlacementTest, AFreePlaceIsTheNearestMeshPointOrTheStartItself) {
    const Vector3 aboveTheFloor(1.f, 0.6f, 2.f);
    EXPECT_EQ(MakePoint("Counter", aboveTheFloor)->Spawn(woman, false)->transform().position(),
              NearestOnMesh(aboveTheFloor));
    // The floor ends at 5, so its nearest corner is more than 5 m away, and the object is expected
    // exactly at the start.
    const Vector3 offTheMesh(9.f, 0.f, 9.f);
    EXPECT_EQ(MakePoint("Car Park", offTheMesh)->Spawn(woman, false)->transform().position(), offTheMesh);
}

TEST_F(SpawnPointPlacementTest, OnlyUntaggedCollidersBlockAPlace) {
    const struct {
        const char* tag;
        bool blocks;
    } cases[] = {{"Untagged", true}, {"Floor", false}, {"CanSpawnIn", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        logs.Clear();
        const Vector3 start(0.f, 0.f, 0.f);
        GameObject* box = Box(std::string("Crate ") + c.tag, start, Vector3(0.5f, 1.f, 0.5f), c.tag);
        GameObject* made = MakePoint(c.tag, start)->Spawn(woman, false);
        // Compares two truth values: a blocking box must move the object off the nearest mesh
        // point, and any other must leave it exactly there.
        EXPECT_EQ(made->transform().position() == NearestOnMesh(start), !c.blocks);
        EXPECT_TRUE(FreeAround(*made));
        Engine::Object::DestroyImmediate(box);
        // The spawned woman is removed along with the crate, since she would otherwise stand on
        // the start of the next case.
        Engine::Object::DestroyImmediate(made);
    }
}

TEST_F(SpawnPointPlacementTest, ObjectsAlreadyThereAreSteppedAround) {
    SpawnPoint* queue = MakePoint("Queue", Vector3(-2.f, 0.f, -2.f));
    // Stands on the exact spot the queue would choose first, which forces the search for another
    // one.
    Box("Queuer", NearestOnMesh(queue->transform().position()), Vector3(0.4f, 1.8f, 0.4f));
    GameObject* made = queue->Spawn(woman, false);
    const Vector3 placed = made->transform().position();
    EXPECT_NE(placed, NearestOnMesh(queue->transform().position()));
    EXPECT_EQ(placed, NearestOnMesh(placed)) << "a shifted place is a mesh point too";
    EXPECT_TRUE(FreeAround(*made));
}

TEST_F(SpawnPointPlacementTest, WithNoFreePlaceTheObjectIsStillMade) {
    // Reaches 100 m from the centre on each side while the floor reaches 5, so no place on the
    // mesh lies outside it. The object is made regardless, and the log carries the error.
    Box("Marquee", Vector3(0.f, 0.f, 0.f), Vector3(200.f, 4.f, 200.f));
    GameObject* made = MakePoint("Fair", Vector3(0.f, 0.f, 0.f))->Spawn(woman, false);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(logs.Contains("SpawnPoint::AttemptSpawn:: Couldn't find a safe/empty location to spawn WomanCasual "
                              "around (0, 0, 0), just spawned anyway",
                              LogLevel::Error));
}

} // namespace
