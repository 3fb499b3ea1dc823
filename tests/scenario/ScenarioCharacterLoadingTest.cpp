/*
 * Runs scenario loads against a small pharmacy scene and checks which characters, bodies and
 * player avatar come out of them. A test writes or picks a scenario, starts the load and steps the
 * engine until an event or flag shows how far it has come, and reads the results after that. Those
 * results lie largely in shared static state, such as the conversationalist and phone lists, and
 * in the captured logs. The last two tests also go through files: one saves a running scenario and
 * reads the XML back, the other waits for a translated copy to appear on disk.
 */
#include "scenario/ScenarioLoadingFixture.h"

#include "conversation/DialogOption.h"
#include "core/SafeLocalize.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "scenario/ScenarioManager.h"
#include "ui/PlayerProfileSettingsMenu.h"
#include "ui/RegionSettingsMenu.h"
#include "world/Conversationalist.h"
#include "world/InteractiveNPC.h"
#include "world/InteractivePhone.h"
#include "world/PlayerManager.h"
#include "world/GoogleTranslateBuffer.h"
#include "world/SpawnPoint.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using Velmora::Conversationalist;
using Velmora::Scenario;

// A pharmacy with avatars, a counter, a default and a player spawn point and a telephone.
constexpr const char* pharmacy = R"(
  <object name="Spawner">
    <component type="Velmora.SpawnManager">
      <field name="androidAvailableNPCs"><item value="WomanCasual"/><item value="middle_aged_man"/></field>
      <field name="playerTemplates"><item value="ManCasual"/></field>
    </component>
  </object>
  <object name="Counter Spawn Point" position="2 0 0"><component type="Velmora.SpawnPoint"/></object>
  <object name="default Spawn Point" position="-2 0 0"><component type="Velmora.SpawnPoint"/></object>
  <object name="Pharmacist Spawn Point" position="0 0 -3">
    <component type="Velmora.SpawnPoint"><field name="isPlayer" value="true"/></component>
  </object>
  <object name="Telephone">
    <component type="Velmora.InteractivePhone"><field name="npcHolder" ref="Caller"/></component>
    <object name="Caller"/>
  </object>
  <object name="NARRATOR">
    <component type="Velmora.Conversationalist"><field name="npcID" value="narrator"/></component>
  </object>)";

// These three take different routes in the pharmacy. The customer's spawn text "Counter" leads to
// the object "Counter Spawn Point", the doctor's avatar "telephone" puts him on the phone's holder
// without a body, and the carer, with no spawn element, ends at the default point.
constexpr const char* characters = R"(
  <NPC id="customer" name="Jess Arden" class="Customer" avatar="WomanCasual"><spawn atLoad="true">Counter</spawn></NPC>
  <NPC id="doctor" name="Dr Ollen" class="Prescriber" avatar="telephone"><spawn atLoad="false">Desk</spawn></NPC>
  <NPC id="carer" name="Pat Vance" class="Carer" avatar="middle_aged_man"/>)";

// GoogleTest builds a new fixture object for each test, so the constructor's scene and player
// component are there before a test starts its load.
class ScenarioCharacterLoadingTest : public Testing::ScenarioLoadingFixture {
protected:
    ScenarioCharacterLoadingTest() {
        // "Pharmacy" is the name the scenarios give in their scene element, so the scene must be
        // registered under it before a load begins.
        Testing::ScenarioContent::RegisterScene(dataDir, "Pharmacy", pharmacy);
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
    }

    // Gives null when the point holds no object and also when it holds several, so a character
    // spawned twice fails a test just as a missing one does. The named object and its SpawnPoint
    // must exist, since both are used without a check.
    static Engine::GameObject* OnlySpawnedAt(const std::string& pointName) {
        const auto* point = Engine::GameObject::Find(pointName)->GetComponent<Velmora::SpawnPoint>();
        return point->spawnedObjects.size() == 1 ? point->spawnedObjects.front().Get() : nullptr;
    }

    // Set in the constructor on the scenario's own game object; the tests read the avatar and role
    // from it once a load has run.
    Velmora::PlayerManager* player = nullptr;
};

