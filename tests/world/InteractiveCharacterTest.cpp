/*
 * Runs one spawned character through its verbs and through being handed things, and checks the
 * events, actions and speech that result. The fixture writes the character's XML element, adds the
 * component to a body, fills in its id and path and runs the set-up again, after which the element
 * is read over some frames. The tests then act through menu verbs or by using a carried object on
 * the character. Outcomes are read from Scenario::usedEvents, the recorded session actions and the
 * speech bubble.
 */
#include "world/InteractiveNPC.h"

#include "conversation/SpeechBubbleController.h"
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "world/CarriedObject.h"
#include "world/PlayerManager.h"
#include "world/ScenarioCharacters.h"
#include "world/TakeableCup.h"
#include "world/VerbTables.h"
#include "world/Walker.h"

#include <string>
#include <vector>

using Velmora::InteractiveNPC;
using Velmora::InteractiveObject;
using Velmora::Scenario;
using Testing::RunVerb;
using Testing::Verbs;

namespace {

// The id must match both npcID and the XPath set in the fixture, or the character will not find
// this element. The examine text is checked word for word below.
constexpr const char* Nurse = R"(
    <NPC id="nurse1" name="Nurse Ives" class="Nurse" avatar="WomanCasual">
      <examine>Busy with a chart.</examine>
      <spawn atLoad="true">Counter</spawn>
    </NPC>)";

// A spawned character read from its element, the player's avatar and the session log recorded.
class InteractiveCharacterTest : public Testing::ScenarioCharacters {
protected:
    InteractiveCharacterTest() {
        auto* player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        avatar = Engine::GameObject::Create("Player");
        player->avatar = avatar;
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
        // The element has to be written before the set-up below, which looks it up by directory
        // and XPath.
        WriteScenario(Nurse);
        Engine::GameObject* body = Engine::Object::Instantiate(*Engine::Template::Find("WomanCasual"));
        nurse = body->AddComponent<InteractiveNPC>();
        nurse->npcID = "nurse1";
        nurse->objectName = "Nurse Ives";
        nurse->spawnOnLoad = true;
        nurse->directory = scenario->directory;
        nurse->xPath = "/scenario/NPCs/NPC[@id='nurse1']";
        // The component was added before its fields had values, so the set-up has to run again now
        // that they are filled in.
        nurse->RerunSetup();
        // Reading the element does not finish within the call above; without the wait, `ready` and
        // the examine text could still be unset.
        WaitForReading();
    }
    // The sink writes to `actions`, so the world is torn down while that vector still exists.
    ~InteractiveCharacterTest() override { world.reset(); }

    // Puts an object straight into the player's hand without taking it, so no action or event of a
    // pick-up gets among those checked. The scene name gets the suffix "Obj", while the events use
    // objectName.
    Velmora::TakeableObject* Carry(const std::string& objectName, bool cup = false) {
        Engine::GameObject* made = Engine::GameObject::Create(objectName + "Obj");
        Velmora::TakeableObject* object = cup ? made->AddComponent<Velmora::TakeableCup>()
                                              : made->AddComponent<Velmora::TakeableObject>();
        object->objectName = objectName;
        Velmora::CarriedObject::carrying = object;
        return object;
    }

    std::string Said() const {
        const Velmora::SpeechBubbleController* bubble = nurse->npcText.Get();
        // The placeholder tells a missing bubble from one that shows no text.
        return bubble ? bubble->ShownText() : "(no bubble)";
    }

    Engine::GameObject* avatar = nullptr;
    InteractiveNPC* nurse = nullptr;
    std::vector<std::string> actions;
};

