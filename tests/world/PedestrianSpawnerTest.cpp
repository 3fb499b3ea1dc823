#include "world/PedestrianSpawner.h"

#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Velmora::PedestrianSpawner;
using Velmora::SpawnManager;
using Velmora::SpawnPoint;

namespace {

class PedestrianSpawnerTest : public Testing::EngineTest {
protected:
    PedestrianSpawnerTest() {
        Engine::Random::Seed(13);
        manager = GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
        manager->androidAvailableNPCs = {"WomanCasual", "ManCasual"};
    }

    PedestrianSpawner* MakeSpawner(const std::string& name) {
        auto* spawner = GameObject::Create(name + " Pedestrian Spawn Point")->AddComponent<PedestrianSpawner>();
        spawner->spawnChance = 1.f;
        SpawnManager::RefreshSpawnPoints();
        return spawner;
    }

    static std::vector<GameObject*> Pedestrians(const PedestrianSpawner& spawner) {
        std::vector<GameObject*> live;
        for (const auto& made : spawner.spawnPoint->spawnedObjects)
            if (made && !made->destroyPending()) live.push_back(made.Get());
        return live;
    }

    SpawnManager* manager = nullptr;
};

TEST_F(PedestrianSpawnerTest, TakesItsOwnUnlimitedSpawnPoint) {
    PedestrianSpawner* spawner = MakeSpawner("Street");
    ASSERT_TRUE(spawner->spawnPoint);
    EXPECT_EQ(spawner->spawnPoint.Get(), spawner->GetComponent<SpawnPoint>());
    EXPECT_EQ(spawner->spawnPoint->itemLimit, -1);
}

TEST_F(PedestrianSpawnerTest, NothingSpawnsWithoutRoomOrAvatars) {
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
        manager->androidAvailableNPCs = c.avatars;
        manager->availableNPCs = c.avatars;
        PedestrianSpawner* spawner = MakeSpawner(c.name);
        Step(200, 0.1f);
        EXPECT_TRUE(Pedestrians(*spawner).empty());
        EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 0);
        Engine::Object::DestroyImmediate(&spawner->gameObject());
    }
}

TEST_F(PedestrianSpawnerTest, ThePedestrianCountFollowsDestructionAndUnload) {
    Velmora::UserSettings::maxNonCriticalNPCs = 2;
    PedestrianSpawner* north = MakeSpawner("North");
    PedestrianSpawner* south = MakeSpawner("South");
    Step(200, 0.1f);
    EXPECT_EQ(Pedestrians(*north).size() + Pedestrians(*south).size(), 2u);
    EXPECT_EQ(PedestrianSpawner::SPAWNED_PEDESTRIANS, 2);

    // A pedestrian that goes makes room for one more at a later roll.
    GameObject* gone = Pedestrians(*north).empty() ? Pedestrians(*south).front() : Pedestrians(*north).front();
    Engine::Object::Destroy(gone);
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

TEST_F(PedestrianSpawnerTest, StopsRollingWhileDisabled) {
    PedestrianSpawner* spawner = MakeSpawner("Park");
    spawner->SetEnabled(false);
    Step(100, 0.1f);
    EXPECT_TRUE(Pedestrians(*spawner).empty());
    spawner->SetEnabled(true);
    Step(30, 0.1f);
    EXPECT_FALSE(Pedestrians(*spawner).empty());
}

} // namespace
