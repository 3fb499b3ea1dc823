/*
 * Renames a registered character and checks that the new id reaches the responses of its options,
 * a stored interaction, a live condition and the registry. A refused id must leave the character
 * and its registry entry as they were. Both tests start from a speaker whose single option has a
 * mood that names the character itself.
 */
#include "conversation/DialogOption.h"
#include "scenario/InteractResponse.h"
#include "scenario/ResponseFixture.h"

using Engine::LogLevel;
using Velmora::Conversationalist;

namespace {

class ChangeNpcIdTest : public Testing::ResponseFixture {
protected:
    Testing::JournalCharacter& SpeakerWithOption(const std::string& id) {
        Testing::JournalCharacter& character = Character(id, true, true);
        // The fixture keeps the document because pugixml nodes are only handles into it and do not
        // own what they point to.
        documents.push_back(std::make_unique<pugi::xml_document>());
        documents.back()->load_string(R"(<option id="hi"><roles/><dependencies/><text>Hi</text>
            <response id="r"><mood npcid="bob" anger="1"/></response></option>)");
        character.allDialogOptions = Velmora::DialogOption::LoadFromXml(
            character, std::vector<pugi::xml_node>{documents.back()->child("option")});
        return character;
    }
};

TEST_F(ChangeNpcIdTest, RenamesWholeIdsInResponsesInteractionsAndConditions) {
    Testing::JournalCharacter& bob = SpeakerWithOption("bob");
    auto interaction = std::make_shared<Velmora::InteractResponse>();
    interaction->npcid = "bob";
    interaction->responses.emplace_back(&Read(R"(<response><spawn npcid="bob"/></response>)"));
    Velmora::Scenario::interactResponses["player.bob.talk"] = interaction;
    Velmora::Expression condition;
    // The three terms hold the id in the middle, as the start of a longer id and at the front.
    // Replacing plain text would turn bobby.talk into robertby.talk, so ids must be compared
    // whole.
    condition.CreateExpression("player.bob.talk&bobby.talk&bob.hi");

    ASSERT_TRUE(bob.ChangeNpcId("robert"));
    EXPECT_EQ(bob.id, "robert");
    EXPECT_EQ(bob.allDialogOptions[0]->responses[0]->moods[0].npcid, "robert");
    EXPECT_EQ(interaction->npcid, "robert");
    EXPECT_EQ(interaction->responses[0]->spawns[0].npcid, "robert");
    EXPECT_TRUE(Velmora::Scenario::interactResponses.contains("player.bob.talk")) << "keys are kept";
    EXPECT_EQ(condition.original_root_expression(), "player.robert.talk&bobby.talk&robert.hi");
    EXPECT_EQ(Conversationalist::Find("robert"), &bob);
    EXPECT_EQ(Conversationalist::Find("bob"), nullptr);

    // The terms are joined by &, so each of the three events has to arrive before the condition
    // holds.
    scenario->NotifyEvents("player.robert.talk");
    scenario->NotifyEvents("bobby.talk");
    scenario->NotifyEvents("robert.hi");
    EXPECT_TRUE(condition.isSatisfied()) << "the renamed condition listens for the new ids";
}

TEST_F(ChangeNpcIdTest, RefusesIdsInUseAndIdsThatAreNoPlainId) {
    Testing::JournalCharacter& bob = SpeakerWithOption("bob");
    Character("ann", true, true);
    EXPECT_FALSE(bob.ChangeNpcId("ann"));
    EXPECT_TRUE(logs.Contains(
        "Conversationalist::ChangeNpcId::Tried to change npcID from  to ann but ann already exists!",
        LogLevel::Error));
    for (const char* refused : {"", "narrator", "a/b", "a\\b", "..", "say\"hi", "it's", "tab\there"}) {
        EXPECT_FALSE(bob.ChangeNpcId(refused)) << refused;
        // For narrator the right side is false, so this line says nothing about what
        // IsAcceptableId answers for it. For the other ids IsAcceptableId itself must answer
        // false.
        EXPECT_FALSE(Conversationalist::IsAcceptableId(refused) && std::string(refused) != "narrator")
            << refused;
    }
    // Checked after the whole run of refusals, so a single one that changed the id or the registry
    // would show here.
    EXPECT_EQ(bob.id, "bob");
    EXPECT_EQ(Conversationalist::Find("bob"), &bob);
}

} // namespace