// Follows one load from start to unload: bodies at their points, the caller on the phone,
// readiness, the player, and then the clearing of the static lists.
TEST_F(ScenarioCharacterLoadingTest, SpawnsBodiesAndCallersWaitsForThemAndPlacesThePlayer) {
    Scenario::StartLoadingScenario(
        AddLocalScenario("Cough Advice", "Pharmacy", "<spawn>Pharmacist</spawn>", characters));
    // Assertions come after this event because the spawning is spread over engine steps and is not
    // finished when StartLoadingScenario returns.
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));

    // The count covers the customer, the doctor and the carer. The narrator stands in the scene
    // itself and is not among the scenario's npcs, though Conversationalist::Find finds it below.
    ASSERT_EQ(scenario->npcs.size(), 3u);
    Engine::GameObject* customer = OnlySpawnedAt("Counter Spawn Point");
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetComponent<Velmora::InteractiveNPC>()->npcID, "customer");
    Engine::GameObject* carer = OnlySpawnedAt("default Spawn Point");
    ASSERT_NE(carer, nullptr) << "no spawn element: the default point";
    EXPECT_EQ(carer->GetComponent<Velmora::InteractiveNPC>()->npcID, "carer");

    Conversationalist* doctor = Conversationalist::Find("doctor");
    ASSERT_NE(doctor, nullptr);
    const auto* phone = Engine::ObjectQueries::FindObjectOfType<Velmora::InteractivePhone>();
    EXPECT_EQ(&doctor->gameObject(), phone->npcHolder.Get()) << "a caller lives on the telephone";
    EXPECT_TRUE(doctor->disembodied);
    // atLoad="false" in the doctor's spawn element turns into spawnOnLoad being false, and so
    // isSpawned is still false after the load.
    EXPECT_FALSE(doctor->spawnOnLoad);
    EXPECT_EQ(Velmora::InteractivePhone::npcs.size(), 1u);
    // The pharmacy has no "Desk Spawn Point". A caller needs none, so the doctor is set up all the
    // same and the name just appears in the log.
    EXPECT_TRUE(logs.Contains("Scenario::SpawnNPC:: Conversationalist SyncVar values set for doctor @ Desk"));

    // The narrator is in this list because the load has to wait for conversationalists that come
    // with the scene as well as for those the scenario adds.
    for (const char* id : {"narrator", "customer", "doctor", "carer"}) {
        ASSERT_NE(Conversationalist::Find(id), nullptr) << id;
        EXPECT_TRUE(Conversationalist::Find(id)->ready) << id << " was read before the load completed";
    }
    EXPECT_TRUE(Conversationalist::Find("customer")->isSpawned) << "spawned at load: its spawn actions ran";
    EXPECT_FALSE(doctor->isSpawned);

    ASSERT_TRUE(player->avatar);
    EXPECT_EQ(OnlySpawnedAt("Pharmacist Spawn Point"), player->avatar.Get());

    scenario->UnloadScenario();
    // The checks come one frame after the unload, which leaves room for removals that take effect
    // only when the engine steps.
    Step(1, FixedFrame);
    // The narrator must be gone from this map too, although it came from the scene and not from
    // the scenario's NPC list.
    EXPECT_TRUE(Conversationalist::allConversationalists.empty());
    EXPECT_TRUE(Velmora::InteractivePhone::npcs.empty());
    EXPECT_EQ(Engine::GameObject::Find("Counter Spawn Point")
                  ->GetComponent<Velmora::SpawnPoint>()
                  ->spawnedObjects.size(),
              0u);
    EXPECT_FALSE(player->avatar) << "the player's avatar goes with the scenario";
}

TEST_F(ScenarioCharacterLoadingTest, APlayerAvatarNumberTheSceneLacksFallsBackToTheFirstAvatar) {
    // The scene's playerTemplates holds one entry, so 7 lies past its end and the spawn falls back
    // to that entry. Both profile values are set before the load starts because the load reads
    // them.
    Velmora::PlayerProfileSettingsMenu::playerAvatar = 7;
    Velmora::PlayerProfileSettingsMenu::playerDefaultRole = 4; // Pharmacist
    Scenario::StartLoadingScenario(AddLocalScenario("Cough Advice", "Pharmacy"));
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));
    EXPECT_TRUE(logs.Contains("SimSceneManager::SpawnPlayer:: No player avatar 7; using the first."));
    ASSERT_TRUE(player->avatar);
    EXPECT_EQ(OnlySpawnedAt("Pharmacist Spawn Point"), player->avatar.Get())
        << "no spawn in the scenario: the point named after the profile's role";
    // The profile's role decides more than the spawn point: it also becomes the role the player
    // holds.
    EXPECT_EQ(player->role, Velmora::Role::roles::Pharmacist);
}

// The load must still reach its event when not one of the characters can be placed.
TEST_F(ScenarioCharacterLoadingTest, ACharacterThatCannotBeSpawnedIsSkippedAndTheLoadGoesOn) {
    // The ward has neither a telephone nor spawn points.
    Scenario::StartLoadingScenario(AddLocalScenario("Ward Call", "Ward", "", characters));
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));
    // The doctor fails for want of a telephone and the customer for want of a spawn point, and
    // each failure logs its own line, so a maintainer can tell the two causes apart.
    EXPECT_TRUE(logs.Contains("Scenario::SpawnNPC:: Could not find InteractivePhone object in scene."));
    EXPECT_TRUE(logs.Contains("Scenario::LoadNPCs:: Didn't spawn NPC id:doctor"));
    EXPECT_TRUE(logs.Contains("Scenario::SpawnNPC::Could not spawn NPC /scenario/NPCs/NPC[@id='customer']"));
    // A character that failed to spawn must not stay in npcs, where later code would take it for a
    // usable one.
    EXPECT_TRUE(scenario->npcs.empty());
}

