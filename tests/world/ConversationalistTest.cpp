/*
 * Writes small scenarios, adds characters to them and checks how a Conversationalist registers
 * itself, reads its definition, reports its state and writes itself back. The usual order is
 * WriteScenario, AddCharacter, WaitForReading; a single Step in place of the last stops where a
 * character is registered but not yet read. The registry behind Find and allConversationalists is
 * static and shared by the characters. `ready` and readyState are separate: a character whose
 * definition cannot be read still becomes ready, with its state short of Ready.
 */
#include "world/Conversationalist.h"

#include "engine/core/Object.h"
#include "scenario/Scenario.h"
#include "world/ScenarioCharacters.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

using Engine::LogLevel;
using Velmora::Conversationalist;
using Velmora::VoiceSettings;
using ReadyState = Velmora::Conversationalist::ReadyState;

namespace {

// The voice differs from the one a new character starts with, so the tests can tell a value that
// was read from a default.
constexpr const char* Customer = R"(
    <NPC id="customer" name="Jess Arden" class="Customer" avatar="WomanCasual">
      <examine>Holding a cough syrup.</examine>
      <spawn atLoad="true">Counter</spawn>
      <voice name="en-AU-Standard-C" ssmlGender="FEMALE" naturalSampleRateHertz="24000" languageCode="en-AU"/>
    </NPC>)";

class ConversationalistTest : public Testing::ScenarioCharacters {
protected:
    // Compares only the beginning of each line, so a case need not spell out the rest of the
    // message.
    bool LoggedLineStarting(std::string_view start) const {
        return std::ranges::any_of(logs.Lines(),
                                   [&](const auto& line) { return line.text.starts_with(start); });
    }
};

TEST_F(ConversationalistTest, ReadsItsElementAfterItStartsAndBecomesReady) {
    WriteScenario(Customer);
    Conversationalist* customer = AddCharacter("customer");
    // Checked before the first frame: these are the values of a character that has not started.
    EXPECT_EQ(customer->readyState, ReadyState::NotStarted);
    EXPECT_EQ(customer->gcVoice.name, "en-AU-WaveNet-B");

    Step(); // started and registered, not yet read
    EXPECT_EQ(Conversationalist::Find("customer"), customer);
    EXPECT_FALSE(customer->ready);
    EXPECT_EQ(customer->readyState, ReadyState::NotStarted);

    WaitForReading();
    EXPECT_TRUE(customer->ready);
    EXPECT_EQ(customer->readyState, ReadyState::Ready);
    EXPECT_EQ(customer->id, "customer");
    EXPECT_EQ(customer->objectName, "Jess Arden");
    EXPECT_EQ(customer->examineText, "Holding a cough syrup.");
    EXPECT_EQ(customer->gcVoice.name, "en-AU-Standard-C");
    EXPECT_EQ(customer->gcVoice.ssmlGender, VoiceSettings::SsmlVoiceGender::Female);
    EXPECT_EQ(customer->gcVoice.naturalSampleRateHertz, 24000);
    EXPECT_EQ(customer->gcVoice.languageCodes, std::vector<std::string>{"en-AU"});
    EXPECT_TRUE(customer->gameObject().activeSelf());
    EXPECT_TRUE(logs.Contains("Conversationalist::BaseNetworkLoadNPCData:: Loading NPC data for customer"));
}

TEST_F(ConversationalistTest, CharacterNotShownAtLoadIsReadThenHidden) {
    WriteScenario(R"(<NPC id="carer" name="Pat Vance"><spawn atLoad="false">Waiting Area</spawn></NPC>)");
    Conversationalist* carer = AddCharacter("carer", false);
    WaitForReading();
    EXPECT_TRUE(carer->ready);
    EXPECT_EQ(carer->objectName, "Pat Vance");
    // Hidden once it has been read, but still registered, so Find reaches a character that is not
    // on show.
    EXPECT_FALSE(carer->gameObject().activeSelf());
    EXPECT_EQ(Conversationalist::Find("carer"), carer);
}