TEST_F(InteractiveCharacterTest, ACharacterIsAnIndexedObjectWhoseVerbsDependOnWhoAsks) {
    ASSERT_TRUE(nurse->ready);
    EXPECT_EQ(InteractiveObject::FirstByName("Nurse Ives"), nurse);
    EXPECT_EQ(nurse->defaultBehaviour, "talk");
    EXPECT_EQ(nurse->examineText, "Busy with a chart.");

    nurse->interactingEntity = avatar;
    // The avatar is offered only "talk", and nothing at all once the character is unwilling. With
    // no one acting, only the highlight is left.
    EXPECT_EQ(Verbs(nurse->getMenuOptions(false)), std::vector<std::string>{"talk"});
    nurse->willTalk = false;
    EXPECT_TRUE(nurse->getMenuOptions(false).empty());
    nurse->interactingEntity = nullptr;
    EXPECT_EQ(Verbs(nurse->getMenuOptions(false)), std::vector<std::string>{"highlight"});
    // Asking for all verbs ignores the current state: "talk" is listed although willTalk is false.
    EXPECT_EQ(Verbs(nurse->getMenuOptions(true)),
              (std::vector<std::string>{"examine", "smell", "highlight", "talk", "close", "kill", "fall down",
                                        "get up"}));

    nurse->interactingEntity = avatar;
    // willTalk is still false here. It limits what the menu offers, but running the verb starts
    // the talk all the same.
    EXPECT_EQ(RunVerb(*nurse, "talk"), "");
    EXPECT_TRUE(nurse->isTalking);
    EXPECT_TRUE(Scenario::usedEvents.contains("player.nurse1.talk"));
    EXPECT_EQ(actions, std::vector<std::string>{"talked to:nurse1"});

    // Destroyed, it leaves both the character registry and the object index.
    Engine::Object::Destroy(&nurse->gameObject());
    // Destroy takes effect only as the frame ends, so both lookups have to wait for a step.
    Step();
    EXPECT_EQ(Velmora::Conversationalist::Find("nurse1"), nullptr);
    EXPECT_FALSE(InteractiveObject::interactiveObjectIndex.contains("Nurse Ives"));
}

TEST_F(InteractiveCharacterTest, FallingDownStopsTheWalkerAfterAPhysicsStepAndGettingUpStartsIt) {
    Velmora::Walker* walker = nurse->GetComponent<Velmora::Walker>();
    ASSERT_NE(walker, nullptr);
    // Switched on by hand, so that finding it off later can only come from the fall.
    walker->SetEnabled(true);

    RunVerb(*nurse, "fall down");
    EXPECT_TRUE(walker->enabled());
    // The walker is still on right after the verb and is switched off during these steps. Getting
    // up needs no step.
    Step(3, 0.05f);
    EXPECT_FALSE(walker->enabled());

    RunVerb(*nurse, "get up");
    EXPECT_TRUE(walker->enabled());
}

TEST_F(InteractiveCharacterTest, KillingIsAShotWithoutAWeapon) {
    RunVerb(*nurse, "kill");
    EXPECT_TRUE(Scenario::usedEvents.contains("nurse1.shot"));
    EXPECT_TRUE(nurse->IsDead());
}

TEST_F(InteractiveCharacterTest, ACupIsThankedForWithHowFullItIsAnythingElseIsRefused) {
    auto* cup = static_cast<Velmora::TakeableCup*>(Carry("cup", true));
    // How full the cup is becomes the value of the event, so a half-full cup gives 0.5 under
    // "cup.giveto.nurse1".
    cup->fill = 0.5f;
    EXPECT_EQ(cup->UseOn(nurse), "");
    EXPECT_EQ(Said(), "Thanks.");
    ASSERT_TRUE(Scenario::usedEvents.contains("cup.giveto.nurse1"));
    EXPECT_FLOAT_EQ(Scenario::usedEvents["cup.giveto.nurse1"], 0.5f);
    EXPECT_TRUE(Scenario::usedEvents.contains("player.cup.given.nurse1"));
    EXPECT_FALSE(Velmora::CarriedObject::carrying);

    Velmora::TakeableObject* packet = Carry("paracetamol");
    EXPECT_EQ(packet->UseOn(nurse), "");
    EXPECT_EQ(Said(), "I don't want that...");
    // A refused gift leaves an event without the character's id, and the object still leaves the
    // player's hand.
    EXPECT_TRUE(Scenario::usedEvents.contains("player.paracetamol.given"));
    // This is the whole list, so handing over the cup recorded no session action.
    EXPECT_EQ(actions, std::vector<std::string>{"gave paracetamol to:Nurse Ives"});
    EXPECT_FALSE(Velmora::CarriedObject::carrying);
}

TEST_F(InteractiveCharacterTest, ACupUsedOnWhatIsNeitherSinkNorCharacterStaysCarried) {
    Velmora::TakeableObject* cup = Carry("cup", true);
    auto* table = Engine::GameObject::Create("Table")->AddComponent<InteractiveObject>();
    // The casts give both entries the same pointer type, which the braced list needs for its type
    // to be deduced.
    for (InteractiveObject* target : {static_cast<InteractiveObject*>(table), static_cast<InteractiveObject*>(nullptr)}) {
        EXPECT_EQ(cup->UseOn(target), "");
        EXPECT_EQ(Velmora::CarriedObject::carrying.Get(), cup);
    }
    // Looks at every event by prefix instead of naming a few, so that any cup event at all fails
    // the test.
    for (const auto& [id, value] : Scenario::usedEvents)
        EXPECT_FALSE(id.starts_with("player.cup") || id.starts_with("cup.")) << id;
}

} // namespace
