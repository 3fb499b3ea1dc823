/*
 * Lets pedestrian spawners run over simulated seconds on a straight street and checks how many
 * pedestrians live, where they go and when they vanish. The spawners share one static count, which
 * is held against the user's setting for non-critical characters. A pedestrian leaves the count
 * when it reaches its waypoint, can't set off, is destroyed or is unloaded, and a later roll may
 * then replace it.
 */
#include "world/PedestrianSpawner.h"

#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Velmora::PedestrianSpawner;
using Velmora::SpawnManager;
using Velmora::SpawnPoint;

namespace {

// A street 60 m long on the navigation mesh; pedestrians appear at its west end and walk east.
class PedestrianSpawnerTest : public Testing::EngineTest {
protected:
    PedestrianSpawnerTest() {
        // A fixed seed makes the rolls the same on each run.
        Engine::Random::Seed(13);
        Engine::NavMeshSources sources;
        Testing::AddFloor(sources.walkable, -30, -3, 30, 3);
        EXPECT_EQ(Engine::NavMesh::Load("Street", sources), "");
        manager = GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
        manager->androidAvailableNPCs = {"WomanCasual", "ManCasual"};
        farEnd = GameObject::Create("Far End Waypoint");
        farEnd->transform().SetPosition({28.f, 0.f, 0.f});
    }

    // Pedestrians appear at x and walk to `target` (the far end unless given).
    PedestrianSpawner* MakeSpawner(const std::string& name, float x = -28.f, GameObject* target = nullptr) {
        // The full chance leaves room and available avatars to decide whether a pedestrian
        // appears, not luck. The spawn points are refreshed last, once the new object is complete,
        // so that the manager knows about it.
        GameObject* object = GameObject::Create(name + " Pedestrian Spawn Point");
        object->transform().SetPosition({x, 0.f, 0.f});
        auto* spawner = object->AddComponent<PedestrianSpawner>();
        spawner->spawnChance = 1.f;
        spawner->targetWaypoint = &(target ? target : farEnd)->transform();
        SpawnManager::RefreshSpawnPoints();
        return spawner;
    }

    // Leaves out references whose object is gone and objects already marked for destruction. The
    // returned pointers are plain, so they hold only until a later step destroys what they point
    // to.
    static std::vector<GameObject*> Pedestrians(const PedestrianSpawner& spawner) {
        std::vector<GameObject*> live;
        for (const auto& made : spawner.spawnPoint->spawnedObjects)
            if (made && !made->destroyPending()) live.push_back(made.Get());
        return live;
    }

    SpawnManager* manager = nullptr;
    GameObject* farEnd = nullptr;
};

TEST_F(PedestrianSpawnerTest, TakesItsOwnUnlimitedSpawnPoint) {
    PedestrianSpawner* spawner = MakeSpawner("Street");
    ASSERT_TRUE(spawner->spawnPoint);
    // The test adds no spawn point itself; the spawner brings its own on the same object, and -1
    // stands for no limit.
    EXPECT_EQ(spawner->spawnPoint.Get(), spawner->GetComponent<SpawnPoint>());
    EXPECT_EQ(spawner->spawnPoint->itemLimit, -1);
}

TEST_F(PedestrianSpawnerTest, NothingSpawnsWithoutRoomOrAvatars) {
    // The second row has a non-empty list that still yields nobody, since player avatars aren't
    // used as pedestrians.
    const struct {
        const char* name;
        std::int32_t setting;
        std::vector<std::string> avatars;
    } cases[] = {
        {"setting at 0", 0, {"WomanCasual"}},
        {"only player avatars", 5, {"PlayerAvatarMale"}},
        {"no avatars", 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Velmora::UserSettings::maxNonCriticalNPCs = c.setting;
        // Both lists are set, so neither can supply an avatar that the row doesn't name.
        manager->androidAvailableNPCs = c.avatars;
        manager->availableNPCs = c.avatars;
        PedestrianSpawner* spawner = MakeSpawner(c.name);
        // Twenty simulated seconds, time for many rolls.
        Step(200, 0.1f);
        EXPECT_TRUE(Pedestrians(*spawner).empty());
        EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 0);
        // Removed at once, so this spawner can't roll during the next case.
        Engine::Object::DestroyImmediate(&spawner->gameObject());
    }
}

TEST_F(PedestrianSpawnerTest, ThePedestrianCountFollowsDestructionAndUnload) {
    Velmora::UserSettings::maxNonCriticalNPCs = 2;
    PedestrianSpawner* north = MakeSpawner("North");
    PedestrianSpawner* south = MakeSpawner("South");
    Step(200, 0.1f);
    // Only the sum is fixed: which spawner fills the two places depends on the rolls, and one may
    // hold both.
    EXPECT_EQ(Pedestrians(*north).size() + Pedestrians(*south).size(), 2u);
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 2);