TEST_F(ConversationalistTest, SecondCharacterWithTheSameIdIsReadyWithoutReading) {
    WriteScenario(Customer);
    // The order matters: the character added first gets the id, and the second is the duplicate.
    Conversationalist* first = AddCharacter("customer", true, "First");
    Conversationalist* second = AddCharacter("customer", true, "Second");
    Step();
    // Ready after a single frame, in which a character that reads its element is only registered.
    // The duplicate has nothing to wait for, and its state stays at NotStarted.
    EXPECT_TRUE(second->ready);
    EXPECT_TRUE(logs.Contains("customer was already loaded!!??", LogLevel::Warning));
    WaitForReading();
    EXPECT_EQ(second->objectName, "no_name") << "indexed without a name of its own";
    EXPECT_EQ(second->readyState, ReadyState::NotStarted);
    EXPECT_EQ(first->objectName, "Jess Arden");

    // The duplicate going away leaves the first character registered.
    Engine::Object::Destroy(&second->gameObject());
    Step();
    // Both bear the same id, so removing the entry by id alone, without looking at whose it is,
    // would have taken the first one's.
    EXPECT_EQ(Conversationalist::Find("customer"), first);
}

TEST_F(ConversationalistTest, MissingDefinitionIsReadyWithTheStateLeftAtMetadata) {
    struct Case {
        const char* name;
        // Run at the start of the case and not when the table is built, as each case needs its own
        // scenario in place while its character loads.
        std::function<void()> prepare;
        const char* logged;
    } cases[] = {
        {"no element", [this] { WriteScenario(Customer); },
         "Conversationalist::NetworkLoadNPCData:: Couldn't load NPC data for "
         "/scenario/NPCs/NPC[@id='ghost']"},
        {"no document read",
         [this] {
             WriteScenario(Customer);
             scenario->xmlDoc.reset();
         },
         "Conversationalist::NetworkLoadNPCData:: No scenario document is loaded to read ghost from."},
        {"malformed file", [this] { WriteScenario(R"(<NPC id="ghost" name="Ghost">)"); },
         "Conversationalist::NetworkLoadNPCData:: No scenario document is loaded to read ghost from."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // The last two cases expect the same line; without clearing, the third could pass on what
        // the second logged.
        logs.Clear();
        Conversationalist* ghost = AddCharacter("ghost", true, "Ghost Body");
        WaitForReading();
        // Ready although nothing was read, so whoever waits for `ready` is not held up by a
        // character without a definition; readyState keeps the stage it got to.
        EXPECT_TRUE(ghost->ready);
        EXPECT_EQ(ghost->readyState, ReadyState::LoadingMetaData);
        EXPECT_EQ(ghost->objectName, "no_name") << "indexed without a name of its own";
        EXPECT_TRUE(LoggedLineStarting(c.logged));
        // Destroyed at once, because the next case uses the same id and would be taken for a
        // duplicate if this one were still registered.
        Engine::Object::DestroyImmediate(&ghost->gameObject());
    }
}

TEST_F(ConversationalistTest, ReadsTheDocumentTheLoadReadNotTheFileAgain) {
    WriteScenario(Customer);
    // The file changed or went away since the load read it: the characters are those the load read.
    std::filesystem::remove(scenario->xmlFilename);
    Conversationalist* customer = AddCharacter("customer");
    WaitForReading();
    EXPECT_EQ(customer->readyState, ReadyState::Ready);
    EXPECT_EQ(customer->objectName, "Jess Arden");
}

TEST_F(ConversationalistTest, WaitsForTheScenarioToBeAvailableLocallyBeforeItIsReady) {
    WriteScenario(Customer);
    // The document is there and can be read; only this flag keeps the character waiting.
    scenario->upToDate = false;
    Conversationalist* customer = AddCharacter("customer");
    WaitForReading();
    EXPECT_FALSE(customer->ready);
    EXPECT_EQ(customer->readyState, ReadyState::LoadingMetaData);
    EXPECT_TRUE(logs.Contains(
        "Conversationalist::BaseNetworkLoadNPCData:: Scenario is not available locally. Waiting..."));

    // Asking again meanwhile, as talking to it does, schedules no further attempts.
    const auto reads = [&] {
        // Each attempt to read logs this text, so counting the lines counts the attempts.
        return std::ranges::count_if(logs.Lines(), [](const auto& line) {
            return line.text.find("Loading NPC data for customer") != std::string::npos;
        });
    };
    const auto before = reads();
    customer->talk(nullptr);
    customer->talk(nullptr);
    EXPECT_FALSE(customer->ready);
    // 0.55 s, in which one scheduled attempt falls. The two calls to talk made one attempt each;
    // had they scheduled more, the count would exceed three.
    Step(11, 0.05f);
    EXPECT_EQ(reads(), before + 3) << "the two asks and one attempt";

    scenario->upToDate = true;
    // 0.6 s, enough for the next scheduled attempt to find the scenario available.
    Step(12, 0.05f);
    EXPECT_TRUE(customer->ready);
    EXPECT_EQ(customer->readyState, ReadyState::Ready);
    EXPECT_EQ(customer->objectName, "Jess Arden");
    const auto readyReads = reads();
    // Two seconds, in which further attempts at the earlier pace would show up.
    Step(40, 0.05f);
    EXPECT_EQ(reads(), readyReads) << "no attempt is left once it is ready";
}

TEST_F(ConversationalistTest, ASecondReadOfAReadyCharacterChangesNothing) {
    WriteScenario(R"(<NPC id="customer" name="Jess Arden"><spawn atLoad="true">Counter</spawn><dialog>
        <option id="hi"><class>Greet</class><roles/><dependencies/><text>Hello</text></option></dialog></NPC>)");
    Conversationalist* customer = AddCharacter("customer");
    WaitForReading();
    ASSERT_TRUE(customer->ready);
    const auto options = customer->allDialogOptions;
    // Changed by hand, since a second read of the same element would otherwise leave no trace: it
    // would put "Jess Arden" back.
    customer->objectName = "Jess Arden-Lee";
    customer->NetworkLoadNPCData(customer->xPath, "customer");
    EXPECT_EQ(customer->objectName, "Jess Arden-Lee");
    EXPECT_EQ(customer->allDialogOptions, options) << "the options read first are kept";
}

// Saving before a character has read its definition reads it first; one that cannot be read is
// left out rather than written blank.
TEST_F(ConversationalistTest, SavingReadsAnUnreadCharacterFirstAndLeavesOutOneThatCannotBeRead) {
    WriteScenario(Customer);
    Conversationalist* customer = AddCharacter("customer");
    Conversationalist* ghost = AddCharacter("ghost");
    Step(); // registered, not read yet
    // As the scenario writer does for every registered character.
    pugi::xml_document saved;
    const pugi::xml_node npcs = saved.append_child("NPCs");
    for (Conversationalist* character : {customer, ghost}) {
        // Has to come before ToXml, which would otherwise find a character without its definition.
        character->ReadBeforeSaving();
        character->ToXml(npcs);
    }
    EXPECT_TRUE(logs.Contains("NPC customer wasn't loaded yet - emergency loading so we can save!"));
    EXPECT_STREQ(npcs.find_child_by_attribute("NPC", "id", "customer").child_value("examine"),
                 "Holding a cough syrup.");
    // The ghost has no element, so ToXml adds no node for it and the saved file gains no blank
    // character.
    EXPECT_FALSE(npcs.find_child_by_attribute("NPC", "id", "ghost"));
    EXPECT_TRUE(customer->ready);
    EXPECT_TRUE(ghost->ready);
}

TEST_F(ConversationalistTest, NothingIsReadOrRegisteredWhereItCannotBeFound) {
    // No scenario file: never reads.
    Conversationalist* idle = AddCharacter("customer");
    WaitForReading();
    // Without a scenario the character does not even register.
    EXPECT_TRUE(Conversationalist::allConversationalists.empty());
    EXPECT_FALSE(idle->ready);

    // Registered, but without an element path it has nowhere to read from.
    WriteScenario(Customer);
    Conversationalist* lost = AddCharacter("customer");
    // Cleared before the first frame, so the character starts without a path.
    lost->xPath.clear();
    WaitForReading();
    // The idle character above has the same id, but as it never registered, the id was still free.
    EXPECT_EQ(Conversationalist::Find("customer"), lost);
    EXPECT_EQ(lost->readyState, ReadyState::NotStarted);
    EXPECT_TRUE(
        logs.Contains("Tried to load NPC data without knowing where to load it. Body", LogLevel::Error));

    // The scene's narrator never has a definition to read; that is only noted.
    AddCharacter("narrator", true, "NARRATOR")->xPath.clear();
    WaitForReading();
    const std::string narratorLine = "Tried to load NPC data without knowing where to load it. NARRATOR";
    // The same text as for the lost character, but at Info level; the line below makes sure it is
    // not logged as an error too.
    EXPECT_TRUE(logs.Contains(narratorLine, LogLevel::Info));
    EXPECT_FALSE(logs.Contains(narratorLine, LogLevel::Error));
}

TEST_F(ConversationalistTest, RegisteredUnderItsReadIdAndLeavesEveryEntryWhenDestroyed) {
    WriteScenario(Customer);
    // The loader's id differs from the element's when the path alone picks the element.
    Conversationalist* customer = AddCharacter("shopper");
    // Has no condition on the id, so it matches the customer element although the loader's id is
    // "shopper".
    customer->xPath = "/scenario/NPCs/NPC";
    WaitForReading();
    customer->NetworkLoadNPCData("/scenario/NPCs/NPC", "customer");
    EXPECT_EQ(Conversationalist::Find("shopper"), customer);
    // One character now stands in the registry under two ids, the loader's and the element's.
    EXPECT_EQ(Conversationalist::Find("customer"), customer);

    Engine::Object::Destroy(&customer->gameObject());
    Step();
    // Both entries have to go: one left behind would point to a destroyed character.
    EXPECT_TRUE(Conversationalist::allConversationalists.empty());
}

TEST_F(ConversationalistTest, UnloadingKeepsTheNarratorAndTheTelephone) {
    WriteScenario(Customer);
    Conversationalist* narrator = AddCharacter("narrator", true, "NARRATOR");
    Conversationalist* customer = AddCharacter("customer");
    auto* telephone = Engine::GameObject::Create("Telephone Holder");
    auto* caller = telephone->AddComponent<Conversationalist>();
    // Marks a voice without a body of its own. Unloading may then remove the component, but not
    // the object that carries it.
    caller->disembodied = true;
    caller->npcID = "doctor";
    WaitForReading();
    // A Ref tests false once its object is destroyed, where a plain pointer would dangle; that is
    // how the checks below can look at what is gone.
    const Engine::Ref<Engine::GameObject> customerBody = &customer->gameObject();
    const Engine::Ref<Conversationalist> callerRef = caller;

    Conversationalist::UnloadNPCs();
    // Lets the destruction take effect before the Refs are looked at.
    Step();
    EXPECT_TRUE(Conversationalist::allConversationalists.empty());
    // The narrator leaves the registry like the others, but its object stays in the scene and
    // active.
    EXPECT_TRUE(narrator->gameObject().activeSelf());
    EXPECT_FALSE(customerBody);
    EXPECT_FALSE(callerRef);
    EXPECT_EQ(telephone->GetComponent<Conversationalist>(), nullptr);
}

TEST_F(ConversationalistTest, SpawnActionsMarkTheCharacterSpawned) {
    Conversationalist* customer = AddCharacter("customer");
    // Called directly, with no scenario written: being marked as spawned does not depend on having
    // read a definition.
    customer->DoSpawnActions();
    EXPECT_TRUE(customer->isSpawned);
}

// Uses no fixture, as the static ReadyStateName needs neither a world nor a scenario.
TEST(ConversationalistReadyState, NamesAsTheLoaderReportsThem) {
    const std::pair<ReadyState, const char*> names[] = {{ReadyState::NotStarted, "NotStarted"},
                                                        {ReadyState::LoadingMetaData, "LoadingMetaData"},
                                                        {ReadyState::LoadingDialog, "LoadingDialog"},
                                                        {ReadyState::Ready, "Ready"}};
    for (const auto& [state, name] : names)
        EXPECT_EQ(Conversationalist::ReadyStateName(state), name);
}

} // namespace

