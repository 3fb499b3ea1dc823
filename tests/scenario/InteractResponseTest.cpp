/*
 * Tests the table that maps an interaction key to its possible responses. The key is built from
 * actor, object, verb and target when the element is read, so the scene objects must exist first.
 * Duplicate keys are settled while the table is built. Later an event notified to the scenario
 * finds its entry by that key, and the first response whose condition holds is the one used.
 */
#include "scenario/InteractResponse.h"

#include "core/SafeLocalize.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "scenario/ResponseFixture.h"
#include "world/InteractiveObject.h"

#include <sstream>

using Engine::LogLevel;
using Velmora::InteractResponse;
using Velmora::Scenario;

namespace {

// A sink whose scene object is named differently from its interactive object, and a chair with no
// interactive object at all.
class InteractResponseTest : public Testing::ResponseFixture {
protected:
    InteractResponseTest() {
        Engine::GameObject::Create("SinkObj")->AddComponent<Velmora::InteractiveObject>()->objectName =
            "Sink";
        Engine::GameObject::Create("Chair");
    }

    std::vector<pugi::xml_node> Nodes(const std::string& xml) {
        // A pugi node is only a handle into its document, so the documents are kept for as long as
        // the fixture lives. Holding them by pointer keeps their addresses fixed while the vector
        // grows.
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(xml.c_str()));
        std::vector<pugi::xml_node> nodes;
        for (pugi::xml_node node : documents.back()->child("actions").children("interact_response"))
            nodes.push_back(node);
        return nodes;
    }

    std::shared_ptr<InteractResponse> ReadOne(const std::string& xml, const std::string& ownerId = "") {
        // The wrapper supplies the root element that Nodes looks for. The list form returns the
        // responses themselves, so a test can ask one for its key directly.
        auto read = InteractResponse::LoadFromXmlList(Nodes("<actions>" + xml + "</actions>"), ownerId);
        EXPECT_EQ(read.size(), 1u);
        return read.front();
    }
};

