/*
 * Checks how the spawn manager looks up avatars and spawn points, what it falls back to when a
 * name is unknown, and how it unloads spawned objects and handles failed downloads. The fixture
 * fills a manager's lists and runs one frame, after which its avatars are on offer. Failures are
 * judged mainly through the log, where error boxes appear as lines with a fixed prefix, so tests
 * clear the log when they need a count for one call. The spawn point list and the download counter
 * are static and thus shared by the managers in a scene, while the avatar lists belong to each
 * manager.
 */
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
        // The lists have to be filled before the first frame, because that is when availableNPCs
        // takes over these names.
        manager->androidAvailableNPCs = {"WomanCasual", "middle_aged_man", "middle_aged_anglo_woman"};
        manager->playerTemplates = {"ManCasual"};
        Step(); // the avatars become available before the first frame
    }

    static SpawnPoint* MakePoint(const std::string& objectName) {
        return GameObject::Create(objectName)->AddComponent<SpawnPoint>();
    }

    // Adds one for each log line with the prefix, counting from the last logs.Clear().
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
    // The list holds a single template, so index 1 is just past its end and yields null instead of
    // reading out of range.
    EXPECT_EQ(manager->GetPlayerTemplate(1), nullptr);
}

TEST_F(SpawnManagerTest, MissingAvatarFallsBackToTheDefaultThatFitsItsName) {
    // The female words must win over the male ones: "Woman" contains "man" and "female" contains
    // "male", so a plain search for the male words first would give WomanFormal and the nurse the
    // wrong default. A name with neither, such as "robot", gets the woman.
    const std::pair<const char*, const char*> cases[] = {
        {"ManCasual", "middle_aged_man"}, // a stored template, but not one the scene offers
        {"old male", "middle_aged_man"},
        {"WomanFormal", "middle_aged_anglo_woman"},
        {"female nurse", "middle_aged_anglo_woman"},
        {"robot", "middle_aged_anglo_woman"},
    };
    for (const auto& [name, fallback] : cases) {
        SCOPED_TRACE(name);
        // Without clearing, the boxes of earlier cases would add up and the expected count of 1
        // would hold for the first case alone.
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
    // The missing name is itself the default, so it is reported once and not looked up again as
    // its own fallback.
    EXPECT_EQ(manager->GetNPC("middle_aged_man"), nullptr);
    EXPECT_EQ(ErrorBoxes(), 1);
    logs.Clear();
    EXPECT_EQ(manager->GetNPC("tall man"), nullptr);
    // Two boxes from one call: one for "tall man" and one for middle_aged_man, the default it
    // falls back to, which is missing too.
    EXPECT_EQ(ErrorBoxes(), 2);
}

TEST_F(SpawnManagerTest, SpawnPointByNameFallsBackToDefault) {
    SpawnPoint* counter = MakePoint("Counter Spawn Point");
    SpawnPoint* fallback = MakePoint("default Spawn Point");
    GameObject::Create("Door Spawn Point"); // named like one but without the component
    // The lookup appends " Spawn Point" to the name it is given. The empty log below also means
    // that the manager's first frame wrote nothing.
    EXPECT_EQ(SpawnManager::GetSpawnPoint("Counter"), counter);
    EXPECT_TRUE(logs.Lines().empty());

    EXPECT_EQ(SpawnManager::GetSpawnPoint("Waiting Area"), fallback);
    EXPECT_TRUE(logs.Contains(
        "SpawnManager::GetSpawnPoint:: Couldn't find Spawn Point 'Waiting Area Spawn Point'! Has "
        "it been added to the scene? Returning default spawn point...!",
        LogLevel::Error));
    // An object of the right name without the component leads to the same fallback as no object at
    // all, but with its own message.
    EXPECT_EQ(SpawnManager::GetSpawnPoint("Door"), fallback);
    EXPECT_TRUE(logs.Contains("SpawnManager::GetSpawnPoint:: Spawn Point 'Door Spawn Point' didn't have a "
                              "SpawnPoint component on it? It should.",
                              LogLevel::Error));

    // Destroyed immediately, because the next lookup follows without a frame and must no longer
    // find the default.
    Engine::Object::DestroyImmediate(&fallback->gameObject());
    EXPECT_EQ(SpawnManager::GetSpawnPoint("Waiting Area"), nullptr);
}

TEST_F(SpawnManagerTest, UnloadsWhatEveryPointOfTheSceneSpawned) {
    SpawnPoint* counter = MakePoint("Counter Spawn Point");
    SpawnPoint* bed = MakePoint("Bed Spawn Point");
    // The list is a snapshot, so it is refreshed after both points have been created.
    SpawnManager::RefreshSpawnPoints();
    EXPECT_EQ(SpawnManager::allSpawnPoints.size(), 2u);
    EXPECT_TRUE(logs.Contains("SpawnManager::RefreshSpawnPoints:: Updating spawn point list. Found 2"));

    // A Ref turns false once its object is destroyed, which is what the checks below read; a raw
    // pointer would be left dangling.
    const Engine::Ref<GameObject> customer = counter->Spawn(manager->GetNPC("WomanCasual"), false);
    const Engine::Ref<GameObject> patient = bed->Spawn(manager->GetNPC("middle_aged_man"), false);
    SpawnManager::UnloadSpawnedObjects(true);
    Step();
    EXPECT_FALSE(customer);
    EXPECT_FALSE(patient);
    EXPECT_TRUE(logs.Contains("SpawnManager::UnloadSpawnedObjects::Called for 2 spawn points"));
}

TEST_F(SpawnManagerTest, FailedDownloadsShareOneBudgetOfReattempts) {
    // Without an online service every download fails at once.
    auto* downloads = GameObject::Create("Downloads")->AddComponent<SpawnManager>();
    downloads->addressableLabels = {"nurse_female", "porter"};
    downloads->addressableNPCAssetRefs = {"nurse.xml", "porter.xml"};
    // Sixty frames of 0.1 s give 6 seconds of game time for the attempts to run out.
    Step(60, 0.1f);
    int reattempts = 0;
    int exhausted = 0;
    for (const auto& line : logs.Lines()) {
        reattempts += line.text.ends_with(" but I'll re-attempt.");
        exhausted += line.text.ends_with(" and RAN OUT OF RE-ATTEMPTS!");
    }
    // The budget is shared: two avatars together log MAX_ATTEMPTS re-attempts, not twice that
    // number. Each of them then fails one last time, which makes the two exhausted lines.
    EXPECT_EQ(reattempts, SpawnManager::MAX_ATTEMPTS);
    EXPECT_EQ(exhausted, 2);
    EXPECT_TRUE(logs.Contains("SpawnManager::LoadAddressableNPC::Failed to load porter.xml and RAN OUT OF "
                              "RE-ATTEMPTS!",
                              LogLevel::Error));
    // Downloads that were given up are also taken off the counter, and they add no name to the
    // offered avatars.
    EXPECT_EQ(SpawnManager::downloadingAvatarCount, 0);
    EXPECT_EQ(downloads->availableNPCs, downloads->androidAvailableNPCs);
}

TEST_F(SpawnManagerTest, ListsOfDifferentLengthsStartNoDownload) {
    auto* downloads = GameObject::Create("Downloads")->AddComponent<SpawnManager>();
    downloads->androidAvailableNPCs = {"WomanCasual"};
    downloads->addressableLabels = {"nurse_female", "porter"};
    // Two labels against one reference. Even the first pair, which would match, is not downloaded,
    // while the avatar that came with the scene remains available.
    downloads->addressableNPCAssetRefs = {"nurse.xml"};
    Step();
    EXPECT_TRUE(logs.Contains("SpawnManager::Start::addressableLabels and addressableNPCAssetRefs are not the "
                              "same length, so no avatar is downloaded.",
                              LogLevel::Error));
    EXPECT_EQ(SpawnManager::downloadingAvatarCount, 0);
    EXPECT_TRUE(downloads->addressableNPCs.empty());
    EXPECT_EQ(downloads->GetNPC("WomanCasual"), Engine::Template::Find("WomanCasual"));
}

} // namespace