namespace {

TEST_F(ConversationalistTest, ReadsItsDialogueAndStartingMoodAndWritesTheOptionsBack) {
    WriteScenario(R"(<NPC id="customer" name="Jess Arden"><spawn atLoad="true">Counter</spawn><dialog>
        <option id="hi"><class>Greet</class><roles/><dependencies/><text>Hello</text></option>
        <option id="sym"><class>Ask</class><roles><pharmacist/></roles><dependencies/><text>Symptoms?</text>
          <response id="r"><event>close_dialog</event></response></option>
        <option id="bye"><class>Greet</class><roles/><dependencies/><text>Bye</text></option>
    </dialog></NPC>)");
    Conversationalist* customer = AddCharacter("customer");
    WaitForReading();
    ASSERT_EQ(customer->allDialogOptions.size(), 3u);
    // Each class is listed once, in the order it first appears: the third option is a Greet again
    // and adds nothing.
    EXPECT_EQ(customer->allDialogClasses, (std::vector<std::string>{"Greet", "Ask"}));
    // at() throws when the key is missing, which fails the test too. The key is the character's
    // id, a dot and the mood.
    EXPECT_EQ(Velmora::Scenario::usedEvents.at("customer.anger"), 0.f) << "the starting mood is reported";
    EXPECT_TRUE(Velmora::Scenario::usedEvents.contains("customer.happiness"));

    pugi::xml_document saved;
    ASSERT_TRUE(customer->ToXml(saved.append_child("NPCs")));
    std::vector<std::string> ids;
    for (pugi::xml_node option : saved.first_child().child("NPC").child("dialog").children("option"))
        ids.push_back(option.attribute("id").value());
    // In the order of the file, not grouped by class: "sym" stays between the two greetings.
    EXPECT_EQ(ids, (std::vector<std::string>{"hi", "sym", "bye"}));
    // The response and its event come back as well. pugixml answers a missing child with an empty
    // node, so a broken chain gives "" and a failed comparison, not a crash.
    EXPECT_STREQ(saved.first_child()
                     .child("NPC")
                     .child("dialog")
                     .find_child_by_attribute("option", "id", "sym")
                     .child("response")
                     .child_value("event"),
                 "close_dialog");
}

} // namespace

namespace {

TEST_F(ConversationalistTest, AnIdThatCouldNameAnotherFileIsNotRead) {
    // The element exists and bears exactly the id asked for, so the refusal comes from the form of
    // the id and not from a failed search.
    WriteScenario(R"(<NPC id="../customer" name="Jess Arden"><spawn atLoad="true">Counter</spawn></NPC>)");
    Conversationalist* customer = AddCharacter("../customer");
    WaitForReading();
    // As with a missing definition, the character ends up ready, but its id stays empty.
    EXPECT_TRUE(customer->ready);
    EXPECT_EQ(customer->id, "");
    EXPECT_TRUE(
        logs.Contains("Conversationalist::NetworkLoadNPCData:: Refused the character id [../customer]: "
                      "not a plain character id.",
                      LogLevel::Error));
}

} // namespace