    // A pedestrian that goes makes room for one more at a later roll.
    GameObject* gone = Pedestrians(*north).empty() ? Pedestrians(*south).front() : Pedestrians(*north).front();
    Engine::Object::Destroy(gone);
    // Destroy takes effect with the step, and the count must follow then, without a new roll
    // filling the place yet.
    Step();
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 1);
    Step(30, 0.1f);
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 2);
    EXPECT_EQ(Pedestrians(*north).size() + Pedestrians(*south).size(), 2u);

    // The scenario's unload removes them all and the count with them, counted once.
    SpawnManager::UnloadSpawnedObjects(true);
    Step();
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 0);
    EXPECT_TRUE(Pedestrians(*north).empty() && Pedestrians(*south).empty());
    Step(30, 0.1f);
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 2);
}

TEST_F(PedestrianSpawnerTest, APedestrianWalksToTheWaypointAndGoesThere) {
    Velmora::UserSettings::maxNonCriticalNPCs = 1;
    GameObject* corner = GameObject::Create("Corner Waypoint");
    // Four metres from the start, near enough to be reached within the frames allowed below.
    corner->transform().SetPosition({-24.f, 0.f, 0.f});
    PedestrianSpawner* spawner = MakeSpawner("Corner", -28.f, corner);
    Step(21, 0.1f); // the first roll
    ASSERT_EQ(Pedestrians(*spawner).size(), 1u);
    // The reference turns false once the object is destroyed, which a plain pointer couldn't show.
    const Engine::Ref<GameObject> first = Pedestrians(*spawner).front();
    Step(10, 0.1f);
    ASSERT_TRUE(first);
    EXPECT_GT(first->transform().position().x, -27.5f) << "it is on its way";
    // Up to 30 simulated seconds, ending early when the pedestrian is gone.
    for (int frame = 0; frame < 300 && first; ++frame)
        Step(1, 0.1f);
    EXPECT_FALSE(first) << "it reached the corner and went";
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 0);
    Step(21, 0.1f);
    EXPECT_EQ(Pedestrians(*spawner).size(), 1u) << "a later roll brings another";
}

TEST_F(PedestrianSpawnerTest, OneThatCannotSetOffIsRemoved) {
    GameObject* offTheStreet = GameObject::Create("Roof Waypoint");
    // Forty metres above the street, where the mesh has no ground to walk to.
    offTheStreet->transform().SetPosition({0.f, 40.f, 0.f});
    PedestrianSpawner* spawner = MakeSpawner("Roof", -28.f, offTheStreet);
    Step(25, 0.1f);
    EXPECT_TRUE(Pedestrians(*spawner).empty());
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 0);
    // Lines are matched by their ending because the beginning varies. One is enough, as later
    // rolls may try again within the 2.5 seconds.
    int removed = 0;
    for (const auto& line : logs.Lines())
        removed += line.text.ends_with(" cannot walk to the target waypoint and is removed.");
    EXPECT_GE(removed, 1);
}

TEST_F(PedestrianSpawnerTest, StopsRollingWhileDisabled) {
    PedestrianSpawner* spawner = MakeSpawner("Park");
    // Disabled before the first step, so no roll can happen before the check.
    spawner->SetEnabled(false);
    Step(100, 0.1f);
    EXPECT_TRUE(Pedestrians(*spawner).empty());
    spawner->SetEnabled(true);
    Step(30, 0.1f);
    EXPECT_FALSE(Pedestrians(*spawner).empty());
}

} // namespace
