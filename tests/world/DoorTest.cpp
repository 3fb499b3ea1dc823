/*
 * Exercises the doors that are opened by hand, by sensors, by nearby characters, by clicks and by
 * a walker on its route. Most doors are instantiated from a small template text, so their fields
 * arrive as they would from a scene; the others are assembled in code. Each test then calls the
 * door or steps frames, and compares the door's own flags with what reached its animator, audio
 * source or the log. Waits are counted in frames of a sixtieth of a second, and several of them
 * exist only to outlast the pause that follows each move of a door.
 */
#include "engine/animation/Animator.h"
#include "core/Globals.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "support/NavGeometry.h"
#include "world/AutomaticDoor.h"
#include "world/AutomaticSlidingDoor.h"
#include "world/Conversationalist.h"
#include "world/DoorOpener.h"
#include "world/OpenableDoor.h"
#include "world/Walker.h"

#include <gmock/gmock.h>

using namespace Velmora;
using Engine::GameObject;

namespace {

// Keeps the order in which the menu yields its entries, so the checks below fix the order of the
// verbs too. The handlers are dropped without being called.
std::vector<std::string> Verbs(OpenableDoor& door, bool fetchAll = false) {
    std::vector<std::string> names;
    for (const auto& [verb, handler] : door.getMenuOptions(fetchAll)) names.push_back(verb);
    return names;
}

class DoorTest : public Testing::EngineTest {
protected:
    // A door in scene data; `fields` go on its door component, `extra` inside its object.
    GameObject* Make(const std::string& type, const std::string& fields, bool withAnimator = true,
                     const std::string& extra = "") {
        // Templates are registered and found by name, so each door in a test needs its own: "Door
        // 1", then "Door 2". The object carries the same name, which the log checks use.
        const std::string name = "Door " + std::to_string(++made);
        const std::string animator =
            withAnimator ? R"(<component type="Engine.Animator"><field name="controller" value="Door"/></component>)" : "";
        EXPECT_TRUE(Engine::Template::RegisterFromText(
            "<templates><template name=\"" + name + "\"><object name=\"" + name + "\">" + animator +
            R"(<component type="Engine.AudioSource"/><component type="Velmora.)" + type + "\">" + fields +
            "</component>" + extra + "</object></template></templates>"));
        return Engine::Object::Instantiate(*Engine::Template::Find(name));
    }
    int made = 0;
};

TEST_F(DoorTest, VerbsAndTheDefaultFollowTheDoorsState) {
    auto* door = Make("OpenableDoor", R"(<field name="canExamine" value="true"/>)")->GetComponent<OpenableDoor>();
    EXPECT_THAT(Verbs(*door), ::testing::ElementsAre("examine", "open"));
    // Fetching all lists the four verbs whatever the state and the fields; without it, "smell" is
    // left out because only canExamine was set, and "close" because the door is shut.
    EXPECT_THAT(Verbs(*door, true), ::testing::ElementsAre("examine", "smell", "open", "close"));
    EXPECT_EQ(door->defaultBehaviour, "open");
    door->OpenDoor();
    EXPECT_TRUE(door->open);
    EXPECT_THAT(Verbs(*door), ::testing::ElementsAre("examine", "close"));
    EXPECT_EQ(door->defaultBehaviour, "close");

    // A door that loads open must already have the matching default when it is instantiated,
    // before any frame or call to OpenDoor.
    auto* ajar = Make("OpenableDoor", R"(<field name="open" value="true"/>)")->GetComponent<OpenableDoor>();
    EXPECT_EQ(ajar->defaultBehaviour, "close");
    Step();
    EXPECT_TRUE(ajar->animator->GetBool("Open"));
    // A default the door does not offer is the scene's choice and stays.
    auto* odd = Make("OpenableDoor", R"(<field name="defaultBehaviour" value="smell"/>)")->GetComponent<OpenableDoor>();
    odd->OpenDoor();
    EXPECT_EQ(odd->defaultBehaviour, "smell");
}

