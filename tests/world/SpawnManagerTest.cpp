#include "world/SpawnManager.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "support/EngineTest.h"
#include "world/SpawnPoint.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::LogLevel;
using Velmora::SpawnManager;
using Velmora::SpawnPoint;

namespace {

class SpawnManagerTest : public Testing::EngineTest {
protected:
    SpawnManagerTest() {
        manager = GameObject::Create("Spawn Manager")->AddComponent<SpawnManager>();
        manager->androidAvailableNPCs = {"WomanCasual", "middle_aged_man", "middle_aged_anglo_woman"};
        manager->playerTemplates = {"ManCasual"};
        Step(); // the avatars become available before the first frame
    }

    static SpawnPoint* MakePoint(const std::string& objectName) {
        return GameObject::Create(objectName)->AddComponent<SpawnPoint>();
    }

    int ErrorBoxes() const {
        int shown = 0;
        for (const auto& line : logs.Lines())
            shown += line.text.starts_with("Displaying Error Message ");
        return shown;
    }

    SpawnManager* manager = nullptr;
};

TEST_F(SpawnManagerTest, RegistersItselfAndOffersTheSceneAvatars) {
    EXPECT_EQ(Velmora::Globals::spawnManager.Get(), manager);
    EXPECT_EQ(manager->availableNPCs, manager->androidAvailableNPCs);
    EXPECT_EQ(manager->GetNPC("WomanCasual"), Engine::Template::Find("WomanCasual"));
    EXPECT_EQ(ErrorBoxes(), 0);
    EXPECT_EQ(manager->GetPlayerTemplate(0), Engine::Template::Find("ManCasual"));
    EXPECT_EQ(manager->GetPlayerTemplate(1), nullptr);
}

TEST_F(SpawnManagerTest, MissingAvatarFallsBackToTheDefaultThatFitsItsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"ManCasual", "middle_aged_man"}, // a stored template, but not one the scene offers
        {"old male", "middle_aged_man"},
        {"WomanFormal", "middle_aged_anglo_woman"},
        {"female nurse", "middle_aged_anglo_woman"},
        {"robot", "middle_aged_anglo_woman"},
    };
    for (const auto& [name, fallback] : cases) {
        SCOPED_TRACE(name);
        logs.Clear();
        EXPECT_EQ(manager->GetNPC(name), Engine::Template::Find(fallback));
        EXPECT_TRUE(
            logs.Contains(std::string("SpawnManager::GetNPC:: Couldn't find NPC ") + name +
                              " in availableNPCs list, do you need to add it? It may still be downloading.",
                          LogLevel::Error));
        EXPECT_EQ(ErrorBoxes(), 1);
    }
}

TEST_F(SpawnManagerTest, MissingDefaultGivesNothing) {
    manager->availableNPCs = {"WomanCasual"};
    EXPECT_EQ(manager->GetNPC("middle_aged_man"), nullptr);
    EXPECT_EQ(ErrorBoxes(), 1);
    logs.Clear();
    EXPECT_EQ(manager->GetNPC("tall man"), nullptr);
    EXPECT_EQ(ErrorBoxes(), 2);
}

TEST_F(SpawnManagerTest, SpawnPointByNameFallsBackToDefault) {
    SpawnPoint* counter = MakePoint("Counter Spawn Point");
    SpawnPoint* fallback = MakePoint("default Spawn Point");
    GameObject::Create("Door Spawn Point"); // named like one but without the component
    EXPECT_EQ(SpawnManager::GetSpawnPoint("Counter"), counter);
    EXPECT_TRUE(logs.Lines().empty());

    EXPECT_EQ(SpawnManager::GetSpawnPoint("Waiting Area"), fallback);
    EXPECT_TRUE(logs.Contains(
        "SpawnManager::GetSpawnPoint:: Couldn't find Spawn Point 'Waiting Area Spawn Point'! Has "
        "it been added to the scene? Returning default spawn point...!",
        LogLevel::Error));
    EXPECT_EQ(SpawnManager::GetSpawnPoint("Door"), fallback);
    EXPECT_TRUE(logs.Contains("SpawnManager::GetSpawnPoint:: Spawn Point 'Door Spawn Point' didn't have a "
                              "SpawnPoint component on it? It should.",
                              LogLevel::Error));

    Engine::Object::DestroyImmediate(&fallback->gameObject());
    EXPECT_EQ(SpawnManager::GetSpawnPoint("Waiting Area"), nullptr);
}

TEST_F(SpawnManagerTest, UnloadsWhatEveryPointOfTheSceneSpawned) {
    SpawnPoint* counter = MakePoint("Counter Spawn Point");
    SpawnPoint* bed = MakePoint("Bed Spawn Point");
    SpawnManager::RefreshSpawnPoints();
    EXPECT_EQ(SpawnManager::allSpawnPoints.size(), 2u);
    EXPECT_TRUE(logs.Contains("SpawnManager::RefreshSpawnPoints:: Updating spawn point list. Found 2"));

    const Engine::Ref<GameObject> customer = counter->Spawn(manager->GetNPC("WomanCasual"), false);
    const Engine::Ref<GameObject> patient = bed->Spawn(manager->GetNPC("middle_aged_man"), false);
    SpawnManager::UnloadSpawnedObjects(true);
    Step();
    EXPECT_FALSE(customer);
    EXPECT_FALSE(patient);
    EXPECT_TRUE(logs.Contains("SpawnManager::UnloadSpawnedObjects::Called for 2 spawn points"));
}

} // namespace
