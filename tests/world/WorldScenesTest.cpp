/*
 * Loads real scenes through the engine and checks that they hold what is expected of them. The
 * parameterised test takes a scene name, gathers the spawn points that the scenario files for that
 * scene mention, then probes the avatar templates, the telephone, the narrator and some named
 * objects. The other test loads one scene and compares the verbs its interactive objects offer.
 * Both end by searching the captured log, where an error or a warning counts as a failure.
 */
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "world/Conversationalist.h"
#include "engine/ui/Text.h"
#include "world/InteractiveObject.h"
#include "world/InteractivePhone.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"
#include "world/VerbTables.h"

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>

using Engine::GameObject;
using Engine::LogLevel;
using Velmora::SpawnManager;
using Velmora::SpawnPoint;

namespace {

// Serves both kinds of test. GetParam has a value only in the TEST_P, so the TEST_F names its
// scene itself.
class WorldScenesTest : public Testing::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Every spawn point the shipped scenarios playing in `scene` name: the player's and their characters'.
    static std::set<std::string> SpawnPointsNamedBySamples(const std::string& scene) {
        // These two are required even if no scenario names them. The set keeps a name shared by
        // several scenarios from being checked twice.
        std::set<std::string> names{"default", "Spectator"};
        for (const auto& folder : std::filesystem::directory_iterator(SourcePath("data/scenarios"))) {
            pugi::xml_document file;
            if (!file.load_file((folder.path() / "scenario.xml").c_str())) {
                ADD_FAILURE() << "unreadable " << folder.path();
                continue;
            }
            // A scenario without a scene node yields an empty string here and is passed over.
            if (scene != file.select_node("/scenario/meta/scene").node().text().as_string()) continue;
            names.insert(file.select_node("/scenario/meta/spawn").node().text().as_string());
            // Characters on the telephone need no spawn point: without this exception the test
            // would look for an object called "telephone Spawn Point".
            for (const auto& spawn : file.select_nodes("/scenario/NPCs/NPC/spawn"))
                if (std::string name = spawn.node().text().as_string(); name != "telephone")
                    names.insert(name);
        }
        return names;
    }

    // Reports the first error or warning with its text and stops there, so the caller's
    // expectation fails alongside a message that says why.
    bool LoggedProblems() const {
        for (const auto& line : logs.Lines())
            if (line.level == LogLevel::Error || line.level == LogLevel::Warning) {
                ADD_FAILURE() << line.text;
                return true;
            }
        return false;
    }
};

TEST_P(WorldScenesTest, SceneLoadsWithEverythingItsScenariosNeed) {
    const std::string scene = GetParam();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(scene));
    Step();
    EXPECT_FALSE(LoggedProblems());

    for (const std::string& name : SpawnPointsNamedBySamples(scene)) {
        SCOPED_TRACE(name);
        // The object's name is built from the spawn name, so "default" must exist as "default
        // Spawn Point".
        const GameObject* object = GameObject::Find(name + " Spawn Point");
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object->GetComponent<SpawnPoint>(), nullptr);
    }
    // Spectator is in every set of names, so the loop has already asserted that this object
    // exists.
    EXPECT_TRUE(GameObject::Find("Spectator Spawn Point")->GetComponent<SpawnPoint>()->isPlayer);
    SpawnManager::RefreshSpawnPoints();
    EXPECT_GE(SpawnManager::allSpawnPoints.size(), 4u);

    // Every avatar the scene offers is a stored template, and the player has one to spawn as.
    const SpawnManager* spawner = Velmora::Globals::spawnManager.Get();
    ASSERT_NE(spawner, nullptr);
    for (const std::string& avatar : spawner->availableNPCs)
        EXPECT_NE(spawner->GetNPC(avatar), nullptr) << avatar;
    ASSERT_NE(spawner->GetPlayerTemplate(0), nullptr);
    EXPECT_NE(SpawnManager::GetSpawnPoint("default")->Spawn(spawner->GetPlayerTemplate(0), true), nullptr);

    // Phone characters have a place to live, and the narrator is a talking character without a body.
    const auto* phone = GameObject::Find("Telephone")->GetComponent<Velmora::InteractivePhone>();
    ASSERT_NE(phone, nullptr);
    EXPECT_TRUE(phone->npcHolder);
    const auto* narrator = GameObject::Find("NARRATOR")->GetComponent<Velmora::Conversationalist>();
    ASSERT_NE(narrator, nullptr);
    EXPECT_EQ(narrator->npcID, "narrator");
    EXPECT_EQ(narrator->objectName, "NARRATOR");
    EXPECT_TRUE(narrator->disembodied);

    for (const char* named : {"Floor", "Player Parent", "AttachToPlayerHead", "NavMenu Camera", "Sink"})
        EXPECT_NE(GameObject::Find(named), nullptr) << named;
    EXPECT_EQ(GameObject::Find("Floor")->tag, "Floor");
    // Checked again because the refresh and the spawn above may have logged something since the
    // first check.
    EXPECT_FALSE(LoggedProblems());
}

// Each name is both the scene to load and the text compared with the scenarios' scene node, so it
// must be spelt exactly as they spell it.
INSTANTIATE_TEST_SUITE_P(Scenes, WorldScenesTest, ::testing::Values("Pharmacy", "Ward"));

TEST_F(WorldScenesTest, TheWardsObjectsOfferThePlayerTheirVerbs) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Ward"));
    GameObject* avatar = GameObject::Create("Player");
    Step();
    const struct {
        const char* objectName;
        std::vector<std::string> verbs;
    } objects[] = {
        {"sink", {"wash hands"}},
        {"hand sanitiser", {"wash hands"}},
        {"station sanitiser", {"wash hands"}},
        {"station monitor",
         {"check temperature", "check heart rate", "check oxygen saturation", "check respiratory rate",
          "check blood pressure"}},
        {"vitals monitor 1", {"check temperature", "check heart rate", "check oxygen saturation",
                              "check respiratory rate", "check blood pressure"}},
        {"walking frame", {"use"}},
        {"teddy", {"poke", "squeeze"}},
    };
    for (const auto& o : objects) {
        SCOPED_TRACE(o.objectName);
        Velmora::InteractiveObject* object = Velmora::InteractiveObject::FirstByName(o.objectName);
        ASSERT_NE(object, nullptr);
        object->interactingEntity = avatar;
        std::vector<std::string> verbs = Testing::Verbs(object->getMenuOptions(false));
        // The scene alone has no player manager: whoever acts is offered the highlight too.
        std::erase(verbs, "highlight");
        // Vectors compare element by element, so the order of the verbs counts as well as their
        // presence.
        EXPECT_EQ(verbs, o.verbs);
    }
    // A monitor's screen is blank until it has measured someone.
    Step(3);
    // This lookup goes by the game object's name and then a child path, unlike the table above,
    // whose names are the ones InteractiveObject is searched by.
    const auto* heartRate = GameObject::Find("Station Monitor")->transform().Find("Screen/HR");
    ASSERT_NE(heartRate, nullptr);
    EXPECT_EQ(heartRate->gameObject().GetComponent<Engine::Text>()->text, "HR: --");
    EXPECT_FALSE(LoggedProblems());
}

} // namespace