TEST_F(ScenarioCharacterLoadingTest, ACharacterThatNeverGetsReadyDelaysTheLoadByFifteenSecondsAtMost) {
    Scenario::StartLoadingScenario(AddLocalScenario("Cough Advice", "Pharmacy"));
    // The scenario's own ready flag turns true before the load as a whole completes. The stuck
    // character has to be added in that gap, while the wait for characters can still see it.
    ASSERT_TRUE(StepUntil([&] { return scenario->ready; }));
    // This is engine time, which moves with the steps, so the measured wait does not depend on how
    // fast the machine runs the test.
    const double waitStarted = Engine::Time::time();
    auto* stuck = Engine::GameObject::Create("Stuck")->AddComponent<Conversationalist>();
    stuck->npcID = "stuck";
    // The map entry is made by hand under the same id as npcID. Nothing in this test makes the
    // character ready, so the wait can end only by its time limit.
    Conversationalist::allConversationalists["stuck"] = stuck;

    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    // The tolerance accepts a wait between 14.85 and 15.15 seconds, as the limit is noticed on a
    // step and not at an exact moment.
    EXPECT_NEAR(Engine::Time::time() - waitStarted, 15.0, 0.15);
    // Running out of time does not stop the load: LoadCompleted has already turned true here, and
    // the player gets a message while the log names the character at fault.
    EXPECT_TRUE(logs.Contains("Displaying Error Message " +
                              Velmora::SafeLocalize::Localize("ErrorMessage/Scenario long load time")));
    EXPECT_TRUE(logs.Contains("Scenario::WaitForNPCsToLoad:: We waited ages, but stuck was never ready. "
                              "Didn't finish: NotStarted"));
}

// Saving in the editor writes what the run holds now: a response removed and a character renamed
// since loading are saved so, while the parts of a character this build does not read are kept.
TEST_F(ScenarioCharacterLoadingTest, SavingWritesTheRunningResponsesAndCharactersNotTheFileAsRead) {
    // KEY and ID are placeholders that the lambda below fills in. Matching is case sensitive, so
    // the lower-case npcid and id attribute names are left alone.
    const std::string response = R"(<interact_response explicit="KEY" npcid="player" command="" object=""
        target=""><response id="ID"/></interact_response>)";
    // For "customer.greet" this gives explicit="customer.greet" and a response with the id
    // "customer.greet reply".
    const auto action = [&](const std::string& key) {
        std::string text = std::regex_replace(response, std::regex("KEY"), key);
        return std::regex_replace(text, std::regex("ID"), key + " reply");
    };
    // The file is spelled out here because WriteScenario leaves the actions element empty, while
    // this test needs two responses to load and one of them to remove.
    Testing::ScenarioContent::Write(
        local / "Saved Visit_en_au" / "scenario.xml",
        "<scenario><meta><name>Saved Visit</name><language>en</language><region>au</region><scene>Pharmacy"
        "</scene><version>1</version></meta><actions>" +
            action("customer.greet") + action("customer.thank") +
            R"(</actions><NPCs><NPC id="customer" name="Jess Arden" class="Customer" avatar="WomanCasual"
            clothes="coat"><spawn atLoad="true">Counter</spawn><dialog><option id="hi"/></dialog></NPC>
            </NPCs></scenario>)");
    Scenario::StartLoadingScenario(Entry("Saved Visit", true));
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));
    ASSERT_EQ(Scenario::interactResponses.size(), 2u);

    // The responses are keyed by their explicit attribute. This and the edits below touch memory
    // alone; the file still holds both responses until Save runs.
    Scenario::interactResponses.erase("customer.thank");
    Conversationalist* customer = Conversationalist::Find("customer");
    ASSERT_NE(customer, nullptr);
    customer->objectName = "Jess Arden-Lee";
    customer->examineText = "She holds a prescription.";
    ASSERT_TRUE(scenario->Save());

    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file((local / "Saved Visit_en_au" / "scenario.xml").c_str()));
    const pugi::xml_node root = saved.child("scenario");
    std::vector<std::string> keys;
    for (pugi::xml_node element : root.child("actions").children("interact_response"))
        keys.push_back(element.attribute("explicit").value());
    EXPECT_EQ(keys, std::vector<std::string>{"customer.greet"});
    const pugi::xml_node npcs = root.child("NPCs");
    // Counting the children catches a character written twice or one that does not belong to the
    // scenario.
    EXPECT_EQ(std::distance(npcs.children().begin(), npcs.children().end()), 1) << "the narrator writes none";
    const pugi::xml_node written = npcs.child("NPC");
    EXPECT_STREQ(written.attribute("id").value(), "customer");
    EXPECT_STREQ(written.attribute("name").value(), "Jess Arden-Lee");
    EXPECT_STREQ(written.child_value("examine"), "She holds a prescription.");
    // The source file says "true", but a save writes "True", and this comparison is case
    // sensitive.
    EXPECT_STREQ(written.child("spawn").attribute("atLoad").value(), "True");
    // The dialog child comes through the save while the clothes attribute does not, so what is
    // kept here is the character's child elements and not its attributes.
    EXPECT_TRUE(written.child("dialog").child("option")) << "what this build does not read is kept";
    EXPECT_FALSE(written.attribute("clothes"));
}

} // namespace