TEST_F(InteractResponseTest, KeyIsTheExplicitTextOrTheLowerCasedActorObjectVerbAndTarget) {
    struct Case {
        const char* xml;
        const char* ownerId;
        const char* key;
    };
    // An explicit text is kept with its capitals, while a composed key is lower-cased. An object
    // that cannot be resolved leaves its part empty but keeps the dots, as in player..use. An
    // empty target adds neither text nor a dot.
    const Case cases[] = {
        {R"(<interact_response explicit="Nurse.Ask" npcid="player" command="use" object="Nothing" target=""/>)",
         "", "Nurse.Ask"},
        // The found object's own name, not the scene object's.
        {R"(<interact_response npcid="Player" command="Use" object="SinkObj" target=""/>)", "",
         "player.sink.use"},
        {R"(<interact_response npcid="player" command="use" object="Sink" target=""/>)", "",
         "player.sink.use"},
        {R"(<interact_response npcid="player" command="use" object="Sink" target="Cup"/>)", "",
         "player.sink.use.cup"},
        {R"(<interact_response npcid="%%npcid%%" command="use" object="Sink" target=""/>)", "nurse",
         "nurse.sink.use"},
        {R"(<interact_response npcid="player" command="use" object="Missing" target=""/>)", "",
         "player..use"},
        {R"(<interact_response npcid="player" command="sit" object="Chair" target=""/>)", "", "player..sit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadOne(c.xml, c.ownerId)->ToString(), c.key) << c.xml;

    // An object absent from the scene is an error, but one that exists without the component is
    // only a warning, although both leave the same gap in the key.
    EXPECT_TRUE(Logged("The object Missing is missing from the scene.", LogLevel::Error));
    EXPECT_FALSE(Logged("The object Nothing is missing", LogLevel::Error))
        << "an explicit key needs no object";
    EXPECT_TRUE(Logged("The object Chair has no InteractiveObject.", LogLevel::Warning));
}

TEST_F(InteractResponseTest, DuplicateKeyIsShownOnceAndTheFirstElementKeepsIt) {
    // SinkObj and Sink lead to the same object, so the first two elements share the key
    // player.sink.use. Three elements therefore give two entries.
    const auto byKey = InteractResponse::LoadFromXml(Nodes(R"(<actions>
        <interact_response npcid="player" command="use" object="SinkObj" target=""/>
        <interact_response npcid="player" command="use" object="Sink" target=""/>
        <interact_response npcid="player" command="smell" object="Sink" target=""/>
    </actions>)"));

    ASSERT_EQ(byKey.size(), 2u);
    // The object name as written in the XML tells which of the two elements was kept.
    EXPECT_EQ(byKey.at("player.sink.use")->objectName, "SinkObj");
    EXPECT_EQ(LoggedCount("Displaying Error Message " +
                              Velmora::SafeLocalize::Localize("ErrorMessage/Duplicate interact event key") +
                              " player.sink.use",
                          LogLevel::Info),
              1);
}

TEST_F(InteractResponseTest, FirstResponseWhoseConditionHoldsIsChosen) {
    const auto interaction =
        ReadOne(R"(<interact_response npcid="player" command="use" object="Sink" target="">
        <response id="needs_a"><dependencies>a</dependencies></response>
        <response id="needs_b"><dependencies>b</dependencies></response>
        <response id="also_b"><dependencies>b</dependencies></response>
    </interact_response>)");
    ASSERT_EQ(interaction->responses.size(), 3u);

    // With no event notified yet, no dependency holds. The result is then null and an error names
    // the key.
    EXPECT_EQ(interaction->SelectResponse(), nullptr);
    EXPECT_TRUE(Logged("Couldn't find a response that was satisfied for player.sink.use", LogLevel::Error));

    scenario->NotifyEvents("b");
    ASSERT_NE(interaction->SelectResponse(), nullptr);
    // After b, two responses qualify and the earlier one in the document wins.
    EXPECT_EQ(interaction->SelectResponse()->id, "needs_b");

    // The capital A satisfies the dependency a. The choice is made afresh on each call, so the
    // earlier response now takes over from needs_b.
    scenario->NotifyEvents("A");
    EXPECT_EQ(interaction->SelectResponse()->id, "needs_a");
}

TEST_F(InteractResponseTest, NotifiedEventsReachLowerCaseKeysWhileExplicitKeysMatchExactly) {
    // The table goes into the scenario's shared map, which is filled before any event is notified.
    Scenario::interactResponses = InteractResponse::LoadFromXml(Nodes(R"(<actions>
        <interact_response npcid="player" command="use" object="Sink" target=""><response id="wash"/></interact_response>
        <interact_response explicit="Nurse.Ask" npcid="" command="" object="" target=""><response id="ask"/></interact_response>
    </actions>)"));
    ASSERT_EQ(Scenario::interactResponses.size(), 2u);
    // These are borrowed pointers, valid while the map entries keep their responses.
    Velmora::Response* wash = Scenario::interactResponses.at("player.sink.use")->responses.front().Get();
    Velmora::Response* ask = Scenario::interactResponses.at("Nurse.Ask")->responses.front().Get();

    scenario->NotifyEvents("Player.Sink.Use");
    EXPECT_TRUE(wash->used);

    scenario->NotifyEvents("Nurse.Ask");
    EXPECT_FALSE(ask->used) << "an event without a value is lower-cased";
    // Passing a value leaves the case of the event alone, so it can match the explicit key.
    // Without a value it becomes nurse.ask, which is not in the table.
    scenario->NotifyEvents("Nurse.Ask", 1);
    EXPECT_TRUE(ask->used);
}

TEST_F(InteractResponseTest, WritesItsAttributesInOrderAndReadsBackTheSameKey) {
    // The attributes are given in another order than the one expected below, so the output order
    // cannot simply be copied from the input.
    const auto original =
        ReadOne(R"(<interact_response target="Cup" object="Sink" command="use" npcid="player">
        <response id="wash"/>
    </interact_response>)");

    Velmora::Helpers::XmlHelper out;
    const pugi::xml_node written = original->ToXml(out);
    std::vector<std::string> names;
    for (pugi::xml_attribute attribute : written.attributes())
        names.push_back(attribute.name());
    EXPECT_EQ(names, (std::vector<std::string>{"npcid", "command", "object", "explicit", "target"}));
    // An element without an explicit key still gets the attribute, with an empty value. Reading it
    // back must treat that as no explicit key, or the composed key below would be lost.
    EXPECT_STREQ(written.attribute("explicit").value(), "");
    EXPECT_STREQ(written.child("response").attribute("id").value(), "wash");

    std::ostringstream text;
    written.print(text, "", pugi::format_raw);
    const auto reread = ReadOne(text.str());
    EXPECT_EQ(reread->ToString(), "player.sink.use.cup");
    ASSERT_EQ(reread->responses.size(), 1u);
    EXPECT_EQ(reread->responses.front()->id, "wash");
}

} // namespace