TEST_F(DoorTest, ADoorMovesOnceInAFifthOfASecondAndLockingKeepsItShut) {
    GameObject* object = Make("OpenableDoor", R"(<field name="openSound" value="Casual1-LOOPS"/>
        <field name="closeSound" value="Footstep1"/><field name="openOtherWay" value="true"/>)");
    auto* door = object->GetComponent<OpenableDoor>();
    auto* sound = object->GetComponent<Engine::AudioSource>();
    EXPECT_TRUE(door->animator->GetBool("OpenOtherWay"));
    EXPECT_EQ(door->OpenDoor(), "");
    EXPECT_TRUE(door->animator->GetBool("Open"));
    // The clip is compared only if something plays, as the later checks rely on the opening sound
    // still running.
    ASSERT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->clip, door->openSound);
    EXPECT_FALSE(door->canInteract);
    door->CloseDoor(); // too soon: ignored
    EXPECT_TRUE(door->open);
    // At 60 frames a second, 15 frames last 0.25 s, just over the 0.2 s in which the door ignores
    // calls.
    Step(15); // a quarter of a second
    EXPECT_TRUE(door->canInteract);
    door->CloseDoor();
    EXPECT_FALSE(door->open);
    EXPECT_FALSE(door->animator->GetBool("Open"));
    EXPECT_EQ(sound->clip, door->openSound); // still playing the opening, so no closing sound

    // Waits out the pause after closing, so that the lock is the only thing left that can refuse
    // the next call.
    Step(15);
    door->locked = true;
    // Silence first: a sound after the refused call could then come only from that call.
    sound->Stop();
    door->OpenDoor();
    EXPECT_FALSE(door->open);
    EXPECT_FALSE(door->animator->GetBool("Open"));
    EXPECT_FALSE(sound->isPlaying());
    // A refused opening must not start the pause either, or the door would ignore the next call.
    EXPECT_TRUE(door->canInteract);
    // Locked while open, it still closes.
    door->locked = false;
    door->OpenDoor();
    Step(15);
    door->locked = true;
    door->CloseDoor();
    EXPECT_FALSE(door->open);
}

TEST_F(DoorTest, ADoorWithoutAnimatorLogsAndStaysAsItIs) {
    GameObject* object = Make("OpenableDoor", "", false);
    auto* door = object->GetComponent<OpenableDoor>();
    EXPECT_TRUE(logs.Contains("OpenableDoor::Awake::No animator found for the door " + object->name + "."));
    door->OpenDoor();
    // The second attempt shows that the message is logged once per door and not once per call.
    // Neither attempt may change `open` or leave the door unable to interact.
    door->OpenDoor();
    EXPECT_FALSE(door->open);
    EXPECT_TRUE(door->canInteract);
    EXPECT_EQ(logs.Count("OpenableDoor::DoOpen::The door " + object->name + " has no animator; it stays as it is."), 1);

    // An animator on an ancestor serves the door.
    GameObject* frame = GameObject::Create("Frame");
    frame->AddComponent<Engine::Animator>()->SetControllerName("Door");
    GameObject* leaf = Make("OpenableDoor", "", false);
    leaf->transform().SetParent(&frame->transform());
    auto* hinged = leaf->GetComponent<OpenableDoor>();
    // The leaf was instantiated without a parent, so its first setup had no ancestor to search.
    // Setup has to run again after the reparenting to find the frame's animator.
    hinged->RerunSetup();
    hinged->OpenDoor();
    EXPECT_TRUE(frame->GetComponent<Engine::Animator>()->GetBool("Open"));
}

TEST_F(DoorTest, AnAutomaticDoorOpensWhileASensorSeesSomethingAndThenCloses) {
    GameObject* object = Make("AutomaticDoor", R"(<field name="sensors"><item ref="Sensor"/></field>
        <field name="sensorRange" value="3"/>)", true, R"(<object name="Sensor" position="0 1 0.2"/>)");
    auto* door = object->GetComponent<AutomaticDoor>();
    GameObject* visitor = GameObject::Create("Visitor");
    // The sensor stands at z = 0.2 with a range of 3, so it reaches z = 3.2. The visitor's centre
    // at z = 2 is within that; at z = 5 even the near side of its box is beyond it.
    visitor->transform().localPosition = {0, 1, 2};
    auto* body = visitor->AddComponent<Engine::BoxCollider>();
    Step();
    EXPECT_TRUE(door->open);
    Step(30);
    EXPECT_TRUE(door->open);
    // Switching off the collider takes the visitor from the sensor's view without moving it. The
    // 30 frames before have outlasted the pause, so the door can close on the very next frame.
    body->SetEnabled(false);
    Step();
    EXPECT_FALSE(door->open);
    // Beyond the sensor's range nothing opens it.
    visitor->transform().localPosition = {0, 1, 5};
    body->SetEnabled(true);
    // Twenty frames last a third of a second, longer than the pause after closing, so a door that
    // stays shut here is not merely waiting.
    Step(20);
    EXPECT_FALSE(door->open);
}