// A downloaded English scenario played by a learner who reads Spanish: its texts go through the
// local translator as they are read, and once every one has answered a Spanish local copy is saved,
// which the next start plays instead, while the downloaded copy keeps its English.
TEST_F(ScenarioCharacterLoadingTest, AnAutoTranslatedScenarioIsSavedOnceAsALocalCopyInTheNewLanguage) {
    // The language setting is an index into this list, so the 1 below selects "es".
    Velmora::RegionSettingsMenu::allLanguagesCodes = {"en", "es"};
    Velmora::RegionSettingsMenu::language = 1;
    Velmora::RegionSettingsMenu::autoTranslate = true;
    Velmora::Globals::scenarioManager = scenario->gameObject().AddComponent<Velmora::ScenarioManager>();
    // The text is kept so that the online file can be compared with it at the end.
    const std::string source =
        ReadText(std::filesystem::path(VELMORA_SOURCE_DIR) / "data/scenarios/Cough Advice_en_au/scenario.xml");
    WriteText(online / "Cough Advice_en_au" / "scenario.xml", source);
    const auto english = Entry("Cough Advice", false);
    // Only the language part of the folder name changes: name and region stay, so "Cough
    // Advice_en_au" becomes "Cough Advice_es_au".
    const std::filesystem::path copy = local / "Cough Advice_es_au" / "scenario.xml";

    Scenario::StartLoadingScenario(english);
    // A completed load does not mean that the translations have arrived, so the saved copy gets a
    // wait of its own below.
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_TRUE(scenario->requiresTranslation);
    // The translator answers in real time.
    ASSERT_TRUE(StepUntilDone([&] { return std::filesystem::exists(copy); }, std::chrono::seconds(60)))
        << "no translated copy was saved";
    // Saving the copy also turns the running scenario into it: its manifest item is now the local
    // one.
    EXPECT_TRUE(scenario->scenarioManifestItem.local);
    EXPECT_EQ(scenario->scenarioManifestItem.originalLanguage, "es") << "the copy counts as written in Spanish";
    EXPECT_FALSE(Velmora::GoogleTranslateBuffer::translateTask);

    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(copy.c_str()));
    EXPECT_STREQ(saved.select_node("/scenario/meta/language").node().text().get(), "es");
    const std::string option = saved.select_node("//option[@id='symptoms']/text").node().text().get();
    // An empty text would also pass the search for English words that follows, so it is ruled out
    // first.
    EXPECT_FALSE(option.empty());
    // The translator's exact wording may vary, so these checks look for English fragments that
    // must be gone and not for a fixed Spanish text.
    EXPECT_EQ(option.find("How long"), std::string::npos) << option;
    const std::string line = saved.select_node("//option[@id='symptoms']//line/text").node().text().get();
    EXPECT_EQ(line.find("three days"), std::string::npos) << line;
    const std::string rationale = saved.select_node("//response[@id='advised']/score").node().text().get();
    EXPECT_EQ(rationale.find("Recommended"), std::string::npos) << rationale;
    const std::string description = saved.select_node("/scenario/meta/description").node().text().get();
    EXPECT_EQ(description.find("A customer with"), std::string::npos) << description;
    EXPECT_EQ(ReadText(online / "Cough Advice_en_au" / "scenario.xml"), source);

    // The same English entry is started again. The load itself has to find the Spanish folder and
    // switch to it.
    Scenario::StartLoadingScenario(english);
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_EQ(scenario->directory, "Cough Advice_es_au");
    EXPECT_FALSE(scenario->requiresTranslation) << "the copy is played as it is";
    const auto& options = Velmora::DialogOption::allDialogOptions;
    // The predicate tests the pointer first because the list may hold null entries.
    const auto symptoms = std::find_if(options.begin(), options.end(),
                                       [](const auto& o) { return o && o->id == "symptoms"; });
    ASSERT_NE(symptoms, options.end());
    // Equal texts show that the saved Spanish was read back as it stood and not translated a
    // second time.
    EXPECT_EQ((*symptoms)->text, option);
}
