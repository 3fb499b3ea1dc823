/*
 * Tests scripted interactions, in which a named actor applies a verb to an object as if it had
 * been picked from the object's menu. DoEvent finds actor, object and verb, runs the verb and
 * records an event in Scenario::usedEvents, while Fire adds the delay and needs the scenario
 * manager. A washable object keeps a journal of its calls, so the tests can compare what the verb
 * saw with what was recorded. Objects have to be indexed before an event can find them, hence the
 * extra frame after creating one.
 */
#include "scenario/InteractEvent.h"

#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "scenario/ResponseFixture.h"
#include "scenario/ScenarioManager.h"
#include "world/InteractiveObject.h"
#include "world/PlayerManager.h"

#include <sstream>

using Velmora::InteractEvent;
using Velmora::Scenario;

namespace Testing {

// Offers "wash", which notes who acted and on what.
class WashableObject : public Velmora::InteractiveObject {
public:
    VerbTable getMenuOptions(bool fetchAll) override {
        // The inherited verbs stay in the table, and wash is added behind them. The callback
        // captures this, so it must not be run after the object is gone.
        VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
        verbs.emplace_back("wash", [this](InteractiveObject* target) {
            // Both the actor and the target may be null and are then written as words. The
            // returned text is what DoEvent hands back.
            washes.push_back((interactingEntity ? interactingEntity->name : "nobody") + " on " +
                             (target ? target->objectName : "nothing"));
            return std::string("washed");
        });
        return verbs;
    }

    std::vector<std::string> washes;
};

} // namespace Testing

ENGINE_REGISTER_TYPE(Testing::WashableObject, Velmora::InteractiveObject, "Testing.WashableObject") {}

namespace {

class InteractEventTest : public Testing::ResponseFixture {
protected:
    InteractEventTest() {
        auto* player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        Velmora::Globals::playerManager = player;
        player->avatar = Engine::GameObject::Create("Avatar");
        Character("nurse", true, true).npcID = "nurse";
        sink = Engine::GameObject::Create("SinkObj")->AddComponent<Testing::WashableObject>();
        sink->objectName = "Sink";
        Engine::GameObject::Create("CupObj")->AddComponent<Velmora::InteractiveObject>()->objectName = "Cup";
        Step(); // the index is filled at the end of the frame
    }

    static InteractEvent Event(const std::string& npcid, const std::string& command,
                               const std::string& object, float delay = 0, const std::string& target = "") {
        InteractEvent event;
        event.npcid = npcid;
        event.interactCommand = command;
        event.objectName = object;
        event.delay = delay;
        event.target = target;
        return event;
    }

    static bool Recorded(const std::string& id) { return Scenario::usedEvents.contains(id); }

    Testing::WashableObject* sink = nullptr;
};

TEST_F(InteractEventTest, ActorUsesTheVerbOnTheTargetAndItsEventFollows) {
    EXPECT_EQ(Event("player", "wash", "Sink", 0, "Cup").DoEvent(), "washed");
    EXPECT_EQ(Event("nurse", "wash", "Sink").DoEvent(), "washed");

    // The player acts through the avatar, so the verb sees the name Avatar, while the recorded
    // event keeps the id player. The target reaches the verb but is not part of the event checked
    // below.
    EXPECT_EQ(sink->washes, (std::vector<std::string>{"Avatar on Cup", "nurse on nothing"}));
    EXPECT_FALSE(sink->interactingEntity) << "the actor is cleared once the verb has run";
    EXPECT_TRUE(Recorded("player.sink.wash"));
    EXPECT_TRUE(Recorded("nurse.sink.wash"));
}

TEST_F(InteractEventTest, NothingHappensWithoutActorObjectOrVerbAndLookingNotifiesNothing) {
    // In turn these lack an actor, an object and a verb. The fourth is lookAt, which returns no
    // text and records nothing either.
    const InteractEvent failing[] = {Event("ghost", "wash", "Sink"), Event("player", "wash", "Tap"),
                                     Event("player", "drink", "Sink"), Event("player", "lookAt", "Sink")};
    for (const InteractEvent& event : failing) {
        EXPECT_EQ(event.DoEvent(), "")
            << event.npcid << " " << event.interactCommand << " " << event.objectName;
        EXPECT_TRUE(Scenario::usedEvents.empty()) << event.npcid << " " << event.interactCommand;
    }
    EXPECT_TRUE(sink->washes.empty());
}

TEST_F(InteractEventTest, EveryVerbOfATalkingCharacterIsOffered) {
    // A verb that is off: offered on a character, not on a plain object.
    auto* nurse =
        Velmora::Conversationalist::Find("nurse")->gameObject().AddComponent<Velmora::InteractiveObject>();
    nurse->objectName = "Nurse";
    Step();

    EXPECT_EQ(Event("player", "examine", "Sink").DoEvent(), "");
    EXPECT_FALSE(Recorded("player.sink.examine"));
    Event("player", "examine", "Nurse").DoEvent();
    EXPECT_TRUE(Recorded("player.nurse.examine"));
}

TEST_F(InteractEventTest, FiringActsAtOnceUnlessDelayedAndOnlyWithTheCatalogueComponent) {
    Event("player", "wash", "Sink").Fire();
    EXPECT_TRUE(sink->washes.empty()) << "no scenario catalogue component";

    Velmora::Globals::scenarioManager = scenario->gameObject().AddComponent<Velmora::ScenarioManager>();
    // A delay of zero and a negative one both act inside Fire, without a frame in between.
    Event("player", "wash", "Sink", 0).Fire();
    Event("player", "wash", "Sink", -1).Fire();
    EXPECT_EQ(sink->washes.size(), 2u);

    // The event is a temporary that is gone after this statement, so the pending action cannot
    // rely on it. At the default frame length, 30 frames must fall short of the one second and 70
    // must exceed it.
    Event("nurse", "wash", "Sink", 1).Fire();
    Step(30);
    EXPECT_EQ(sink->washes.size(), 2u);
    Step(40);
    EXPECT_EQ(sink->washes.size(), 3u);
    EXPECT_TRUE(Recorded("nurse.sink.wash"));
}

TEST_F(InteractEventTest, ReadsWithTheOwnersIdAndWritesItsAttributesInOrder) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<NPC>
        <interact_event npcid="%%npcid%%" command="wash" object="Sink" target="Cup"/>
        <interact_event npcid="player" command="wash" object="Sink" delay="2.5" target=""/>
    </NPC>)"));
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node node : doc.child("NPC").children("interact_event"))
        nodes.push_back(node);
    // The owner's id replaces the %%npcid%% placeholder in the first element. Its missing delay
    // reads as 0.
    const auto events = InteractEvent::LoadFromXml(nodes, "nurse");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].npcid, "nurse");
    EXPECT_FLOAT_EQ(events[0].delay, 0);
    EXPECT_FLOAT_EQ(events[1].delay, 2.5f);

    Velmora::Helpers::XmlHelper out;
    std::ostringstream text;
    // The delay is written even though the source element had none, and the target comes last.
    events[0].ToXml(out).print(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(),
              R"(<interact_event npcid="nurse" command="wash" object="Sink" delay="0" target="Cup"/>)");
}

} // namespace