TEST_F(DoorTest, ASlidingDoorOpensForCharactersNearbyAndNeedsAnAnimator) {
    GameObject* object = GameObject::Create("Shop Door");
    object->AddComponent<Engine::Animator>()->SetControllerName("SlidingDoor");
    auto* door = object->AddComponent<AutomaticSlidingDoor>();
    GameObject* person = GameObject::Create("Customer");
    person->transform().localPosition = {0, 0, 4};
    Step(3);
    EXPECT_FALSE(door->personNearby);
    person->tag = "NPC";
    person->transform().localPosition = {0, 0, 2};
    Step(3);
    EXPECT_TRUE(door->personNearby);
    // This door drives a parameter spelt `open`, in lower case, unlike the `Open` of the hinged
    // doors.
    EXPECT_TRUE(door->animator->GetBool("open"));
    // The tag stays the same and only the distance grows, from 2 to 3, so the limit of the door's
    // reach lies between the two.
    person->transform().localPosition = {0, 0, 3};
    Step(3);
    EXPECT_FALSE(door->animator->GetBool("open"));

    // No frame is stepped: the missing animator is noticed while the component is being added,
    // which also disables it.
    auto* bare = GameObject::Create("Bare Door")->AddComponent<AutomaticSlidingDoor>();
    EXPECT_FALSE(bare->enabled());
    EXPECT_TRUE(logs.Contains(
        "AutomaticSlidingDoor::Awake::No animator found for the sliding door Bare Door; it will not open."));
}

TEST_F(DoorTest, AClickedDoorOpenerPlaysItsOpeningAndClosingStates) {
    GameObject* object = GameObject::Create("Cupboard");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetControllerName("Door");
    auto* opener = object->AddComponent<DoorOpener>();
    // Selects the second pair of states, OpenDoor2 and CloseDoor2. Each click flips `open`, and
    // the frame after it lets the animator enter the state before layer 0 is read.
    opener->OpenOtherWay = true;
    Step();
    opener->Click();
    Step();
    EXPECT_TRUE(opener->open);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("OpenDoor2"));
    opener->Click();
    Step();
    EXPECT_FALSE(opener->open);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("CloseDoor2"));
    EXPECT_EQ(logs.Count("Clicked"), 2);
}

TEST_F(DoorTest, AWalkerOpensTheDoorInItsWayAndArrivesBeyondIt) {
    Engine::NavMeshSources corridor;
    // The floor runs from x = -1.5 to 1.5 and from z = -5 to 5. The leaf at z = 0 is 3 wide, so it
    // spans the corridor and the walker cannot go round it.
    Testing::AddFloor(corridor.walkable, -1.5f, -5, 1.5f, 5);
    ASSERT_EQ(Engine::NavMesh::Load("Corridor", corridor), "");
    Velmora::Globals::scenario = GameObject::Create("Scenario")->AddComponent<Velmora::Scenario>();
    // The leaf senses probes as a trigger, so it never takes room from the navigation mesh.
    GameObject* object = Make("OpenableDoor", "", true,
                              R"(<component type="Engine.BoxCollider"><field name="isTrigger" value="true"/></component>)");
    object->transform().localPosition = {0, 1.1f, 0};
    object->transform().localScale = {3, 2.2f, 0.05f};
    auto* door = object->GetComponent<OpenableDoor>();

    GameObject* body = GameObject::Create("porter body");
    body->transform().SetPosition({0, 0, -4});
    body->AddComponent<Engine::NavMeshAgent>();
    auto* character = body->AddComponent<Conversationalist>();
    character->id = character->npcID = "porter";
    auto* walker = body->AddComponent<Walker>();
    Step();
    ASSERT_TRUE(walker->SetTarget(Engine::Vector3(0, 0, 4), nullptr));
    bool openedInTime = false;
    // Gives up after 720 frames, 12 s, so a walker that never arrives fails the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 60 * 12 && !walker->targetReached; ++frame) {
        Step();
        // While the flag is unset, each frame with an open door compares the walker's z with the
        // door's plane at 0. A door that opens only once the walker is past it leaves the flag
        // false.
        if (door->open && !openedInTime) openedInTime = body->transform().position().z < 0.f;
    }
    EXPECT_TRUE(openedInTime);
    EXPECT_GT(body->transform().position().z, 2.5f);
    // Only the start of the event name is compared, so whatever follows "porter.arrived." may
    // vary.
    EXPECT_TRUE(std::any_of(Velmora::Scenario::usedEvents.begin(), Velmora::Scenario::usedEvents.end(),
                            [](const auto& used) { return used.first.starts_with("porter.arrived."); }));
}

} // namespace
